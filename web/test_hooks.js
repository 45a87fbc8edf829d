// Shipped only in the test build: lets the browser tests set the clock, seed
// the random source, tick the timers by hand and read the core's state.

// A small seeded generator, so that a test's deal can be repeated.
function seeded(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 2 ** 32;
  };
}

// Timers that tick only when a test says so.
class ManualScheduler {
  constructor() {
    this.next = 1;
    this.active = new Map();
  }
  start(ms, tick) {
    const handle = this.next++;
    this.active.set(handle, tick);
    return handle;
  }
  stop(handle) {
    this.active.delete(handle);
  }
}

export function install(shell, sources) {
  let scheduler = null;
  let seed = null;
  // A seed in the page's address (?seed=7) gives every deal the one board it
  // draws, the clock running as it does: the screen reader's tests play a
  // known deal in a browser that nothing but keys drives.
  const addressSeed = new URLSearchParams(location.search).get('seed');
  if (addressSeed !== null) {
    sources.reseed = () => {
      const draw = seeded(Number(addressSeed));
      sources.random = () => draw();
    };
  }
  // The inputs handed to the core since they were last read, each one call
  // into it.
  const calls = [];
  const core = shell.core;
  for (const name of ['press', 'click', 'focusTaken', 'key', 'tick', 'close', 'clockShown']) {
    const input = core[name];
    core[name] = (...args) => {
      calls.push(name);
      return input.apply(core, args);
    };
  }
  window.__pamuroko = {
    coreCalls() {
      return calls.splice(0);
    },
    // The clock reads these seconds from now on.
    setClock(seconds) {
      sources.localSeconds = () => seconds;
    },
    // Every deal from now on draws from a generator seeded with this and the clock.
    seedRandom(value) {
      seed = value;
      let draw = seeded(value);
      sources.reseed = (seconds) => { draw = seeded(seed + seconds); };
      sources.random = () => draw();
    },
    manualTimers() {
      scheduler = new ManualScheduler();
      shell.timers.useScheduler(scheduler);
    },
    // One tick of timer1, timer2 or timer3, if it is running; whether it ran.
    tick(name) {
      const handle = shell.timers.running[name];
      if (handle === null || !scheduler) return false;
      scheduler.active.get(handle)();
      return true;
    },
    running(name) {
      return shell.timers.isRunning(name);
    },
    // The core's rehearsal, which the page runs once as the core starts.
    rehearse() {
      shell.core.rehearse();
    },
    // What the core holds, and the scene the page draws.
    state() {
      return shell.core.state();
    },
    scene() {
      return JSON.parse(JSON.stringify(shell.core.scene));
    },
    scale() {
      const scale = shell.game.scale;
      return { k: scale.devicePixelsPerTwip(), dpr: scale.devicePixelRatio };
    },
    shadowElement(kind, index) {
      return (kind === 'bottom' ? shell.game.bottomShadows : shell.game.rightShadows)[index];
    },
    clockPixels() {
      const clockCanvas = shell.game.clockCanvas;
      const image = shell.core.clockImage();
      return { width: image.width, height: image.height, k: clockCanvas.k,
        pixels: Array.from(new Uint32Array(image.data.buffer, image.data.byteOffset, image.width * image.height)) };
    },
  };
}
