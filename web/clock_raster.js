// The clock box in the page: a canvas at device resolution that shows the
// image the core's canvas draws pixel by pixel (game/pixel_canvas.h), copying
// only the area each handler painted.

export class ClockRaster {
  constructor(canvas, core) {
    this.canvas = canvas;
    this.core = core;
    this.context = canvas.getContext('2d', { alpha: false });
  }

  // A blank image of the given device size in the box's background, drawn
  // at k device pixels a twip.
  reset(width, height, k, background) {
    this.canvas.width = width;
    this.canvas.height = height;
    this.k = k;
    this.core.resetClock(width, height, k, background);
    this.context.putImageData(this.core.clockImage(), 0, 0);
  }

  show({ left, top, right, bottom }) {
    if (right <= left || bottom <= top) return;
    this.context.putImageData(this.core.clockImage(), 0, 0, left, top, right - left, bottom - top);
  }
}
