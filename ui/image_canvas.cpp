#include "image_canvas.h"

#include <cmath>

#include "qt_values.h"

namespace pamuroko::ui {

void ImageCanvas::reset(const TwipScale& scale, QSize logicalSize, qreal devicePixelRatio, const QColor& background) {
  scale_ = scale;
  const QSize device(static_cast<int>(std::lround(logicalSize.width() * devicePixelRatio)),
                     static_cast<int>(std::lround(logicalSize.height() * devicePixelRatio)));
  image_ = QImage(device, QImage::Format_RGB32);
  image_.setDevicePixelRatio(devicePixelRatio);
  image_.fill(background);
  logicalSize_ = logicalSize;
  footprints_.reset(scale, device, devicePixelRatio);
  forgetDrawn();
}

bool ImageCanvas::fits(const TwipScale& scale, QSize logicalSize, qreal devicePixelRatio) const {
  return !image_.isNull() && scale_.pixelsPerTwip() == scale.pixelsPerTwip() && logicalSize_ == logicalSize &&
         image_.devicePixelRatio() == devicePixelRatio;
}

Shape ImageCanvas::shapeOf(const Pens& pens, const Command& command) {
  Shape shape;
  shape.from = command.a;
  shape.drawWidth = pens.drawWidth;
  if (command.kind == Kind::circle) {
    shape.kind = Shape::Kind::circle;
    shape.radius = command.value;
    shape.filled = pens.fillStyle == FillStyle::solid;
  } else if (command.kind == Kind::line && command.a != command.b) {
    shape.kind = Shape::Kind::line;
    shape.to = command.b;
  }
  return shape;
}

QRect ImageCanvas::logical(const QRect& device) const {
  const qreal ratio = image_.devicePixelRatio();
  return QRectF(device.x() / ratio, device.y() / ratio, device.width() / ratio, device.height() / ratio)
      .toAlignedRect();
}

QRect ImageCanvas::commit() {
  if (image_.isNull()) {
    dropBatch();
    return {};
  }
  const Batch* batch = takeBatch();
  if (batch == nullptr) return {};
  QRect drawn;
  Pens pens = batch->start;
  for (const Command& command : batch->commands) {
    if (command.setsPen(pens)) continue;
    const Footprint& footprint = footprints_.of(shapeOf(pens, command));
    paintFootprint(image_, footprint, toQColor(pens.fillColour).rgb(), toQColor(command.colour).rgb());
    drawn |= footprint.bounds;
  }
  return logical(drawn);
}

}  // namespace pamuroko::ui
