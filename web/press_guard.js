// Presses meant for a window that has just gone. Each window is scaled to
// the viewport on its own, so a control of the window just shown may lie
// where the one just pressed was: the rest of a press that began before the
// window showed, and the second press of a double tap or double click on the
// same spot, are the old window's and reach no control.

// As the desktops' default double-click time; the distances a second press
// may lie from the first, a finger's wider than a mouse's.
const doubleTapTime = 500;
const doubleTapDistance = { mouse: 8, touch: 40, pen: 40 };

export class PressGuard {
  constructor() {
    this.shownAt = -Infinity;
    this.last = null;
    this.down = new Map();
    this.clickStale = false;
    const filter = (event) => this.filter(event);
    for (const type of ['pointerdown', 'pointerup', 'pointercancel', 'mousedown', 'mouseup', 'click', 'auxclick',
      'dblclick', 'contextmenu'])
      document.addEventListener(type, filter, { capture: true });
  }

  // A window has just been shown: a press under way is no longer its own.
  windowShown() {
    this.shownAt = performance.now();
    for (const press of this.down.values()) press.stale = true;
    if (this.down.size > 0) this.clickStale = true;
  }

  filter(event) {
    if (event.type === 'pointerdown') this.pressed(event);
    let stale;
    if (event.type.startsWith('pointer')) {
      stale = this.down.get(event.pointerId)?.stale ?? false;
      if (event.type !== 'pointerdown') this.down.delete(event.pointerId);
    } else if (['click', 'auxclick', 'dblclick', 'contextmenu'].includes(event.type)) {
      // A click from the keyboard, or the page's own, has no press before it.
      stale = this.clickStale && (event.detail > 0 || event.type === 'contextmenu');
    } else {
      stale = this.clickStale;
    }
    if (!stale) return;
    event.preventDefault();
    event.stopImmediatePropagation();
  }

  pressed(event) {
    const at = { time: event.timeStamp, x: event.clientX, y: event.clientY };
    const last = this.last;
    // The first press came before the window showed, or was itself a
    // second one.
    const again = last !== null && (last.time < this.shownAt || last.stale) &&
      at.time - last.time < doubleTapTime &&
      Math.hypot(at.x - last.x, at.y - last.y) <= (doubleTapDistance[event.pointerType] ?? doubleTapDistance.touch);
    const press = { ...at, stale: again };
    this.last = press;
    this.down.set(event.pointerId, press);
    this.clickStale = again;
  }
}
