#include "label_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace pamuroko::ui {

namespace {

int buttonNumber(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 0;
  }
}

}  // namespace

LabelBox::LabelBox(const Style& style, const QFont& font, QWidget* parent) : QWidget(parent), style_(style) {
  setFont(font);
  // The box paints every pixel of itself, so nothing behind it is repainted.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void LabelBox::setCaption(const QString& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  update();
}

void LabelBox::setBackground(const QColor& colour) {
  if (style_.background == colour) return;
  style_.background = colour;
  update();
}

void LabelBox::setTextColour(const QColor& colour) {
  if (style_.text == colour) return;
  style_.text = colour;
  update();
}

void LabelBox::setBorderWidth(int pixels) {
  if (borderWidth_ == pixels) return;
  borderWidth_ = pixels;
  update();
}

void LabelBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), style_.background);
  const int inset = style_.border ? borderWidth_ : 0;
  if (style_.border) {
    const QRect r = rect();
    painter.fillRect(QRect(r.left(), r.top(), r.width(), inset), Qt::black);
    painter.fillRect(QRect(r.left(), r.bottom() + 1 - inset, r.width(), inset), Qt::black);
    painter.fillRect(QRect(r.left(), r.top(), inset, r.height()), Qt::black);
    painter.fillRect(QRect(r.right() + 1 - inset, r.top(), inset, r.height()), Qt::black);
  }
  if (caption_.isEmpty()) return;
  painter.setPen(style_.text);
  painter.setFont(font());
  const QRect inside = rect().adjusted(inset, inset, -inset, -inset);
  const int flags = static_cast<int>(style_.alignment | Qt::AlignTop) | (style_.wraps ? Qt::TextWordWrap : 0);
  painter.setClipRect(inside);
  painter.drawText(inside, flags, caption_);
}

void LabelBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) leftDown_ = true;
  emit pressed(buttonNumber(event->button()));
}

void LabelBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !leftDown_) return;
  leftDown_ = false;
  if (rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace pamuroko::ui
