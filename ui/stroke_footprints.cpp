#include "stroke_footprints.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace pamuroko::ui {

namespace {

constexpr QRgb untouched = 0xFF000000;
const QColor insideMark(0, 0, 255);
const QColor outlineMark(255, 0, 0);

// More shapes than the stopwatch's hands and face ever draw at one size; past
// it the footprints are found afresh rather than kept without bound.
constexpr std::size_t mostKept = 1024;

QPen pen(const QColor& colour, int drawWidth) {
  QPen pen(colour);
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
  if (known_.size() >= mostKept) known_.clear();
  return known_.emplace(shape, found(shape)).first->second;
}

void StrokeFootprints::draw(QPainter& painter, const Shape& shape, const QColor& inside, const QColor& outline) {
  switch (shape.kind) {
    case Shape::Kind::dot: {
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
  const Point to = shape.kind == Shape::Kind::line ? shape.to : shape.from;
  const double perTwip = scale_.pixelsPerTwip() * devicePixelRatio_;
  constexpr int margin = 2;
  const auto low = [&](int a, int b) {
    return static_cast<int>(std::floor((std::min(a, b) - half) * perTwip)) - margin;
  };
  const auto high = [&](int a, int b) {
    return static_cast<int>(std::ceil((std::max(a, b) + half) * perTwip)) + margin;
  };
  const QRect reach(QPoint(low(shape.from.x, to.x), low(shape.from.y, to.y)),
                    QPoint(high(shape.from.x, to.x), high(shape.from.y, to.y)));
  return reach & scratch_.rect();
}

Footprint StrokeFootprints::found(const Shape& shape) {
  {
    QPainter painter(&scratch_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setTransform(scale_.twipsToPixels());
    draw(painter, shape, insideMark, outlineMark);
  }
  Footprint footprint;
  const QRect reach = this->reach(shape);
  for (int y = reach.top(); y <= reach.bottom(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(scratch_.scanLine(y));
    int x = reach.left();
    while (x <= reach.right()) {
      const QRgb mark = row[x];
      int end = x + 1;
      while (end <= reach.right() && row[end] == mark) ++end;
      if (mark == insideMark.rgb())
        addSpan(footprint.inside, footprint.bounds, y, x, end);
      else if (mark == outlineMark.rgb())
        addSpan(footprint.outline, footprint.bounds, y, x, end);
      std::fill(row + x, row + end, untouched);
      x = end;
    }
  }
  return footprint;
}

void paintFootprint(QImage& image, const Footprint& footprint, QRgb inside, QRgb outline) {
  for (const auto& [spans, colour] : {std::pair{&footprint.inside, inside}, std::pair{&footprint.outline, outline}})
    for (const Footprint::Span& span : *spans) {
      auto* row = reinterpret_cast<QRgb*>(image.scanLine(span.y));
      std::fill(row + span.left, row + span.right, colour);
    }
}

}  // namespace pamuroko::ui
