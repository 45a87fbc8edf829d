#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <compare>
#include <map>
#include <utility>
#include <vector>

#include "canvas.h"
#include "twip_scale.h"

namespace pamuroko::ui {

// What one drawing command of the clock box covers, apart from its colours.
struct Shape {
  enum class Kind { dot, line, circle };
  Kind kind = Kind::dot;
  Point from{};  // a dot's or circle's centre
  Point to{};    // a line's other end
  int radius = 0;
  int drawWidth = 1;
  bool filled = false;  // a circle's inside is painted too
  auto operator<=>(const Shape& other) const {
    return std::tie(kind, from.x, from.y, to.x, to.y, radius, drawWidth, filled) <=>
           std::tie(other.kind, other.from.x, other.from.y, other.to.x, other.to.y, other.radius, other.drawWidth,
                    other.filled);
  }
  bool operator==(const Shape&) const = default;
};

// The device pixels a shape paints, without antialiasing, in rows of spans:
// the inside of a filled circle and the outline, apart.
struct Footprint {
  struct Span {
    int y;
    int left;
    int right;  // one past the last pixel
  };
  std::vector<Span> inside;
  std::vector<Span> outline;
  QRect bounds;  // device pixels; empty when nothing is painted
};

// The footprints of the shapes drawn into one image, each found once by
// drawing the shape with QPainter: every command paints a fixed set of pixels
// in one opaque colour, so painting that set again in any colour is exactly
// what QPainter draws, at a small part of the cost. The stopwatch draws the
// same few dozen shapes over and over.
class StrokeFootprints {
 public:
  // Forgets every footprint: the image has a new scale, size or pixel ratio.
  void reset(const TwipScale& scale, QSize deviceSize, qreal devicePixelRatio);

  const Footprint& of(const Shape& shape);

  // The shape drawn by QPainter as the clock box draws it, the inside in one
  // colour and the outline in another.
  static void draw(QPainter& painter, const Shape& shape, const QColor& inside, const QColor& outline);

 private:
  Footprint found(const Shape& shape);
  // Device pixels the shape may touch: its geometry and half its pen, and a
  // margin for the rasteriser's rounding.
  QRect reach(const Shape& shape) const;
  // The columns of the reach, [first, last), that a line may touch in row y.
  std::pair<int, int> rowReach(const Shape& shape, int y, const QRect& reach) const;

  TwipScale scale_;
  qreal devicePixelRatio_ = 1;
  QImage scratch_;  // untouched between findings
  std::map<Shape, Footprint> known_;
};

// Paints the footprint into an RGB32 image.
void paintFootprint(QImage& image, const Footprint& footprint, QRgb inside, QRgb outline);

}  // namespace pamuroko::ui
