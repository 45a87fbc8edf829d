// The game window's three timers. They run while the core's scene says they
// are enabled, at the intervals it gives, also while the window is hidden;
// enabling a running timer keeps its rhythm.
import { Timer } from './interface.js';

export const realScheduler = {
  start: (ms, tick) => setInterval(tick, ms),
  stop: (handle) => clearInterval(handle),
};

export class Timers {
  constructor(onTick, scheduler = realScheduler) {
    this.onTick = onTick;
    this.scheduler = scheduler;
    this.running = Object.fromEntries(Timer.map((name) => [name, null]));
    this.intervals = Object.fromEntries(Timer.map((name) => [name, 0]));
  }

  // The scene's timers: each one's interval and whether it is enabled.
  follow(timers) {
    for (const name of Object.keys(this.running)) {
      this.intervals[name] = timers[`${name}Interval`];
      this.set(name, timers[name]);
    }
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
    if (enabled && !running) this.running[name] = this.scheduler.start(this.intervals[name], () => this.onTick(name));
    if (!enabled && running) {
      this.scheduler.stop(this.running[name]);
      this.running[name] = null;
    }
  }
}
