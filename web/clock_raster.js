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
    this.lastDrawn = null;
    this.context.putImageData(this.image, 0, 0);
  }

  // Draws one event's commands; whether it painted anything. The same commands
  // from the same drawing state over their own result change nothing: the
  // stopwatch's ticks within a second.
  draw(commands) {
    if (!this.pixels) return false;
    const pens = `${this.pens.drawWidth},${this.pens.fillStyle},${this.pens.fillColour}`;
    if (this.lastDrawn && pens === this.lastDrawn.pens && sameWords(commands, this.lastDrawn.commands)) return false;
    this.lastDrawn = { pens, commands: Int32Array.from(commands) };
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

  // Every pixel whose centre lies within half the pen's width of the
  // segment: a line with round ends. Row by row, the pixels of that shape
  // form one run, found from the shape's edges.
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
    const length = Math.hypot(dx, dy);
    const top = Math.floor(Math.min(ay, by) - half);
    const bottom = Math.ceil(Math.max(ay, by) + half);
    for (let row = top; row <= bottom; ++row) {
      const y = row + 0.5;
      let lo = Infinity;
      let hi = -Infinity;
      const take = (from, to) => {
        if (from <= to) {
          lo = Math.min(lo, from);
          hi = Math.max(hi, to);
        }
      };
      // The two round ends.
      for (const [cx, cy] of [[ax, ay], [bx, by]]) {
        const reach = half * half - (y - cy) ** 2;
        if (reach >= 0) take(cx - Math.sqrt(reach), cx + Math.sqrt(reach));
      }
      // The band along the segment: 0 <= t <= 1 and |offset| <= half, each
      // linear in x along the row.
      let from = -Infinity;
      let to = Infinity;
      const within = (slope, at0, min, max) => {
        // min <= slope * x + at0 <= max
        if (slope === 0) {
          if (at0 < min || at0 > max) [from, to] = [Infinity, -Infinity];
          return;
        }
        const p = (min - at0) / slope;
        const q = (max - at0) / slope;
        from = Math.max(from, Math.min(p, q));
        to = Math.min(to, Math.max(p, q));
      };
      within(dx / length, (-ax * dx + (y - ay) * dy) / length, 0, length);
      within(-dy / length, (ax * dy + (y - ay) * dx) / length, -half, half);
      take(from, to);
      if (lo <= hi) this.run(row, lo, hi, colour);
    }
  }

  circle(cx, cy, radius, outline) {
    const k = this.k;
    const x = cx * k;
    const y = cy * k;
    const r = radius * k;
    const half = this.penWidth() / 2;
    const outer = r + half;
    const inner = r - half;
    const reach = (radius2, row) => radius2 - (row + 0.5 - y) ** 2;
    for (let row = Math.floor(y - outer); row <= Math.ceil(y + outer); ++row) {
      if (this.pens.fillStyle === solid) {
        const fill = reach(r * r, row);
        if (fill >= 0) this.run(row, x - Math.sqrt(fill), x + Math.sqrt(fill), this.pens.fillColour);
      }
      // The ring: within half the pen of the circle, so between the inner
      // and the outer radius.
      const out = reach(outer * outer, row);
      if (out < 0) continue;
      const w = Math.sqrt(out);
      const hole = inner > 0 ? reach(inner * inner, row) : -1;
      if (hole <= 0) {
        this.run(row, x - w, x + w, outline);
      } else {
        const h = Math.sqrt(hole);
        this.run(row, x - w, x - h, outline);
        this.run(row, x + h, x + w, outline);
      }
    }
  }

  // A square as large as the pen, at least the one pixel under the point.
  dot(x, y, colour) {
    const side = Math.max(1, Math.round(this.pens.drawWidth * twipsPerDesignPixel * this.k));
    const left = Math.floor(x * this.k - side / 2 + 0.5);
    const top = Math.floor(y * this.k - side / 2 + 0.5);
    for (let row = top; row < top + side; ++row) this.pixelRun(row, left, left + side - 1, colour);
  }

  // Paints the pixels of a row whose centres lie in [from, to].
  run(row, from, to, colour) {
    this.pixelRun(row, Math.ceil(from - 0.5), Math.floor(to - 0.5), colour);
  }

  pixelRun(row, first, last, colour) {
    const width = this.canvas.width;
    if (row < 0 || row >= this.canvas.height) return;
    const left = Math.max(0, first);
    const right = Math.min(width - 1, last);
    if (left > right) return;
    this.pixels.fill(opaque(colour), row * width + left, row * width + right + 1);
    this.touch(left, row);
    this.touch(right, row);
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

function sameWords(a, b) {
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
  return true;
}

// 0xBBGGRR as an opaque pixel of an ImageData's little-endian RGBA words.
function opaque(bgr) {
  return (0xff000000 | (bgr & 0xffffff)) >>> 0;
}
