#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <vector>

#include "canvas.h"
#include "stroke_footprints.h"
#include "twip_scale.h"

namespace pamuroko::ui {

// The clock box's drawing surface: an image at device resolution that keeps
// what was drawn. It keeps the box's draw width and fill state as the core
// sets them, and draws without antialiasing, so that drawing a line again in
// another colour covers exactly the pixels it drew before. A handler's
// commands are kept until commit() draws them all.
class ImageCanvas final : public Canvas {
 public:
  // Starts a blank image of the given logical size in the box's background,
  // drawn into at the given scale.
  void reset(const TwipScale& scale, QSize logicalSize, qreal devicePixelRatio, const QColor& background);
  // Whether the image already has that scale, size and ratio.
  bool fits(const TwipScale& scale, QSize logicalSize, qreal devicePixelRatio) const;
  const QImage& image() const { return image_; }

  void setDrawWidth(int pixels) override;
  void setFillStyle(FillStyle style) override;
  void setFillColour(Colour colour) override;
  void circle(Point centre, int radius, Colour outline) override;
  void line(Point from, Point to, Colour colour) override;
  void point(Point at, Colour colour) override;

  // Draws the commands given since the last commit into the image; the
  // rectangle of the box, in logical pixels, that holds every pixel they drew
  // over: empty when they changed none.
  QRect commit();

 private:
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
    bool operator==(const Command&) const = default;
  };
  // Commands in the order given, with the pens they start from.
  struct Batch {
    Pens start;
    std::vector<Command> commands;
    bool operator==(const Batch&) const = default;
  };

  void add(const Command& command);
  static Shape shapeOf(const Pens& pens, const Command& command);
  // A rectangle of device pixels as the logical pixels that hold it.
  QRect logical(const QRect& device) const;

  TwipScale scale_;
  QImage image_;
  QSize logicalSize_;
  StrokeFootprints footprints_;
  // The pens as the last command given left them.
  Pens given_;
  Batch pending_;
  // The batch drawn last into this image, if nothing was drawn after it.
  Batch last_;
};

}  // namespace pamuroko::ui
