// The program in the page: forwards every event and timer tick to the core,
// then shows what the handler changed, starts and stops the timers as the
// core's flags say, and shows and hides the three windows. A window is made
// the first time it is shown.
import { Event } from './core.js';
import { FocusHolder } from './interface.js';
import { Timers } from './timers.js';
import { MenuWindow } from './menu_window.js';
import { InstructionsWindow } from './instructions_window.js';
import { GameWindow } from './game_window.js';
import { wireGameInput } from './input.js';
import { GameKeyboard } from './keyboard.js';
import { ClosingScreen } from './closing_screen.js';

// The menu window, whose items forward their events. It needs no core, so
// the page can show it while the core is still loading.
export function makeMenu(root, forward) {
  return new MenuWindow(root, {
    asobikata: () => forward(Event.mnuasobikataClick),
    game: () => forward(Event.mnugameClick),
    end: () => forward(Event.mnuendClick),
  });
}

// Lays a window out for the viewport, unless it already is.
export function fitToViewport(window) {
  const { clientWidth, clientHeight } = document.documentElement;
  const viewport = `${clientWidth}x${clientHeight}@${devicePixelRatio}`;
  if (window.fittedTo === viewport) return false;
  window.fittedTo = viewport;
  window.fit(clientWidth, clientHeight, devicePixelRatio);
  return true;
}

export class Shell {
  constructor(core, root, menu) {
    this.core = core;
    this.root = root;
    this.timers = new Timers((name) => this.tick(name));
    this.menu = menu;
    // The first event tells the whole scene.
    core.run(Event.none);
    this.scene = core.scene;
    this.viewport = null;
    window.addEventListener('resize', () => this.fitShown());
    this.watchPixelRatio();
  }

  start() {
    this.showWindows();
  }

  get ended() {
    return this.scene.ended;
  }

  tick(name) {
    this.forward({ timer1: Event.timer1Tick, timer2: Event.timer2Tick, timer3: Event.timer3Tick }[name]);
  }

  // Runs one handler and shows its result. Nothing reaches the core once
  // the program has ended.
  forward(event, index = 0, button = 0) {
    if (this.ended) return;
    this.apply(this.core.run(event, index, button));
  }

  apply(changes) {
    if (this.game) this.game.showChanges(changes);
    if (this.instructions) this.instructions.showChanges(changes);
    if (changes.timers) this.timers.follow(changes.timers);
    if (changes.windows.length > 0 || changes.ended) this.showWindows();
  }

  showWindows() {
    const { main, form1, form2 } = this.scene.windows;
    if (!main.shown) this.menu.frame.hide();
    if (this.game && !form1.shown) this.game.frame.hide();
    if (this.instructions && !form2.shown) this.instructions.frame.hide();
    if (main.shown) this.showWindow(this.menu);
    if (form1.shown) this.showGame();
    if (form2.shown) this.showWindow(this.instructionsMade());
    if (this.scene.ended) {
      // No tick may reach the game once the program ends.
      this.timers.stopAll();
      this.closing = new ClosingScreen(this.root);
    }
  }

  showWindow(window) {
    window.frame.show();
    this.fit(window);
  }

  showGame() {
    const game = this.gameMade();
    game.frame.show();
    this.fit(game);
    game.showFocus(this.scene.focus);
    // A shown window gets a fresh face.
    this.forward(Event.pictokeiPaint);
  }

  // Makes the game window ahead of its first show, while the page is idle.
  prepareGame() {
    if (this.ended) return;
    this.fit(this.gameMade());
  }

  gameMade() {
    if (this.game) return this.game;
    this.game = new GameWindow(this.root, this.core);
    const handlers = {
      cardPressed: (index, button) => this.forward(Event.lbl5MouseDown, index, button),
      label1Clicked: () => this.forward(Event.label1Click),
      lblmotoClicked: () => this.forward(Event.lblmotoClick),
      pointerDown: () => this.forward(Event.pointerDown),
      focusTaken: (holder, card) => this.forward(Event.focusTaken, FocusHolder.indexOf(holder), card),
    };
    wireGameInput(this.game, handlers);
    this.keyboard = new GameKeyboard(this.core, (...event) => this.forward(...event), handlers);
    document.addEventListener('keydown', (event) => {
      if (this.game.frame.visible && !this.ended) this.keyboard.keyDown(event);
    });
    return this.game;
  }

  instructionsMade() {
    if (this.instructions) return this.instructions;
    this.instructions = new InstructionsWindow(this.root, this.scene.windows.form2,
      { command1: () => this.forward(Event.command1Click) });
    return this.instructions;
  }

  fit(window) {
    fitToViewport(window);
  }

  // The shown window follows the viewport; the clock box gets a fresh face
  // at its new size.
  fitShown() {
    for (const window of [this.menu, this.instructions, this.game]) {
      if (!window || !window.frame.visible) continue;
      if (fitToViewport(window) && window === this.game) this.forward(Event.pictokeiPaint);
    }
  }

  watchPixelRatio() {
    const query = matchMedia(`(resolution: ${devicePixelRatio}dppx)`);
    query.addEventListener('change', () => {
      this.fitShown();
      this.watchPixelRatio();
    }, { once: true });
  }
}
