#pragma once

#include <vector>

#include "canvas.h"

namespace pamuroko {

// A canvas that keeps the commands one handler gives, with the pens they
// start from, until its front end draws them all at once into the image it
// keeps. Every command paints a fixed set of pixels in one opaque colour, so
// the same commands from the same pens over their own result change no
// pixel: such a batch (the stopwatch's ticks within a second) is not handed
// out again.
class BatchedCanvas : public Canvas {
 public:
  struct Pens {
    int drawWidth = 1;
    FillStyle fillStyle = FillStyle::transparent;
    Colour fillColour = colours::black;
    bool operator==(const Pens&) const = default;
  };
  enum class Kind { drawWidth, fillStyle, fillColour, circle, line, point };
  struct Command {
    Kind kind;
    Point a{};
    Point b{};
    int value = 0;  // a width, a fill style or a radius
    Colour colour = colours::black;
    // Sets the pen that this command sets; false for a shape, which sets none.
    bool setsPen(Pens& pens) const;
    bool operator==(const Command&) const = default;
  };
  // Commands in the order given, with the pens they start from.
  struct Batch {
    Pens start;
    std::vector<Command> commands;
    bool operator==(const Batch&) const = default;
  };

  void setDrawWidth(int pixels) final;
  void setFillStyle(FillStyle style) final;
  void setFillColour(Colour colour) final;
  void circle(Point centre, int radius, Colour outline) final;
  void line(Point from, Point to, Colour colour) final;
  void point(Point at, Colour colour) final;

 protected:
  // The commands given since the last call, for the caller to draw now; none
  // when there are none or they repeat the batch handed out last.
  const Batch* takeBatch();
  // Drops the commands given since the last call, when there is no image to
  // draw them into.
  void dropBatch();
  // Forgets the batch handed out last, when the image it was drawn into is
  // started afresh.
  void forgetDrawn();

 private:
  void add(const Command& command);

  Pens given_;  // as the last command given left them
  Batch pending_;
  Batch last_;
};

}  // namespace pamuroko
