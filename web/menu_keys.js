// The menu bar from the keyboard, as the desktop's toolkit has it: Alt
// (pressed and let go alone) or F10 opens it on its first item, the arrows
// choose an item, Enter starts it, and Escape, Alt or F10 again closes it.
export class MenuKeys {
  constructor(menu, isShown) {
    this.menu = menu;
    this.isShown = isShown;
    this.altAlone = false;
    document.addEventListener('keydown', (event) => this.keyDown(event));
    document.addEventListener('keyup', (event) => this.keyUp(event));
    // The bar opened from the keys marks its item, as focus from a script
    // may not show; it closes as the focus leaves it.
    menu.menuBar.addEventListener('focusout', (event) => {
      if (!menu.menuBar.contains(event.relatedTarget)) menu.menuBar.classList.remove('open');
    });
  }

  get open() {
    return this.menu.items.includes(document.activeElement);
  }

  keyDown(event) {
    this.altAlone = event.key === 'Alt' && !event.repeat && !event.ctrlKey && !event.shiftKey && !event.metaKey;
    if (!this.isShown()) return;
    const plain = !event.altKey && !event.ctrlKey && !event.shiftKey && !event.metaKey;
    if (event.key === 'F10' && plain) {
      event.preventDefault();
      if (!event.repeat) this.toggle();
    } else if (event.key === 'Escape' && this.open) {
      event.preventDefault();
      this.close();
    }
  }

  keyUp(event) {
    if (event.key !== 'Alt' || !this.altAlone) return;
    this.altAlone = false;
    if (!this.isShown()) return;
    // The browser's own menu bar stays shut.
    event.preventDefault();
    this.toggle();
  }

  toggle() {
    if (this.open) this.close();
    else this.openOn(this.menu.items[0]);
  }

  openOn(first) {
    for (const item of this.menu.items) item.tabIndex = item === first ? 0 : -1;
    this.menu.menuBar.classList.add('open');
    first.focus({ preventScroll: true });
  }

  // The focus goes back to the window.
  close() {
    this.menu.frame.element.focus({ preventScroll: true });
  }
}
