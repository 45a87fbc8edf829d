// The compiled core behind the page: hands it one input at a time and
// returns what the input changed of the scene, or null when nothing did; it
// keeps the scene whole too, as the core told it.
import createCore from './pamuroko_core.js';
import { WindowId, Key, Timer, readRecords } from './interface.js';

export { cardCount, slots, menu } from './interface.js';

// A core whose start-up failed is replaced by a fresh one, a couple of
// times at most: WPE WebKit 2.38's JavaScriptCore sometimes traps ("Out of
// bounds memory access") in a core's first calls, while it compiles their
// code for its faster tier, and the memory of a core that trapped cannot be
// trusted. Its later calls run the code compiled by then.
const startAttempts = 3;

// The page gives the core its clock and its random draws through sources,
// whose members may be swapped while the core runs.
export async function loadCore(sources) {
  for (let attempt = 1; ; ++attempt) {
    try {
      return await startCore(sources);
    } catch (error) {
      if (attempt === startAttempts) throw error;
    }
  }
}

// A core started: it has told the whole scene, and the rehearsal has run the code of a game, so that the engine compiles it now,
// where a fault can still be recovered, rather than at the child's first
// "ゲーム".
async function startCore(sources) {
  const module = await createCore({
    localSeconds: () => sources.localSeconds(),
    reseed: (seconds) => sources.reseed(seconds),
    random: () => sources.random(),
  });
  const core = new Core(module);
  core.rehearse();
  return core;
}

// The scene as the core has told it: three windows of elements in
// stacking order, the warning, the words last said, the focus and the timers.
function emptyScene() {
  return {
    windows: Object.fromEntries(WindowId.map((id) => [id, { elements: [] }])),
    warning: { spoken: false, text: '' },
    speech: { text: '', count: 0 },
    focus: null,
    timers: null,
    ended: false,
  };
}

// The place of a name in one of the core's lists; a name the core does not
// have is the page's mistake.
function placeOf(list, name) {
  const at = list.indexOf(name);
  if (at < 0) throw new Error(`the core has no ${name}`);
  return at;
}

export class Core {
  constructor(module) {
    this.module = module;
    this.scene = emptyScene();
    this.started = this.take(module._pamuroko_start());
  }

  // The inputs, each one call into the core. A window is a WindowId, a key
  // a Key, a timer a Timer, by name; an element is its place in its
  // window's list, a button as the core names them (buttons in interface.js).
  press(window, element, button) {
    return this.take(this.module._pamuroko_press(placeOf(WindowId, window), element, button));
  }

  click(window, element) {
    return this.take(this.module._pamuroko_click(placeOf(WindowId, window), element));
  }

  focusTaken(window, element) {
    return this.take(this.module._pamuroko_focus_taken(placeOf(WindowId, window), element));
  }

  key(window, key, repeat) {
    return this.take(this.module._pamuroko_key(placeOf(WindowId, window), placeOf(Key, key), repeat));
  }

  tick(timer) {
    return this.take(this.module._pamuroko_tick(placeOf(Timer, timer)));
  }

  close(window) {
    return this.take(this.module._pamuroko_close(placeOf(WindowId, window)));
  }

  // The clock box shown at a device size, drawn at that many device pixels
  // a twip: a blank image with a fresh face, whose pixels, as the words of
  // an ImageData, stay where this says until the next.
  clockShown(width, height, pixelsPerTwip) {
    const changes = this.take(this.module._pamuroko_clock_shown(width, height, pixelsPerTwip));
    this.clockWidth = width;
    this.clockHeight = height;
    this.clockAddress = this.module._pamuroko_clock_pixels();
    return changes;
  }

  // What the records at `address` changed, folded into the scene; null for none.
  take(address) {
    if (address === 0) return null;
    const changes = readRecords(this.module.HEAP32, address >> 2);
    const scene = this.scene;
    for (const w of changes.windows) Object.assign(scene.windows[w.window], w);
    for (const e of changes.elements) scene.windows[e.window].elements[e.index] = e;
    if (changes.warning) scene.warning = changes.warning;
    if (changes.speech) scene.speech = changes.speech;
    if (changes.focus) scene.focus = changes.focus;
    if (changes.timers) scene.timers = changes.timers;
    if (changes.ended) scene.ended = changes.ended.ended;
    return changes;
  }

  // Plays a little on a program of its own, so that the engine has compiled
  // the core's code before the child's first game.
  rehearse() {
    this.module._pamuroko_rehearse();
  }

  // The clock image, as ImageData over the core's memory.
  clockImage() {
    const bytes = new Uint8ClampedArray(this.module.HEAPU8.buffer, this.clockAddress, this.clockWidth * this.clockHeight * 4);
    return new ImageData(bytes, this.clockWidth, this.clockHeight);
  }

  // The program's state, for the browser tests.
  state() {
    const bytes = this.module.HEAPU8;
    const start = this.module._pamuroko_state_json();
    const end = bytes.indexOf(0, start);
    return JSON.parse(new TextDecoder().decode(bytes.subarray(start, end)));
  }
}
