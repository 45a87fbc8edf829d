/*
 * Turns a shape into the runs of device pixels that QPainter paints for it, and paints such runs
 * into an image in given colours. For a shape not yet in the map, found() draws it in two marker
 * colours on a scratch image, reads the marks back as spans and wipes them. reset() has to come
 * first, since it makes the scratch image and sets the scale that drawing and scanning share.
 */
#include "stroke_footprints.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace pamuroko::ui {

namespace {

// The marks have full alpha because RGB32 pixels are stored as 0xFFRRGGBB and the scan compares
// whole values.
constexpr QRgb untouched = 0xFF000000;
constexpr QRgb insideMark = 0xFF0000FF;
constexpr QRgb outlineMark = 0xFFFF0000;

// Device pixels beyond a shape's geometry and pen that the rasteriser's
// rounding may still paint.
constexpr int margin = 2;

// More shapes than the stopwatch's hands and face ever draw at one size; past
// it the footprints are found afresh rather than kept without bound.
constexpr std::size_t mostKept = 1024;

QPen pen(const QColor& colour, int drawWidth) {
  QPen pen(colour);
  // In twips, because the painter's transform scales the pen together with the geometry.
  pen.setWidthF(TwipScale::designPixelsToTwips(drawWidth));
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

void addSpan(std::vector<Footprint::Span>& spans, QRect& bounds, int y, int left, int right) {
  spans.push_back({y, left, right});
  bounds |= QRect(left, y, right - left, 1);
}

}  // namespace

void StrokeFootprints::reset(const TwipScale& scale, QSize deviceSize, qreal devicePixelRatio) {
  scale_ = scale;
  devicePixelRatio_ = devicePixelRatio;
  scratch_ = QImage(deviceSize, QImage::Format_RGB32);
  scratch_.setDevicePixelRatio(devicePixelRatio);
  scratch_.fill(untouched);
  known_.clear();
}

const Footprint& StrokeFootprints::of(const Shape& shape) {
  if (const auto known = known_.find(shape); known != known_.end()) return known->second;
  // Clearing ends the life of references returned earlier, so a caller must be done with one
  // footprint before asking for the next.
  if (known_.size() >= mostKept) known_.clear();
  return known_.emplace(shape, found(shape)).first->second;
}

void StrokeFootprints::draw(QPainter& painter, const Shape& shape, const QColor& inside, const QColor& outline) {
  switch (shape.kind) {
    case Shape::Kind::dot: {
      // A dot is a square centred on its point, filled without a pen.
      const double side = TwipScale::designPixelsToTwips(shape.drawWidth);
      painter.fillRect(QRectF(shape.from.x - side / 2, shape.from.y - side / 2, side, side), outline);
      break;
    }
    case Shape::Kind::line:
      painter.setPen(pen(outline, shape.drawWidth));
      painter.drawLine(QPointF(shape.from.x, shape.from.y), QPointF(shape.to.x, shape.to.y));
      break;
    case Shape::Kind::circle:
      painter.setPen(pen(outline, shape.drawWidth));
      if (shape.filled)
        painter.setBrush(inside);
      else
        painter.setBrush(Qt::NoBrush);
      painter.drawEllipse(QPointF(shape.from.x, shape.from.y), shape.radius, shape.radius);
      break;
  }
}

QRect StrokeFootprints::reach(const Shape& shape) const {
  const double half = TwipScale::designPixelsToTwips(shape.drawWidth) / 2 + shape.radius;
  // Only a line uses its other end; for a dot or circle the centre stands in, so that an unused
  // point cannot stretch the reach.
  const Point to = shape.kind == Shape::Kind::line ? shape.to : shape.from;
  // The painter applies the image's pixel ratio by itself; the scan works on raw device pixels and
  // must multiply it in.
  const double perTwip = scale_.pixelsPerTwip() * devicePixelRatio_;
  const auto low = [&](int a, int b) {
    return static_cast<int>(std::floor((std::min(a, b) - half) * perTwip)) - margin;
  };
  const auto high = [&](int a, int b) {
    return static_cast<int>(std::ceil((std::max(a, b) + half) * perTwip)) + margin;
  };
  const QRect reach(QPoint(low(shape.from.x, to.x), low(shape.from.y, to.y)),
                    QPoint(high(shape.from.x, to.x), high(shape.from.y, to.y)));
  // The scan writes through raw pointers, so the reach must not leave the scratch image.
  return reach & scratch_.rect();
}

std::pair<int, int> StrokeFootprints::rowReach(const Shape& shape, int y, const QRect& reach) const {
  // A level line would divide by zero below, so its rows take the whole reach.
  if (shape.kind != Shape::Kind::line || shape.from.y == shape.to.y) return {reach.left(), reach.right() + 1};
  // The line's device pixels within half its pen and the margin of this row:
  // the part of the line between the rows that far above and below.
  const double perTwip = scale_.pixelsPerTwip() * devicePixelRatio_;
  const double half = TwipScale::designPixelsToTwips(shape.drawWidth) / 2 * perTwip + margin;
  const double x0 = shape.from.x * perTwip, y0 = shape.from.y * perTwip;
  const double x1 = shape.to.x * perTwip, y1 = shape.to.y * perTwip;
  // Clamping holds rows beyond an end to that end, which keeps the round caps covered.
  const auto xAt = [&](double rowY) { return x0 + (x1 - x0) * std::clamp((rowY - y0) / (y1 - y0), 0.0, 1.0); };
  const double a = xAt(y - half), b = xAt(y + 1 + half);
  const int left = static_cast<int>(std::floor(std::min(a, b) - half));
  // One past the last column. With half = 3, a line from (0, 0) to (100, 100) gives row 50 a = 47
  // and b = 54, hence columns 44 up to but not including 58.
  const int right = static_cast<int>(std::ceil(std::max(a, b) + half)) + 1;
  return {std::max(left, reach.left()), std::min(right, reach.right() + 1)};
}

Footprint StrokeFootprints::found(const Shape& shape) {
  {
    // This scope ends the painter before the pixels are read and rewritten.
    QPainter painter(&scratch_);
    // Blended edge pixels would match neither mark, and the scan counts whatever is neither
    // untouched nor inside as outline.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setTransform(scale_.twipsToPixels());
    draw(painter, shape, QColor::fromRgb(insideMark), QColor::fromRgb(outlineMark));
  }
  Footprint footprint;
  const QRect reach = this->reach(shape);
  uchar* const bits = scratch_.bits();
  for (int y = reach.top(); y <= reach.bottom(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(bits + y * scratch_.bytesPerLine());
    const auto [from, to] = rowReach(shape, y, reach);
    for (int x = from; x < to;) {
      const QRgb mark = row[x];
      int end = x + 1;
      while (end < to && row[end] == mark) ++end;
      if (mark != untouched) {
        addSpan(mark == insideMark ? footprint.inside : footprint.outline, footprint.bounds, y, x, end);
        // Wiped at once: marks left behind would turn up in the footprint of a later shape.
        std::fill(row + x, row + end, untouched);
      }
      x = end;
    }
  }
  return footprint;
}

void paintFootprint(QImage& image, const Footprint& footprint, QRgb inside, QRgb outline) {
  uchar* const bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  for (const auto& [spans, colour] : {std::pair{&footprint.inside, inside}, std::pair{&footprint.outline, outline}})
    for (const Footprint::Span& span : *spans) {
      // Spans are not clipped here, so the image must be at least as large as the size given to
      // reset().
      auto* row = reinterpret_cast<QRgb*>(bits + span.y * stride);
      std::fill(row + span.left, row + span.right, colour);
    }
}

}  // namespace pamuroko::ui
