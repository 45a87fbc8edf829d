// The menu window: its caption and a menu bar of three items, each clicked
// as the core's element in its place.
import { WindowFrame } from './window_frame.js';
import { place } from './twip_scale.js';
import { applyFace } from './label_style.js';
import { menu } from './interface.js';

// The menu window as the program starts: the core's scene of it, made into
// the page at build time, so that the window shows before the core loads.
export class MenuWindow {
  constructor(root, clicked) {
    this.client = { width: menu.width, height: menu.height };
    this.font = menu.font;
    this.menuBarTwips = menu.menuBarHeight;
    this.frame = new WindowFrame(root, {
      id: 'main', caption: menu.caption, clientWidth: menu.width, clientHeight: menu.height,
      menuBarTwips: menu.menuBarHeight,
    });
    this.menuBar = this.frame.element.querySelector('.menu-bar');
    if (!this.menuBar) {
      this.menuBar = document.createElement('nav');
      this.menuBar.className = 'menu-bar';
      this.menuBar.setAttribute('role', 'menubar');
      this.menuBar.setAttribute('aria-label', menu.caption);
      for (const { id, caption } of menu.items) {
        const item = document.createElement('button');
        item.type = 'button';
        item.id = id;
        item.setAttribute('role', 'menuitem');
        item.textContent = caption;
        this.menuBar.append(item);
      }
      this.frame.element.insertBefore(this.menuBar, this.frame.client);
    }
    this.items = menu.items.map(({ id }, index) => {
      const item = this.menuBar.querySelector(`#${id}`);
      item.tabIndex = index === 0 ? 0 : -1;
      item.addEventListener('click', () => clicked(index));
      return item;
    });
    this.menuBar.addEventListener('keydown', (event) => this.moveAlongBar(event));
  }

  // Arrows, Home and End move along the bar, as in any menu bar.
  moveAlongBar(event) {
    const at = this.items.indexOf(document.activeElement);
    if (at < 0) return;
    const last = this.items.length - 1;
    const to = { ArrowRight: at === last ? 0 : at + 1, ArrowLeft: at === 0 ? last : at - 1, Home: 0, End: last }[event.key];
    if (to === undefined) return;
    event.preventDefault();
    for (const [i, item] of this.items.entries()) item.tabIndex = i === to ? 0 : -1;
    this.items[to].focus();
  }

  fit(width, height, dpr) {
    const scale = this.frame.fit(width, height, dpr);
    const top = this.frame.clientTop - scale.px(this.menuBarTwips);
    place(this.menuBar, { left: 0, top, width: scale.px(this.client.width), height: scale.px(this.menuBarTwips) });
    applyFace(this.menuBar, this.font, scale);
    this.menuBar.style.lineHeight = '1';
    // The toolkit draws the menu bar in the system's face, at the size given.
    this.menuBar.style.fontFamily = 'var(--system)';
    this.menuBar.style.setProperty('--item-padding', `${scale.px(105)}px`);
    return scale;
  }
}
