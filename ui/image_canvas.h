#pragma once

#include <QImage>
#include <QRect>

#include "pixel_canvas.h"

namespace pamuroko::ui {

// The clock box's image: the program's pixel canvas, whose words are Qt's
// RGB32, seen as an image at device resolution without a copy.
class ImageCanvas {
 public:
  explicit ImageCanvas(const PixelCanvas& pixels) : pixels_(pixels) {}

  // Follows the canvas after it was shown at a new size, its device pixels
  // shown at the given ratio.
  void follow(qreal devicePixelRatio);
  // The canvas's pixels; null before the clock box was first shown.
  const QImage& image() const { return image_; }

  // The rectangle of the box, in logical pixels, that holds an area of device
  // pixels; empty for an empty area.
  QRect logical(const PixelCanvas::Area& area) const;

 private:
  const PixelCanvas& pixels_;
  QImage image_;
};

}  // namespace pamuroko::ui
