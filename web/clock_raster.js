// The clock box's image, kept at device resolution and drawn pixel by pixel
// from the core's commands. Nothing is antialiased: a command paints a fixed
// set of whole pixels in one opaque colour, so drawing a line again in the
// face colour leaves exactly the face behind.
import { twipsPerDesignPixel } from './twip_scale.js';

const Kind = Object.freeze({ drawWidth: 1, fillStyle: 2, fillColour: 3, circle: 4, line: 5, point: 6 });
const solid = 0;
const wordsPerCommand = 6;

export class ClockRaster {
  constructor(canvas) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d', { alpha: false });
    this.pens = { drawWidth: 1, fillStyle: 1, fillColour: 0 };
  }

  // A blank image of the given device size in the box's background, drawn
  // at k device pixels a twip. The drawing state is the box's own and
  // survives.
  reset(width, height, k, background) {
    this.canvas.width = width;
    this.canvas.height = height;
    this.k = k;
    this.image = this.context.createImageData(width, height);
    this.pixels = new Uint32Array(this.image.data.buffer);
    this.pixels.fill(opaque(background));
    this.context.putImageData(this.image, 0, 0);
  }

  // Draws one event's commands; whether any pixel changed.
  draw(commands) {
    if (!this.pixels) return false;
    this.dirty = null;
    this.changed = false;
    for (let at = 0; at + wordsPerCommand <= commands.length; at += wordsPerCommand) {
      const [kind, a, b, c, d, e] = commands.subarray
        ? commands.subarray(at, at + wordsPerCommand)
        : commands.slice(at, at + wordsPerCommand);
      switch (kind) {
        case Kind.drawWidth: this.pens.drawWidth = a; break;
        case Kind.fillStyle: this.pens.fillStyle = a; break;
        case Kind.fillColour: this.pens.fillColour = a; break;
        case Kind.circle: this.circle(a, b, c, d); break;
        case Kind.line: this.line(a, b, c, d, e); break;
        case Kind.point: this.dot(a, b, c); break;
        default: break;
      }
    }
    if (this.changed) {
      const { x0, y0, x1, y1 } = this.dirty;
      this.context.putImageData(this.image, 0, 0, x0, y0, x1 - x0, y1 - y0);
    }
    return this.changed;
  }

  // The pen's width in device pixels; never thinner than one pixel.
  penWidth() {
    return Math.max(1, this.pens.drawWidth * twipsPerDesignPixel * this.k);
  }

  line(x1, y1, x2, y2, colour) {
    if (x1 === x2 && y1 === y2) {
      this.dot(x1, y1, colour);
      return;
    }
    const k = this.k;
    const ax = x1 * k;
    const ay = y1 * k;
    const bx = x2 * k;
    const by = y2 * k;
    const half = this.penWidth() / 2;
    const dx = bx - ax;
    const dy = by - ay;
    const lengthSquared = dx * dx + dy * dy;
    // Every pixel whose centre lies within half the pen's width of the
    // segment: a line with round ends.
    this.paintWhere(Math.min(ax, bx) - half, Math.min(ay, by) - half, Math.max(ax, bx) + half,
      Math.max(ay, by) + half, colour, (px, py) => {
        const t = Math.max(0, Math.min(1, ((px - ax) * dx + (py - ay) * dy) / lengthSquared));
        const ex = px - (ax + t * dx);
        const ey = py - (ay + t * dy);
        return ex * ex + ey * ey <= half * half;
      });
  }

  circle(cx, cy, radius, outline) {
    const k = this.k;
    const x = cx * k;
    const y = cy * k;
    const r = radius * k;
    const half = this.penWidth() / 2;
    const reach = r + half;
    if (this.pens.fillStyle === solid) {
      this.paintWhere(x - r, y - r, x + r, y + r, this.pens.fillColour,
        (px, py) => (px - x) ** 2 + (py - y) ** 2 <= r * r);
    }
    this.paintWhere(x - reach, y - reach, x + reach, y + reach, outline, (px, py) => {
      const distance = Math.hypot(px - x, py - y);
      return Math.abs(distance - r) <= half;
    });
  }

  // A square as large as the pen, at least the one pixel under the point.
  dot(x, y, colour) {
    const side = Math.max(1, Math.round(this.pens.drawWidth * twipsPerDesignPixel * this.k));
    const left = Math.floor(x * this.k - side / 2 + 0.5);
    const top = Math.floor(y * this.k - side / 2 + 0.5);
    this.paintWhere(left, top, left + side - 1, top + side - 1, colour, () => true, true);
  }

  // Paints the pixels of the box [x0, x1] × [y0, y1] whose centres pass the test.
  paintWhere(x0, y0, x1, y1, colour, inside, wholePixels = false) {
    const width = this.canvas.width;
    const height = this.canvas.height;
    const left = Math.max(0, wholePixels ? x0 : Math.floor(x0));
    const top = Math.max(0, wholePixels ? y0 : Math.floor(y0));
    const right = Math.min(width - 1, wholePixels ? x1 : Math.ceil(x1));
    const bottom = Math.min(height - 1, wholePixels ? y1 : Math.ceil(y1));
    const value = opaque(colour);
    for (let py = top; py <= bottom; ++py) {
      for (let px = left; px <= right; ++px) {
        if (!inside(px + 0.5, py + 0.5)) continue;
        const at = py * width + px;
        if (this.pixels[at] === value) continue;
        this.pixels[at] = value;
        this.touch(px, py);
      }
    }
  }

  touch(px, py) {
    this.changed = true;
    if (!this.dirty) this.dirty = { x0: px, y0: py, x1: px + 1, y1: py + 1 };
    const d = this.dirty;
    d.x0 = Math.min(d.x0, px);
    d.y0 = Math.min(d.y0, py);
    d.x1 = Math.max(d.x1, px + 1);
    d.y1 = Math.max(d.y1, py + 1);
  }
}

// 0xBBGGRR as an opaque pixel of an ImageData's little-endian RGBA words.
function opaque(bgr) {
  return (0xff000000 | (bgr & 0xffffff)) >>> 0;
}
