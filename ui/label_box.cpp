/*
 * Paints one caption in a filled box. The setters ask for a repaint only when a value changes, and
 * the layout is brought up to date on demand, for painting and measuring alike.
 */
#include "label_box.h"

#include <QFontMetrics>
#include <QPainter>

namespace pamuroko::ui {

LabelBox::LabelBox(const LabelLook& look, QWidget* parent) : QWidget(parent), look_(look) {
  // The box paints every pixel of itself, so nothing behind it is repainted.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void LabelBox::setCaption(const QString& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  update();
}

void LabelBox::setLinePitch(double pixels) {
  if (linePitch_ == pixels) return;
  linePitch_ = pixels;
  update();
}

void LabelBox::setBorderWidth(int pixels) {
  if (borderWidth_ == pixels) return;
  borderWidth_ = pixels;
  update();
}

// Passing the current font and width each time means a font change or resize needs no handling of
// its own.
const CaptionLayout& LabelBox::laidOut() const {
  const double pitch = linePitch_ > 0 ? linePitch_ : QFontMetrics(font()).height();
  layout_.layOut(caption_, font(), look_, inside().width(), pitch);
  return layout_;
}

void LabelBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintLabel(painter, rect(), look_, borderWidth_, laidOut());
}

}  // namespace pamuroko::ui
