#include "image_canvas.h"

#include <cmath>
#include <utility>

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
  last_ = Batch{};
}

bool ImageCanvas::fits(const TwipScale& scale, QSize logicalSize, qreal devicePixelRatio) const {
  return !image_.isNull() && scale_.pixelsPerTwip() == scale.pixelsPerTwip() && logicalSize_ == logicalSize &&
         image_.devicePixelRatio() == devicePixelRatio;
}

void ImageCanvas::add(const Command& command) {
  if (pending_.commands.empty()) pending_.start = given_;
  pending_.commands.push_back(command);
}

void ImageCanvas::setDrawWidth(int pixels) {
  given_.drawWidth = pixels;
  add({Kind::drawWidth, {}, {}, pixels});
}

void ImageCanvas::setFillStyle(FillStyle style) {
  given_.fillStyle = style;
  add({Kind::fillStyle, {}, {}, static_cast<int>(style)});
}

void ImageCanvas::setFillColour(Colour colour) {
  given_.fillColour = colour;
  add({Kind::fillColour, {}, {}, 0, colour});
}

void ImageCanvas::circle(Point centre, int radius, Colour outline) { add({Kind::circle, centre, {}, radius, outline}); }

void ImageCanvas::line(Point from, Point to, Colour colour) { add({Kind::line, from, to, 0, colour}); }

void ImageCanvas::point(Point at, Colour colour) { add({Kind::point, at, {}, 0, colour}); }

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
  // Every command paints a fixed set of pixels in one opaque colour, without
  // antialiasing, so the same commands from the same pens over their own
  // result leave every pixel as it is: the stopwatch's ticks within a second.
  if (pending_.commands.empty() || image_.isNull() || pending_ == last_) {
    pending_.commands.clear();
    return {};
  }
  QRect drawn;
  Pens pens = pending_.start;
  for (const Command& command : pending_.commands) {
    switch (command.kind) {
      case Kind::drawWidth:
        pens.drawWidth = command.value;
        break;
      case Kind::fillStyle:
        pens.fillStyle = static_cast<FillStyle>(command.value);
        break;
      case Kind::fillColour:
        pens.fillColour = command.colour;
        break;
      case Kind::circle:
      case Kind::line:
      case Kind::point: {
        const Footprint& footprint = footprints_.of(shapeOf(pens, command));
        paintFootprint(image_, footprint, toQColor(pens.fillColour).rgb(), toQColor(command.colour).rgb());
        drawn |= footprint.bounds;
        break;
      }
    }
  }
  // The batch is kept as the last one drawn; the vector of the one before
  // keeps its room for the next.
  std::swap(pending_, last_);
  pending_.commands.clear();
  return logical(drawn);
}

}  // namespace pamuroko::ui
