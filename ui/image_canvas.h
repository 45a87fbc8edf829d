#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <vector>

#include "batched_canvas.h"
#include "stroke_footprints.h"
#include "twip_scale.h"

namespace pamuroko::ui {

// The clock box's drawing surface: an image at device resolution that keeps
// what was drawn. It keeps the box's draw width and fill state as the core
// sets them, and draws without antialiasing, so that drawing a line again in
// another colour covers exactly the pixels it drew before. A handler's
// commands are kept until commit() draws them all.
class ImageCanvas final : public BatchedCanvas {
 public:
  // Starts a blank image of the given logical size in the box's background,
  // drawn into at the given scale.
  void reset(const TwipScale& scale, QSize logicalSize, qreal devicePixelRatio, const QColor& background);
  // Whether the image already has that scale, size and ratio.
  bool fits(const TwipScale& scale, QSize logicalSize, qreal devicePixelRatio) const;
  const QImage& image() const { return image_; }

  // Draws the commands given since the last commit into the image; the
  // rectangle of the box, in logical pixels, that holds every pixel they drew
  // over: empty when they changed none.
  QRect commit();

 private:
  static Shape shapeOf(const Pens& pens, const Command& command);
  // A rectangle of device pixels as the logical pixels that hold it.
  QRect logical(const QRect& device) const;

  TwipScale scale_;
  QImage image_;
  QSize logicalSize_;
  StrokeFootprints footprints_;
};

}  // namespace pamuroko::ui
