#include "image_canvas.h"

#include <QPen>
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

namespace {

QPen pen(Colour colour, int drawWidth) {
  QPen pen(toQColor(colour));
  pen.setWidthF(TwipScale::designPixelsToTwips(drawWidth));
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

}  // namespace

bool ImageCanvas::commit() {
  Batch batch = std::move(pending_);
  pending_ = Batch{};
  if (batch.commands.empty() || image_.isNull()) return false;
  // Every command paints a fixed set of pixels in one opaque colour, without
  // antialiasing, so the same commands from the same pens over their own
  // result leave every pixel as it is: the stopwatch's ticks within a second.
  if (batch == last_) return false;
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setTransform(scale_.twipsToPixels());
  Pens pens = batch.start;
  for (const Command& command : batch.commands) {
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
      case Kind::point:
        draw(painter, pens, command);
        break;
    }
  }
  last_ = std::move(batch);
  return true;
}

void ImageCanvas::draw(QPainter& painter, const Pens& pens, const Command& command) {
  const bool dot = command.kind == Kind::point || (command.kind == Kind::line && command.a == command.b);
  if (dot) {
    const double side = TwipScale::designPixelsToTwips(pens.drawWidth);
    painter.fillRect(QRectF(command.a.x - side / 2, command.a.y - side / 2, side, side), toQColor(command.colour));
  } else if (command.kind == Kind::line) {
    painter.setPen(pen(command.colour, pens.drawWidth));
    painter.drawLine(QPointF(command.a.x, command.a.y), QPointF(command.b.x, command.b.y));
  } else {
    painter.setPen(pen(command.colour, pens.drawWidth));
    if (pens.fillStyle == FillStyle::solid)
      painter.setBrush(toQColor(pens.fillColour));
    else
      painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(command.a.x, command.a.y), command.value, command.value);
  }
}

}  // namespace pamuroko::ui
