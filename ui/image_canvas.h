#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

#include "pixel_canvas.h"
#include "twip_scale.h"

namespace pamuroko::ui {

// The clock box's drawing surface: the core's pixel canvas, which keeps what
// was drawn, seen as an image at device resolution without a copy. A
// handler's commands are kept until commit() draws them all.
class ImageCanvas {
 public:
  // What the core draws into.
  Canvas& canvas() { return pixels_; }

  // Starts a blank image of the given logical size in the box's background,
  // drawn into at the given scale.
  void reset(const TwipScale& scale, QSize logicalSize, qreal devicePixelRatio, const QColor& background);
  // Whether the image already has that scale, size and ratio.
  bool fits(const TwipScale& scale, QSize logicalSize, qreal devicePixelRatio) const;
  // The canvas's pixels; null before the first reset.
  const QImage& image() const { return image_; }

  // Draws the commands given since the last commit into the image; the
  // rectangle of the box, in logical pixels, that holds every pixel they drew
  // over: empty when they changed none.
  QRect commit();

 private:
  PixelCanvas pixels_{PixelCanvas::Word::argb};
  TwipScale scale_;
  QImage image_;
  QSize logicalSize_;
};

}  // namespace pamuroko::ui
