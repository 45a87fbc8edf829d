// One of the program's windows in the page: a title bar with its caption,
// an optional menu bar, and the client area, scaled as one to the largest
// size that fits the viewport and centred with even margins.
import { TwipScale, place } from './twip_scale.js';
import { titleBar } from './interface.js';

const titleBarTwips = titleBar.height;

export class WindowFrame {
  constructor(root, { id, caption, clientWidth, clientHeight, menuBarTwips = 0, role = null }) {
    this.caption = caption;
    this.clientWidth = clientWidth;
    this.clientHeight = clientHeight;
    this.menuBarTwips = menuBarTwips;
    // The page's own markup may hold the window already, to show it before
    // any script has loaded.
    const written = document.getElementById(id);
    if (written) {
      this.element = written;
      this.titleBar = written.querySelector('.title-bar');
      this.client = written.querySelector('.client');
      return;
    }
    this.element = document.createElement('section');
    this.element.className = 'window';
    this.element.id = id;
    this.hide();
    this.titleBar = document.createElement('h1');
    this.titleBar.className = 'title-bar';
    this.titleBar.id = `${id}-caption`;
    this.titleBar.textContent = caption;
    // Named by its caption itself: a reader may not follow a reference
    // into a window that was hidden a moment ago.
    this.element.setAttribute('aria-label', caption);
    if (role) this.element.setAttribute('role', role);
    this.client = document.createElement('div');
    this.client.className = 'client';
    this.element.append(this.titleBar, this.client);
    root.append(this.element);
  }

  get visible() {
    return !this.element.hidden;
  }

  show() {
    this.element.hidden = false;
    this.element.removeAttribute('aria-hidden');
    document.title = this.caption;
  }

  // A hidden window may stay rendered (the game window, see style.css), so
  // it is taken out of the accessibility tree by name too.
  hide() {
    this.element.hidden = true;
    this.element.setAttribute('aria-hidden', 'true');
  }

  get heightTwips() {
    return titleBarTwips + this.menuBarTwips + this.clientHeight;
  }

  // The window's scale for the viewport; lays out the frame and returns it.
  fit(viewportWidth, viewportHeight, devicePixelRatio) {
    const heightTwips = this.heightTwips;
    const scale = TwipScale.fitting(viewportWidth, viewportHeight, this.clientWidth, heightTwips, devicePixelRatio);
    const width = scale.px(this.clientWidth);
    const height = scale.px(heightTwips);
    place(this.element, {
      left: scale.snap((viewportWidth - width) / 2),
      top: scale.snap((viewportHeight - height) / 2),
      width,
      height,
    });
    place(this.titleBar, { left: 0, top: 0, width, height: scale.px(titleBarTwips) });
    this.titleBar.style.fontSize = `${scale.fontPx(titleBar.points)}px`;
    this.titleBar.style.lineHeight = `${scale.px(titleBarTwips)}px`;
    this.clientTop = scale.px(titleBarTwips + this.menuBarTwips);
    place(this.client, { left: 0, top: this.clientTop, width, height: scale.px(this.clientHeight) });
    return scale;
  }
}
