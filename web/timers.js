// The game window's three timers. They run while the core says they are
// enabled, also while the window is hidden; enabling a running timer keeps
// its rhythm.

export const intervals = Object.freeze({ timer1: 300, timer2: 300, timer3: 200 });

export const realScheduler = {
  start: (ms, tick) => setInterval(tick, ms),
  stop: (handle) => clearInterval(handle),
};

export class Timers {
  constructor(onTick, scheduler = realScheduler) {
    this.onTick = onTick;
    this.scheduler = scheduler;
    this.running = { timer1: null, timer2: null, timer3: null };
  }

  follow(form1) {
    for (const name of Object.keys(this.running)) this.set(name, form1[`${name}Enabled`]);
  }

  stopAll() {
    for (const name of Object.keys(this.running)) this.set(name, false);
  }

  isRunning(name) {
    return this.running[name] !== null;
  }

  // Moves the running timers to another scheduler, each with a fresh rhythm.
  useScheduler(scheduler) {
    const running = Object.keys(this.running).filter((name) => this.isRunning(name));
    this.stopAll();
    this.scheduler = scheduler;
    for (const name of running) this.set(name, true);
  }

  set(name, enabled) {
    const running = this.running[name] !== null;
    if (enabled && !running) this.running[name] = this.scheduler.start(intervals[name], () => this.onTick(name));
    if (!enabled && running) {
      this.scheduler.stop(this.running[name]);
      this.running[name] = null;
    }
  }
}
