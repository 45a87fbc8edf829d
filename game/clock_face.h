#pragma once

#include <cstdint>

#include "canvas.h"

namespace pamuroko {

namespace clockface {
inline constexpr Point centre{900, 900};
inline constexpr int ringRadius = 800;
inline constexpr int hubRadius = 25;
inline constexpr Colour faceColour = 0x808080;
inline constexpr Colour hubOutline = colours::green;
}  // namespace clockface

// The point of the dial at position n (0 at the top, sixty to a turn,
// clockwise) and distance s from the centre. The angle is taken with the
// constant 3.14159 and rounded to single precision, which moves some points
// by one twip against an exact computation.
Point calcclockpoint(double n, std::int16_t s);

// The drawing state the clock box keeps between drawing steps, and the
// forwarding of every command to the canvas that shows it.
class ClockBox {
 public:
  explicit ClockBox(Canvas& canvas) : canvas_(&canvas) {}

  void setDrawWidth(int pixels);
  void setFillStyle(FillStyle style);
  void setFillColour(Colour colour);
  void circle(Point centre, int radius, Colour outline);
  void line(Point from, Point to, Colour colour);
  void point(Point at, Colour colour);

  int drawWidth() const { return drawWidth_; }
  FillStyle fillStyle() const { return fillStyle_; }
  Colour fillColour() const { return fillColour_; }

  // The face: outer ring, rimmed disc, hub and sixty marks. No hands.
  void drawFace();

 private:
  Canvas* canvas_;
  int drawWidth_ = 1;
  FillStyle fillStyle_ = FillStyle::transparent;
  Colour fillColour_ = colours::black;
};

}  // namespace pamuroko
