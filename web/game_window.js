// The game window: every element of the core's scene of it, the cards with
// their shadows, the labels and the clock box, one node each in the scene's
// stacking order. It shows what the core says changed and gives the keyboard
// focus to the control the core says holds it.
import { WindowFrame } from './window_frame.js';
import { ClockCanvas } from './clock_canvas.js';
import { slots } from './core.js';
import { elementIds } from './interface.js';
import { showElement, placeElement, movedOrRestyled } from './scene_view.js';
import { place, cssColour } from './twip_scale.js';
import { FocusRing } from './focus_ring.js';

// The least height in CSS pixels of what a finger presses.
const fingerPx = 24;

export class GameWindow {
  constructor(root, core) {
    this.core = core;
    const scene = core.scene.windows.form1;
    this.scene = scene;
    this.frame = new WindowFrame(root, {
      id: 'form1', caption: scene.caption, clientWidth: scene.width, clientHeight: scene.height,
    });
    const board = this.frame.client;
    board.classList.add('board');
    board.style.backgroundColor = cssColour(scene.background);
    // A screen reader hands the board every key, its arrows too, as the
    // game's own; it still reads each card as the focus comes to it.
    board.setAttribute('role', 'application');
    board.setAttribute('aria-label', scene.caption);
    // The window itself holds the focus through its board, inside the application.
    board.tabIndex = -1;
    this.board = board;
    this.nodes = scene.elements.map((e, index) => this.makeNode(e, index));
    this.cards = slots.card.map((at) => this.nodes[at]);
    this.bottomShadows = slots.bottomShadow.map((at) => this.nodes[at]);
    this.rightShadows = slots.rightShadow.map((at) => this.nodes[at]);
    this.label1 = this.nodes[slots.label1];
    this.lblmoto = this.nodes[slots.lblmoto];
    this.lbltyuui = this.nodes[slots.lbltyuui];
    this.lbltime = this.nodes[slots.lbltime];
    this.pictokei = this.nodes[slots.pictokei];
    board.append(...this.nodes);
    this.elements = new Map(this.nodes.map((node, index) => [node, index]));
    // A label button that a small screen draws shorter than a finger's
    // press takes the press on a transparent area under it as tall as one,
    // so that its own box, clipping its caption, is drawn as on the desktop.
    this.pressAreas = new Map([slots.label1, slots.lblmoto].map((at) => {
      const area = document.createElement('div');
      area.className = 'press-area';
      area.dataset.presses = this.nodes[at].id;
      area.setAttribute('aria-hidden', 'true');
      this.nodes[at].before(area);
      this.elements.set(area, at);
      return [at, area];
    }));
    // The blinking label is for the eyes; a screen reader hears the warning
    // through an alert of its own, while the scene says it is spoken.
    this.warningAlert = document.createElement('div');
    this.warningAlert.id = 'warning-alert';
    this.warningAlert.className = 'unseen';
    this.warningAlert.setAttribute('role', 'alert');
    this.warningAlert.hidden = true;
    // The ring shows the focus under the cards that lie on top of it.
    this.ring = new FocusRing();
    board.append(this.warningAlert, this.ring.element);
    this.clockCanvas = new ClockCanvas(this.pictokei, core);
    this.shown = [];
    this.showElements(scene.elements.map((e, index) => ({ ...e, index })));
    this.showWarning(core.scene.warning);
  }

  makeNode(e, index) {
    if (e.kind === 'clockBox') {
      const canvas = document.createElement('canvas');
      canvas.id = elementIds.form1[index];
      return canvas;
    }
    const node = document.createElement('div');
    if (e.kind === 'shadow') {
      node.className = `shadow ${slots.bottomShadow[e.card] === index ? 'bottom' : 'right'}`;
      return node;
    }
    node.className = e.kind === 'card' ? 'label card' : 'label';
    if (e.kind === 'card') node.dataset.card = String(e.card);
    const id = elementIds.form1[index];
    if (id) {
      node.id = id;
      node.classList.add(id);
    }
    return node;
  }

  // The element of the scene a node shows, a press area its label button's;
  // null for none.
  elementOf(node) {
    return this.elements.get(node) ?? null;
  }

  // Where a press on the window's background is, past its elements.
  get background() {
    return this.nodes.length;
  }

  // The area that takes a finger's presses for a label button.
  pressAreaOf(label) {
    return this.pressAreas.get(this.nodes.indexOf(label));
  }

  get element() {
    return this.frame.element;
  }

  // Places and sizes everything at the scale that fits the viewport.
  fit(width, height, dpr) {
    const scale = this.frame.fit(width, height, dpr);
    this.scale = scale;
    this.board.style.setProperty('--border', `${scale.borderPx()}px`);
    this.nodes.forEach((node, i) => placeElement(node, this.shown[i], scale));
    for (const [at, area] of this.pressAreas) {
      const box = scale.rect(this.shown[at]);
      const height = Math.max(box.height, fingerPx);
      place(area, { ...box, top: box.top - (height - box.height) / 2, height });
    }
    const clock = this.shown[slots.pictokei];
    const box = scale.sizedRect(clock);
    this.clockCanvas.resize(Math.round(box.width * dpr), Math.round(box.height * dpr), scale.devicePixelsPerTwip());
    this.placeRing(this.core.scene.focus);
    return scale;
  }

  // Works out the style and layout of every element now, while the window
  // is hidden, which it keeps for the show (see style.css).
  layOut() {
    this.board.getBoundingClientRect();
  }

  // What an input changed of this window's scene.
  showChanges(changes) {
    const mine = changes.elements.filter((e) => e.window === 'form1');
    if (mine.length > 0) this.showElements(mine);
    if (changes.warning) this.showWarning(changes.warning);
    if (changes.clockPainted) this.clockCanvas.show(changes.clockPainted);
    if (changes.focus) this.showFocus(changes.focus);
  }

  showElements(list) {
    for (const e of list) {
      const node = this.nodes[e.index];
      const before = this.shown[e.index];
      this.shown[e.index] = e;
      showElement(node, before, e);
      if (this.scale && movedOrRestyled(before, e)) placeElement(node, e, this.scale);
    }
  }

  showWarning({ spoken, text }) {
    if (spoken && this.warningAlert.textContent !== text) this.warningAlert.textContent = text;
    if (this.warningAlert.hidden === spoken) this.warningAlert.hidden = !spoken;
  }

  // The control that holds the focus, or null for the window itself.
  focusNode(focus) {
    return focus.holder === 'window' ? null : this.nodes[focus.element];
  }

  // The focus where the core puts it, with its ring; on the board when the
  // window itself holds it.
  showFocus(focus) {
    const node = this.focusNode(focus) ?? this.board;
    if (document.activeElement !== node && this.frame.visible) {
      // The core knows where its focus went.
      this.focusing = true;
      node.focus({ preventScroll: true });
      this.focusing = false;
    }
    this.placeRing(focus);
  }

  placeRing(focus) {
    if (focus && this.scale) this.ring.show(focus, this.nodes[focus.ringAfter], this.scale);
  }
}
