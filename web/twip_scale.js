// The one mapping from twips to CSS pixels. Every edge is rounded to a whole
// device pixel on its own, so controls that touch or overlap by a few twips
// keep doing so, and borders stay sharp at any device pixel ratio.

import { twipsPerDesignPixel, twipsPerPoint } from './interface.js';

export class TwipScale {
  constructor(pixelsPerTwip = 1 / twipsPerDesignPixel, devicePixelRatio = 1) {
    this.pixelsPerTwip = pixelsPerTwip;
    this.devicePixelRatio = devicePixelRatio;
  }

  // The largest scale at which an area of the given twips fits the size.
  static fitting(width, height, widthTwips, heightTwips, devicePixelRatio) {
    return new TwipScale(Math.min(width / widthTwips, height / heightTwips), devicePixelRatio);
  }

  devicePixelsPerTwip() {
    return this.pixelsPerTwip * this.devicePixelRatio;
  }

  // A length in twips as CSS pixels on the device grid.
  px(twips) {
    return Math.round(twips * this.devicePixelsPerTwip()) / this.devicePixelRatio;
  }

  rect({ left, top, width, height }) {
    const l = this.px(left);
    const t = this.px(top);
    return { left: l, top: t, width: this.px(left + width) - l, height: this.px(top + height) - t };
  }

  // A box whose device size is its own size in twips, rounded, with its
  // corner on the device grid: a square stays square wherever it lies.
  sizedRect({ left, top, width, height }) {
    return { left: this.px(left), top: this.px(top), width: this.px(width), height: this.px(height) };
  }

  // A single-line border: one design pixel, never less than one device pixel.
  borderPx() {
    return Math.max(1, Math.round(twipsPerDesignPixel * this.devicePixelsPerTwip())) / this.devicePixelRatio;
  }

  fontPx(points) {
    return points * twipsPerPoint * this.pixelsPerTwip;
  }

  // Whole device pixels, as CSS pixels, for the margin around an area.
  snap(cssPixels) {
    return Math.round(cssPixels * this.devicePixelRatio) / this.devicePixelRatio;
  }
}

export function place(element, rect) {
  const style = element.style;
  style.left = `${rect.left}px`;
  style.top = `${rect.top}px`;
  style.width = `${rect.width}px`;
  style.height = `${rect.height}px`;
}

// 0xBBGGRR as a CSS colour.
export function cssColour(bgr) {
  const r = bgr & 0xff;
  const g = (bgr >> 8) & 0xff;
  const b = (bgr >> 16) & 0xff;
  return `rgb(${r}, ${g}, ${b})`;
}
