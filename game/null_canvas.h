#pragma once

#include "canvas.h"

namespace pamuroko {

// A clock box nobody looks at: takes every command and draws nothing, for
// tools and runs that need the game without a window.
class NullCanvas final : public Canvas {
 public:
  void setDrawWidth(int) override {}
  void setFillStyle(FillStyle) override {}
  void setFillColour(Colour) override {}
  void circle(Point, int, Colour) override {}
  void line(Point, Point, Colour) override {}
  void point(Point, Colour) override {}
};

}  // namespace pamuroko
