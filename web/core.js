// The compiled core behind the page: forwards an event, returns the state
// the core holds after it and what the handler changed.
import createCore from './pamuroko_core.js';

export const Event = Object.freeze({
  mnuasobikataClick: 1,
  mnugameClick: 2,
  mnuendClick: 3,
  lblmotoClick: 4,
  command1Click: 5,
  lbl5MouseDown: 6,
  label1Click: 7,
  timer1Tick: 8,
  timer2Tick: 9,
  timer3Tick: 10,
  pictokeiPaint: 11,
  none: 0,
});

// Whether a card can be taken, in the core's order.
export const CardStatus = Object.freeze(['takeable', 'chosen', 'flying', 'gone', 'covered', 'blockedOnBothSides']);

export const cardCount = 64;

const Focus = Object.freeze({ first: 0, last: 1, next: 2, previous: 3, replacing: 4, inDirection: 5 });
const Directions = Object.freeze({ left: 0, right: 1, up: 2, down: 3 });

// The page gives the core its clock and its random draws through sources,
// whose members may be swapped while the core runs.
export async function loadCore(sources) {
  const module = await createCore({
    localSeconds: () => sources.localSeconds(),
    reseed: (seconds) => sources.reseed(seconds),
    random: () => sources.random(),
  });
  module._pamuroko_start();
  return new Core(module);
}

export class Core {
  constructor(module) {
    this.module = module;
  }

  run(event, index = 0, button = 0) {
    const address = this.module._pamuroko_event(event, index, button);
    this.last = readSnapshot(this.module.HEAP32, address >> 2, this.last);
    return this.last;
  }

  // A blank clock image of the given device size; its pixels, as the
  // words of an ImageData, stay where this says until the next reset.
  resetClock(width, height, pixelsPerTwip, background) {
    this.clockWidth = width;
    this.clockHeight = height;
    this.clockAddress = this.module._pamuroko_clock_reset(width, height, pixelsPerTwip, background);
  }

  // The clock image, as ImageData over the core's memory.
  clockImage() {
    const bytes = new Uint8ClampedArray(this.module.HEAPU8.buffer, this.clockAddress, this.clockWidth * this.clockHeight * 4);
    return new ImageData(bytes, this.clockWidth, this.clockHeight);
  }

  // Where the keyboard focus goes among the cards on the board: a card
  // index, or null.
  focus(question, from = -1, direction = 0) {
    const card = this.module._pamuroko_focus(Focus[question], from, Directions[direction] ?? 0);
    return card < 0 ? null : card;
  }

  // The game window's design layout in twips, as the core holds it.
  layout() {
    const words = this.module.HEAP32;
    let at = this.module._pamuroko_layout() >> 2;
    const next = () => words[at++];
    const rect = () => ({ left: next(), top: next(), width: next(), height: next() });
    const client = { width: next(), height: next() };
    const controls = { label1: rect(), lbltyuui: rect(), pictokei: rect(), lbltime: rect(), lblmoto: rect() };
    const sizes = { cardWidth: next(), rightShadowWidth: next(), rightShadowHeight: next(), bottomShadowHeight: next(),
      shadowColour: next() };
    const cardLeft = Array.from({ length: cardCount }, next);
    const rightShadowLeft = Array.from({ length: cardCount }, next);
    const colours = () => ({ background: next(), text: next() });
    const font = () => ({ face: ['gothic', 'mincho'][next()], points: next() / 100, italic: next() === 1,
      bold: next() === 1 });
    const labelColours = { label1: colours(), lbltyuui: colours(), lbltime: colours(), lblmoto: colours(),
      card: colours() };
    const fonts = { form1: font(), label1: font(), lbltime: font(), card: font() };
    const form2 = { client: rect(), backColour: next(), lbl1: rect(), lbl1Colours: colours(), lbl1Font: font(),
      command1: rect(), command1Font: font() };
    const main = { client: rect(), menuFont: font() };
    form2.lbl1LinePitch = next();
    return { client, ...controls, ...sizes, cardLeft, rightShadowLeft, colours: labelColours, fonts, form2, main };
  }

  instructions() {
    return this.text(this.module._pamuroko_instructions(), this.module._pamuroko_instructions_length());
  }

  // The instructions as a screen reader says them: the core joins the words
  // the caption's hand-made line breaks cut.
  spokenInstructions() {
    return this.text(this.module._pamuroko_spoken_instructions(), this.module._pamuroko_spoken_instructions_length());
  }

  text(address, length) {
    return String.fromCharCode(...this.module.HEAPU16.subarray(address >> 1, (address >> 1) + length));
  }
}

const noBits = Object.freeze(new Array(cardCount).fill(false));

function bits(low, high) {
  if (low === 0 && high === 0) return noBits;
  const set = new Array(cardCount);
  for (let i = 0; i < cardCount; ++i) set[i] = ((i < 32 ? low >>> i : high >>> (i - 32)) & 1) === 1;
  return set;
}

function sameFields(a, b) {
  for (const key in b) if (a[key] !== b[key]) return false;
  return true;
}

function sameText(text, words, at, length) {
  if (text.length !== length) return false;
  for (let i = 0; i < length; ++i) if (text.charCodeAt(i) !== words[at + i]) return false;
  return true;
}

// Reads the words binding.cpp writes, in the same order. What reads the same
// as in the snapshot before keeps its object, so a stopwatch tick makes
// almost nothing new.
function readSnapshot(words, start, previous) {
  let at = start;
  const next = () => words[at++];
  const flags = (...names) => {
    const value = next();
    return Object.fromEntries(names.map((name, bit) => [name, ((value >> bit) & 1) === 1]));
  };
  const text = (before) => {
    const length = next();
    const same = before !== undefined && sameText(before, words, at, length);
    const read = same ? before : String.fromCharCode(...words.subarray(at, at + length));
    at += length;
    return read;
  };

  const changes = flags('warningLabel', 'timeLabel', 'timers', 'clockBox', 'windows', 'instructions');
  changes.cards = bits(next(), next());
  changes.bottomShadows = bits(next(), next());
  changes.rightShadows = bits(next(), next());
  const app = flags('mainVisible', 'form1Visible', 'form2Visible', 'form1Loaded', 'form2Loaded', 'ended');
  const form1 = flags('timer1Enabled', 'timer2Enabled', 'timer3Enabled', 'pictokeiVisible', 'lbltyuuiVisible',
    'lbltimeVisible');
  for (const name of ['joutai', 'ichimaime', 'nimaime', 'kotae', 'kesimaisuu', 'tenmetu', 'foreColour']) form1[name] = next();

  const lbl5 = [];
  for (let i = 0; i < cardCount; ++i) {
    const before = previous?.lbl5[i];
    const top = next();
    const height = next();
    const background = next();
    const textColour = next();
    const packed = next();
    const caption = text(before?.caption);
    const card = { top, height, background, textColour, visible: (packed & 1) === 1, onBoard: (packed & 2) === 2,
      status: CardStatus[packed >> 2], caption };
    lbl5.push(before && sameFields(before, card) ? before : card);
  }
  const shadows = (list) => {
    const read = [];
    for (let i = 0; i < cardCount; ++i) {
      const shadow = { top: next(), visible: next() === 1 };
      read.push(list && sameFields(list[i], shadow) ? list[i] : shadow);
    }
    return read;
  };
  const kage1 = shadows(previous?.kage1);
  const kage2 = shadows(previous?.kage2);
  const lbltyuui = { caption: text(previous?.lbltyuui.caption), visible: form1.lbltyuuiVisible };
  const lbltime = { caption: text(previous?.lbltime.caption), visible: form1.lbltimeVisible };
  const clockPainted = { left: next(), top: next(), right: next(), bottom: next() };
  return { changes, app, form1, lbl5, kage1, kage2, lbltyuui, lbltime, clockPainted };
}
