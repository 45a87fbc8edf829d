#include "image_canvas.h"

#include <cmath>

#include "qt_values.h"

namespace pamuroko::ui {

void ImageCanvas::reset(const TwipScale& scale, QSize logicalSize, qreal devicePixelRatio, const QColor& background) {
  scale_ = scale;
  logicalSize_ = logicalSize;
  const int width = static_cast<int>(std::lround(logicalSize.width() * devicePixelRatio));
  const int height = static_cast<int>(std::lround(logicalSize.height() * devicePixelRatio));
  pixels_.reset(width, height, scale.pixelsPerTwip() * devicePixelRatio, toColour(background));
  // Read-only over the canvas's words, which are Qt's RGB32: painting it
  // copies nothing, and the words stay where they are until the next reset.
  image_ = QImage(reinterpret_cast<const uchar*>(pixels_.pixels()), pixels_.width(), pixels_.height(),
                  static_cast<qsizetype>(pixels_.width()) * 4, QImage::Format_RGB32);
  image_.setDevicePixelRatio(devicePixelRatio);
}

bool ImageCanvas::fits(const TwipScale& scale, QSize logicalSize, qreal devicePixelRatio) const {
  return !image_.isNull() && scale_.pixelsPerTwip() == scale.pixelsPerTwip() && logicalSize_ == logicalSize &&
         image_.devicePixelRatio() == devicePixelRatio;
}

QRect ImageCanvas::commit() {
  const PixelCanvas::Area area = pixels_.commit();
  if (area.empty()) return {};
  // The logical pixels that hold the device pixels painted.
  const qreal ratio = image_.devicePixelRatio();
  return QRectF(area.left / ratio, area.top / ratio, (area.right - area.left) / ratio, (area.bottom - area.top) / ratio)
      .toAlignedRect();
}

}  // namespace pamuroko::ui
