#include "image_canvas.h"

namespace pamuroko::ui {

void ImageCanvas::follow(qreal devicePixelRatio) {
  const auto* words = reinterpret_cast<const uchar*>(pixels_.pixels());
  if (!image_.isNull() && image_.constBits() == words && image_.width() == pixels_.width() &&
      image_.height() == pixels_.height() && image_.devicePixelRatio() == devicePixelRatio)
    return;
  if (pixels_.width() == 0 || pixels_.height() == 0) {
    image_ = {};
    return;
  }
  // Read-only over the canvas's words: painting it copies nothing, and the
  // words stay where they are until the canvas is made anew.
  image_ = QImage(words, pixels_.width(), pixels_.height(), static_cast<qsizetype>(pixels_.width()) * 4,
                  QImage::Format_RGB32);
  image_.setDevicePixelRatio(devicePixelRatio);
}

QRect ImageCanvas::logical(const PixelCanvas::Area& area) const {
  if (area.empty() || image_.isNull()) return {};
  const qreal ratio = image_.devicePixelRatio();
  return QRectF(area.left / ratio, area.top / ratio, (area.right - area.left) / ratio, (area.bottom - area.top) / ratio)
      .toAlignedRect();
}

}  // namespace pamuroko::ui
