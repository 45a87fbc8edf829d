#pragma once

#include "colour.h"

namespace pamuroko {

// A point of the clock box in twips from its top-left corner.
struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

enum class FillStyle { solid = 0, transparent = 1 };

// What the clock box can draw. Draw width, fill style and fill colour stay
// as set until they are set again; the box keeps no image of its own.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void setDrawWidth(int pixels) = 0;
  virtual void setFillStyle(FillStyle style) = 0;
  virtual void setFillColour(Colour colour) = 0;
  // The inside is painted with the fill colour when the fill style is solid.
  virtual void circle(Point centre, int radius, Colour outline) = 0;
  // Equal ends mark one point.
  virtual void line(Point from, Point to, Colour colour) = 0;
  // A dot as large as the draw width.
  virtual void point(Point at, Colour colour) = 0;
};

}  // namespace pamuroko
