// The clock box in the page: a canvas at device resolution that shows the
// image the core's canvas draws pixel by pixel (game/pixel_canvas.h), copying
// only the area each input painted.

export class ClockCanvas {
  constructor(canvas, core) {
    this.canvas = canvas;
    this.core = core;
    this.context = canvas.getContext('2d', { alpha: false });
  }

  // The canvas at the given device size, for an image drawn at k device
  // pixels a twip.
  resize(width, height, k) {
    if (this.canvas.width !== width) this.canvas.width = width;
    if (this.canvas.height !== height) this.canvas.height = height;
    this.k = k;
  }

  get size() {
    return { width: this.canvas.width, height: this.canvas.height, k: this.k };
  }

  show({ left, top, right, bottom }) {
    if (right <= left || bottom <= top) return;
    this.context.putImageData(this.core.clockImage(), 0, 0, left, top, right - left, bottom - top);
  }
}
