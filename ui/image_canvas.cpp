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
}

bool ImageCanvas::fits(const TwipScale& scale, QSize logicalSize, qreal devicePixelRatio) const {
  return !image_.isNull() && scale_.pixelsPerTwip() == scale.pixelsPerTwip() && logicalSize_ == logicalSize &&
         image_.devicePixelRatio() == devicePixelRatio;
}

bool ImageCanvas::begin(QPainter& painter) {
  if (image_.isNull()) return false;
  painter.begin(&image_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setTransform(scale_.twipsToPixels());
  return true;
}

QPen ImageCanvas::pen(Colour colour) const {
  QPen pen(toQColor(colour));
  pen.setWidthF(TwipScale::designPixelsToTwips(drawWidth_));
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

void ImageCanvas::circle(Point centre, int radius, Colour outline) {
  QPainter painter;
  if (!begin(painter)) return;
  painter.setPen(pen(outline));
  if (fillStyle_ == FillStyle::solid)
    painter.setBrush(toQColor(fillColour_));
  else
    painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QPointF(centre.x, centre.y), radius, radius);
}

void ImageCanvas::line(Point from, Point to, Colour colour) {
  if (from == to) {
    point(from, colour);
    return;
  }
  QPainter painter;
  if (!begin(painter)) return;
  painter.setPen(pen(colour));
  painter.drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y));
}

void ImageCanvas::point(Point at, Colour colour) {
  QPainter painter;
  if (!begin(painter)) return;
  const double side = TwipScale::designPixelsToTwips(drawWidth_);
  painter.fillRect(QRectF(at.x - side / 2, at.y - side / 2, side, side), toQColor(colour));
}

}  // namespace pamuroko::ui
