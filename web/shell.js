// The program in the page: hands every input and timer tick to the core,
// one call each, then shows what it changed, starts and stops the timers as
// the core's scene says, and shows and hides the three windows as it says.
// A window is made the first time it is shown.
import { Timers } from './timers.js';
import { MenuWindow } from './menu_window.js';
import { InstructionsWindow } from './instructions_window.js';
import { GameWindow } from './game_window.js';
import { wireGameInput } from './input.js';
import { keyOf } from './keyboard.js';
import { ClosingScreen } from './closing_screen.js';
import { TwipScale } from './twip_scale.js';
import { MenuKeys } from './menu_keys.js';
import { PressGuard } from './press_guard.js';
import { Speaker } from './speaker.js';

// The menu window, whose items report their clicks by their places in the
// window's list. It needs no core, so the page can show it while the core is
// still loading.
export function makeMenu(root, clicked) {
  return new MenuWindow(root, clicked);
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
    this.timers = new Timers((name) => this.input(() => core.tick(name)));
    this.menu = menu;
    this.scene = core.scene;
    if (core.started.timers) this.timers.follow(core.started.timers);
    this.viewport = null;
    this.menuWaiters = [];
    this.pressGuard = new PressGuard();
    this.speaker = new Speaker(root);
    this.menuKeys = new MenuKeys(menu, () => this.scene.windows.main.shown && !this.ended);
    window.addEventListener('resize', () => this.fitShown());
    document.addEventListener('keydown', (event) => this.keyDown(event));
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

  // A click on a menu item, by its place.
  menuClicked(element) {
    this.input(() => this.core.click('main', element));
  }

  // Hands one input to the core and shows what it changed; whether anything
  // did. Nothing reaches the core once the program has ended.
  input(call) {
    if (this.ended) return false;
    const changes = call();
    if (!changes) return false;
    this.show(changes);
    return true;
  }

  // A key goes to the window that has the keyboard, the game window or the
  // instructions. The game window's board takes every key of the game as
  // an application does; the instructions leave to the browser the keys
  // that do nothing there.
  keyDown(event) {
    if (this.ended) return;
    const window = this.scene.windows.form1.shown ? 'form1' : this.scene.windows.form2.shown ? 'form2' : null;
    const key = window && keyOf(event);
    if (!key) return;
    const acted = this.input(() => this.core.key(window, key, event.repeat));
    if (acted || window === 'form1') event.preventDefault();
  }

  show(changes) {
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
    this.showClock();
  }

  // The clock box at the size it has gets a fresh face.
  showClock() {
    const { width, height, k } = this.game.clockCanvas.size;
    this.input(() => this.core.clockShown(width, height, k));
  }

  // Makes and lays out the game window ahead of its first show, while the
  // page is idle, with its clock's image at the size it will show at.
  prepareGame() {
    if (this.ended) return;
    this.fit(this.gameMade());
    this.game.layOut();
    this.showClock();
  }

  gameMade() {
    if (this.game) return this.game;
    this.game = new GameWindow(this.root, this.core);
    wireGameInput(this.game, {
      press: (element, button) => this.input(() => this.core.press('form1', element, button)),
      click: (element) => this.input(() => this.core.click('form1', element)),
      focusTaken: (element) => this.input(() => this.core.focusTaken('form1', element)),
    });
    return this.game;
  }

  instructionsMade() {
    if (this.instructions) return this.instructions;
    this.instructions = new InstructionsWindow(this.root, this.scene.windows.form2,
      (element) => this.input(() => this.core.click('form2', element)));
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
      if (fitToViewport(window) && window === this.game) this.showClock();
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
