// The compiled core behind the page: forwards an event and returns what it
// changed of the scene, which it also keeps whole, as the core told it.
import createCore from './pamuroko_core.js';
import { WindowId, readRecords } from './interface.js';

export { Event, cardCount, slots, menu } from './interface.js';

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

export class Core {
  constructor(module) {
    this.module = module;
    this.scene = emptyScene();
  }

  // Runs one event; what changed, as records (see web/interface.h).
  run(event, index = 0, button = 0) {
    const address = this.module._pamuroko_event(event, index, button);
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

  // The program's state, for the browser tests.
  state() {
    const bytes = this.module.HEAPU8;
    const start = this.module._pamuroko_state_json();
    const end = bytes.indexOf(0, start);
    return JSON.parse(new TextDecoder().decode(bytes.subarray(start, end)));
  }
}
