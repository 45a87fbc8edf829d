#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>

#include "canvas.h"
#include "twip_scale.h"

namespace pamuroko::ui {

// The clock box's drawing surface: an image at device resolution that keeps
// what was drawn. It keeps the box's draw width and fill state as the core
// sets them, and draws without antialiasing, so that drawing a line again in
// another colour covers exactly the pixels it drew before.
class ImageCanvas final : public Canvas {
 public:
  // Starts a blank image of the given logical size in the box's background,
  // drawn into at the given scale.
  void reset(const TwipScale& scale, QSize logicalSize, qreal devicePixelRatio, const QColor& background);
  // Whether the image already has that scale, size and ratio.
  bool fits(const TwipScale& scale, QSize logicalSize, qreal devicePixelRatio) const;
  const QImage& image() const { return image_; }

  void setDrawWidth(int pixels) override { drawWidth_ = pixels; }
  void setFillStyle(FillStyle style) override { fillStyle_ = style; }
  void setFillColour(Colour colour) override { fillColour_ = colour; }
  void circle(Point centre, int radius, Colour outline) override;
  void line(Point from, Point to, Colour colour) override;
  void point(Point at, Colour colour) override;

 private:
  // A painter in twips over the image, or none while there is no image yet.
  bool begin(QPainter& painter);
  QPen pen(Colour colour) const;

  TwipScale scale_;
  QImage image_;
  QSize logicalSize_;
  int drawWidth_ = 1;
  FillStyle fillStyle_ = FillStyle::transparent;
  Colour fillColour_ = colours::black;
};

}  // namespace pamuroko::ui
