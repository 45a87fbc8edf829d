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
import { TwipScale } from './twip_scale.js';
import { MenuKeys } from './menu_keys.js';
import { PressGuard } from './press_guard.js';
import { Speaker } from './speaker.js';

// The menu window, whose items forward their events. It needs no core, so
// the page can show it while the core is still loading.
export function makeMenu(root, forward) {
  return new MenuWindow(root, {
    asobikata: () => forward(Event.mnuasobikataClick),
    game: () => forward(Event.mnugameClick),
    end: () => forward(Event.mnuendClick),
  });
}

// Lays a window out for the viewport, unless it already is. The licence
// link sits in the viewport's bottom right corner, outside every window: a
// window whose box would reach it is fitted beside it or above it instead,
// whichever leaves the window larger.
export function fitToViewport(window) {
  const { clientWidth: width, clientHeight: height } = document.documentElement;
  const viewport = `${width}x${height}@${devicePixelRatio}`;
  if (window.fittedTo === viewport) return false;
  window.fittedTo = viewport;
  window.fit(width, height, devicePixelRatio);
  const link = document.getElementById('licences')?.getBoundingClientRect();
  if (!link || !overlap(placed(window.frame.element), link)) return true;
  const { clientWidth: widthTwips, heightTwips } = window.frame;
  const gap = 2;
  const beside = { width: link.left - gap, height };
  const above = { width, height: link.top - gap };
  const scaleIn = (area) => TwipScale.fitting(area.width, area.height, widthTwips, heightTwips).pixelsPerTwip;
  const area = scaleIn(beside) >= scaleIn(above) ? beside : above;
  window.fit(area.width, area.height, devicePixelRatio);
  return true;
}

// Where a window was placed, shown or hidden.
function placed(element) {
  const [left, top, width, height] = ['left', 'top', 'width', 'height'].map((side) => parseFloat(element.style[side]));
  return { left, top, right: left + width, bottom: top + height };
}

function overlap(a, b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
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
    this.menuWaiters = [];
    this.pressGuard = new PressGuard();
    this.speaker = new Speaker(root);
    this.menuKeys = new MenuKeys(menu, () => this.scene.windows.main.shown && !this.ended);
    window.addEventListener('resize', () => this.fitShown());
    this.watchPixelRatio();
  }

  start() {
    // The licence link may have come after the menu's first layout.
    this.menu.fittedTo = null;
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
    // After the focus the same event moved, which the reader speaks first.
    if (changes.speech) this.speaker.say(changes.speech);
  }

  showWindows() {
    const { main, form1, form2 } = this.scene.windows;
    if (!main.shown) this.menu.frame.hide();
    if (this.game && !form1.shown) this.game.frame.hide();
    if (this.instructions && !form2.shown) this.instructions.frame.hide();
    if (main.shown) this.showWindow(this.menu);
    if (form1.shown) this.showGame();
    if (form2.shown) this.showWindow(this.instructionsMade());
    const shown = main.shown ? this.menu : form1.shown ? this.game : form2.shown ? this.instructions : null;
    if (shown) this.focusInto(shown);
    this.pressGuard.windowShown();
    if (main.shown) this.menuShown();
    if (this.scene.ended) {
      // No tick may reach the game once the program ends.
      this.timers.stopAll();
      this.closing = new ClosingScreen(this.root);
    }
  }

  // Runs the callback while the menu window shows: now, or when it next does.
  whenMenuShown(callback) {
    if (this.scene.windows.main.shown && !this.ended) callback();
    else this.menuWaiters.push(callback);
  }

  menuShown() {
    for (const callback of this.menuWaiters.splice(0)) callback();
  }

  // The shown window takes the focus, so that the keys act on it and Tab
  // goes through its controls: the instructions' one button, the game's cards
  // and labels, the menu's bar.
  focusInto(window) {
    let element = window.frame.element;
    if (window === this.instructions) element = window.command1;
    if (window === this.game) element = window.board;
    if (element === window.frame.element) element.tabIndex = -1;
    if (!element.contains(document.activeElement)) element.focus({ preventScroll: true });
  }

  showWindow(window) {
    window.frame.show();
    this.fit(window);
  }

  showGame() {
    const game = this.gameMade();
    const shownBefore = game.frame.visible;
    game.frame.show();
    // A reader says nothing of the focus coming to the board, an
    // application to it: the window's caption is said instead.
    if (!shownBefore) this.speaker.speak(this.scene.windows.form1.caption);
    this.fit(game);
    game.showFocus(this.scene.focus);
    // A shown window gets a fresh face.
    this.forward(Event.pictokeiPaint);
  }

  // Makes and lays out the game window ahead of its first show, while the
  // page is idle.
  prepareGame() {
    if (this.ended) return;
    this.fit(this.gameMade());
    this.game.layOut();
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
    this.keyboard = new GameKeyboard((...event) => this.forward(...event));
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
