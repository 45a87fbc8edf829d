/*
 * Paints the clock's drawing commands into a buffer of 32-bit pixels. reset() sizes the buffer and
 * sets the scale, and commit() replays a batch of commands over it, with drawn_ following the pen
 * settings from command to command. Each shape is cut into horizontal runs, one pixel row at a
 * time, which all end in pixelRun; there they are clipped to the image and added to painted_, the
 * area commit() returns.
 */
#include "pixel_canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "layout.h"

namespace pamuroko {

namespace {

using layout::twipsPerDesignPixel;

// The x where a + slope * x lies in [low, high], as an interval.
struct Interval {
  // Starts as the whole row; each call of within() can only narrow it.
  double from = -std::numeric_limits<double>::infinity();
  double to = std::numeric_limits<double>::infinity();
  // With slope 2, at0 -1 and the range 0 to 3, the ends are 0.5 and 2. A negative slope swaps p
  // and q, hence the min and max.
  void within(double slope, double at0, double low, double high) {
    if (slope == 0) {
      // A constant is in range for every x or for none. {1, 0} is empty and stays so, since later
      // calls only raise `from` and lower `to`.
      if (at0 < low || at0 > high) *this = {1, 0};
      return;
    }
    const double p = (low - at0) / slope;
    const double q = (high - at0) / slope;
    from = std::max(from, std::min(p, q));
    to = std::min(to, std::max(p, q));
  }
};

}  // namespace

void PixelCanvas::reset(int width, int height, double pixelsPerTwip, Colour background) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  k_ = pixelsPerTwip;
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), wordOf(background));
  // The picture drawn so far is gone, so a batch equal to the last one must be drawn again and not
  // skipped as already there.
  forgetDrawn();
  painted_ = Area{};
}

PixelCanvas::Area PixelCanvas::commit() {
  painted_ = Area{};
  // Without an image the batch is dropped, not saved up for a later reset().
  if (pixels_.empty()) {
    dropBatch();
    return painted_;
  }
  const Batch* batch = takeBatch();
  if (batch == nullptr) return painted_;
  // Replay starts from the pen settings in force when the batch began; commands within it then
  // change them in order.
  drawn_ = batch->start;
  for (const Command& command : batch->commands) draw(command);
  return painted_;
}

void PixelCanvas::draw(const Command& command) {
  // Pen commands end here, having updated drawn_ for the shapes that follow.
  if (command.setsPen(drawn_)) return;
  switch (command.kind) {
    case Kind::circle:
      drawCircle(command.a, command.value, command.colour);
      break;
    case Kind::line:
      drawLine(command.a, command.b, command.colour);
      break;
    case Kind::point:
      drawDot(command.a, command.colour);
      break;
    case Kind::drawWidth:
    case Kind::fillStyle:
    case Kind::fillColour:
      break;  // set above
  }
}

// drawWidth counts design pixels: 2 at 0.1 device pixels a twip gives 3. The floor of 1 keeps thin
// lines from vanishing at small scales.
double PixelCanvas::penWidth() const { return std::max(1.0, drawn_.drawWidth * twipsPerDesignPixel * k_); }

void PixelCanvas::drawLine(Point from, Point to, Colour colour) {
  // Every pixel whose centre lies within half the pen's width of the
  // segment: a line with round ends. Row by row those pixels form one run,
  // found from the shape's edges.
  if (from == to) {
    // A segment without length would make the divisions by `length` below divide by zero.
    drawDot(from, colour);
    return;
  }
  const double ax = from.x * k_;
  const double ay = from.y * k_;
  const double bx = to.x * k_;
  const double by = to.y * k_;
  const double half = penWidth() / 2;
  const double dx = bx - ax;
  const double dy = by - ay;
  const double length = std::hypot(dx, dy);
  // The row range is rounded outwards; a row the shape misses leaves low above high and paints
  // nothing.
  const int top = static_cast<int>(std::floor(std::min(ay, by) - half));
  const int bottom = static_cast<int>(std::ceil(std::max(ay, by) + half));
  for (int row = top; row <= bottom; ++row) {
    const double y = row + 0.5;
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    const auto take = [&](double a, double b) {
      if (a > b) return;
      low = std::min(low, a);
      high = std::max(high, b);
    };
    // The two round ends.
    for (const auto& [cx, cy] : {std::pair{ax, ay}, std::pair{bx, by}}) {
      // Half the chord, squared: with half 2.5 and the row 1.5 from the end point, 6.25 - 2.25 =
      // 4, so the run reaches 2 to each side.
      const double reach = half * half - (y - cy) * (y - cy);
      if (reach >= 0) take(cx - std::sqrt(reach), cx + std::sqrt(reach));
    }
    // The band along the segment: its length and half the pen across it,
    // each linear in x along the row.
    Interval band;
    // The first condition keeps the projection onto the segment between its ends, the second the
    // signed distance from its line within half the pen. On a horizontal segment the second has
    // slope 0 and admits the whole row or nothing.
    band.within(dx / length, (-ax * dx + (y - ay) * dy) / length, 0, length);
    band.within(-dy / length, (ax * dy + (y - ay) * dx) / length, -half, half);
    take(band.from, band.to);
    // End caps and band form one convex shape, so joining their extents leaves no gap to fill
    // wrongly.
    if (low <= high) run(row, low, high, colour);
  }
}

// The fill goes down first, out to the circle itself, and the ring then covers its edge. drawn_
// supplies fill and pen width; only the outline colour comes with the command.
void PixelCanvas::drawCircle(Point centre, int radius, Colour outline) {
  const double x = centre.x * k_;
  const double y = centre.y * k_;
  const double r = radius * k_;
  const double half = penWidth() / 2;
  const double outer = r + half;
  const double inner = r - half;
  const auto reach = [&](double radius2, int row) { return radius2 - (row + 0.5 - y) * (row + 0.5 - y); };
  const int top = static_cast<int>(std::floor(y - outer));
  const int bottom = static_cast<int>(std::ceil(y + outer));
  for (int row = top; row <= bottom; ++row) {
    if (drawn_.fillStyle == FillStyle::solid) {
      const double fill = reach(r * r, row);
      if (fill >= 0) run(row, x - std::sqrt(fill), x + std::sqrt(fill), drawn_.fillColour);
    }
    // The ring: within half the pen of the circle, between the inner and
    // the outer radius.
    const double out = reach(outer * outer, row);
    if (out < 0) continue;
    const double w = std::sqrt(out);
    const double hole = inner > 0 ? reach(inner * inner, row) : -1;
    // Rows above or below the hole, or a pen so wide that no hole remains, take one unbroken run.
    if (hole <= 0) {
      run(row, x - w, x + w, outline);
    } else {
      const double h = std::sqrt(hole);
      run(row, x - w, x - h, outline);
      run(row, x + h, x + w, outline);
    }
  }
}

void PixelCanvas::drawDot(Point at, Colour colour) {
  // A square as large as the pen, at least the one pixel under the point.
  const int side = std::max(1, static_cast<int>(std::lround(drawn_.drawWidth * twipsPerDesignPixel * k_)));
  // Centres the square on the point: at 10.3 with side 3 it covers columns 9 to 11, and with side
  // 1 column 10, which holds the point.
  const int left = static_cast<int>(std::floor(at.x * k_ - side / 2.0 + 0.5));
  const int top = static_cast<int>(std::floor(at.y * k_ - side / 2.0 + 0.5));
  for (int row = top; row < top + side; ++row) pixelRun(row, left, left + side - 1, colour);
}

void PixelCanvas::run(int row, double from, double to, Colour colour) {
  // Pixel i has its centre at i + 0.5, so 2.2 to 5.5 paints pixels 2 to 5. A span between two
  // centres, such as 2.6 to 3.4, gives first 3 and last 2, which pixelRun drops.
  pixelRun(row, static_cast<int>(std::ceil(from - 0.5)), static_cast<int>(std::floor(to - 0.5)), colour);
}

// Colours arrive as 0xBBGGRR. 0x0080FF becomes 0xFF0080FF for abgr, and 0xFFFF8000 for argb, where
// red and blue change places.
std::uint32_t PixelCanvas::wordOf(Colour colour) const {
  const std::uint32_t bgr = colour & 0xFFFFFFU;
  if (word_ == Word::abgr) return 0xFF000000U | bgr;
  return 0xFF000000U | ((bgr & 0xFFU) << 16) | (bgr & 0xFF00U) | (bgr >> 16);
}

// `last` is included in the run. Shapes may reach outside the image, so the clipping here is what
// keeps the writes inside pixels_.
void PixelCanvas::pixelRun(int row, int first, int last, Colour colour) {
  if (row < 0 || row >= height_) return;
  const int left = std::max(0, first);
  const int right = std::min(width_ - 1, last);
  if (left > right) return;
  const auto start = pixels_.begin() + static_cast<std::ptrdiff_t>(row) * width_;
  std::fill(start + left, start + right + 1, wordOf(colour));
  // An empty area is all zeros, and merging into it would pull left and top to 0; the first run
  // therefore replaces it.
  if (painted_.empty()) painted_ = Area{left, row, right + 1, row + 1};
  painted_.left = std::min(painted_.left, left);
  painted_.top = std::min(painted_.top, row);
  painted_.right = std::max(painted_.right, right + 1);
  painted_.bottom = std::max(painted_.bottom, row + 1);
}

}  // namespace pamuroko
