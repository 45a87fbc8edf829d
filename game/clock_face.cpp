/*
 * Turns dial positions into points and paints the clock face from them. Pen settings pass through
 * setters that record each value before forwarding it, while shapes go straight to the canvas.
 */
#include "clock_face.h"

#include <cmath>

#include "rounding.h"

namespace pamuroko {

Point calcclockpoint(double n, std::int16_t s) {
  // Position 0 gives about a quarter turn, the top, and position 15 gives 0, the right: with s =
  // 100 that is the point 1000,900. The sine is negated below because y grows downwards.
  const float angle = static_cast<float>(((15.0 - n) * 3.14159) / 30.0);
  const double wide = static_cast<double>(angle);
  return Point{roundedInteger(std::cos(wide) * s + clockface::centre.x),
               roundedInteger(-std::sin(wide) * s + clockface::centre.y)};
}

void ClockBox::setDrawWidth(int pixels) {
  drawWidth_ = pixels;
  canvas_->setDrawWidth(pixels);
}

void ClockBox::setFillStyle(FillStyle style) {
  fillStyle_ = style;
  canvas_->setFillStyle(style);
}

void ClockBox::setFillColour(Colour colour) {
  fillColour_ = colour;
  canvas_->setFillColour(colour);
}

void ClockBox::circle(Point centre, int radius, Colour outline) { canvas_->circle(centre, radius, outline); }

void ClockBox::line(Point from, Point to, Colour colour) { canvas_->line(from, to, colour); }

void ClockBox::point(Point at, Colour colour) { canvas_->point(at, colour); }

void ClockBox::drawFace() {
  using namespace clockface;
  setDrawWidth(5);
  // The fill style is transparent here, so the ring is an outline only.
  circle(centre, ringRadius, colours::black);
  setFillColour(faceColour);
  setFillStyle(FillStyle::solid);
  setDrawWidth(2);
  circle(centre, ringRadius - 10, colours::red);
  // The hub comes after the disc, whose solid fill would otherwise paint over it.
  circle(centre, hubRadius, hubOutline);
  // The ring at the start relies on this reset when the face is painted again.
  setFillStyle(FillStyle::transparent);
  setDrawWidth(1);

  // (800 - 3) * 0.95 is 757.15, so the marks sit at distance 757.
  const auto outer = static_cast<std::int16_t>(roundedInteger((ringRadius - 3) * 0.95));
  for (std::int16_t i = 0; i <= 59; ++i) {
    const Point outerEnd = calcclockpoint(i, outer);
    Point innerEnd = outerEnd;
    // Multiples of ten reach in to 754 at width 3, other multiples of five to 755 at width 2. The
    // rest keep equal ends.
    if (i % 5 == 0) {
      setDrawWidth(2);
      std::int16_t inner = static_cast<std::int16_t>(outer - 2);
      if (i % 10 == 0) {
        inner = static_cast<std::int16_t>(outer - 3);
        setDrawWidth(3);
      }
      innerEnd = calcclockpoint(i, inner);
    }
    line(outerEnd, innerEnd, colours::white);
    setDrawWidth(1);
    point(outerEnd, colours::white);
  }
}

}  // namespace pamuroko
