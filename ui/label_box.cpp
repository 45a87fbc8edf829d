/*
 * Keeps a label's caption, line places and border width, and paints them through the shared label
 * painter. Each setter asks for a repaint only when its value differs.
 */
#include "label_box.h"

#include <QPainter>

namespace pamuroko::ui {

LabelBox::LabelBox(const LabelLook& look, QWidget* parent) : QWidget(parent), look_(look) {
  // The box paints every pixel of itself, so nothing behind it is repainted.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void LabelBox::setCaption(const QString& caption, const QStringList& lines) {
  if (caption_ == caption && lines_ == lines) return;
  caption_ = caption;
  lines_ = lines;
  update();
}

void LabelBox::setLinePlaces(double top, double pitch) {
  if (lineTop_ == top && linePitch_ == pitch) return;
  lineTop_ = top;
  linePitch_ = pitch;
  update();
}

void LabelBox::setBorderWidth(int pixels) {
  if (borderWidth_ == pixels) return;
  borderWidth_ = pixels;
  update();
}

// Layout is brought up to date at each use, in painting and in measuring alike, so a new font or
// size needs no handler of its own.
const CaptionLayout& LabelBox::laidOut() const {
  layout_.layOut(lines_, font(), look_, inside().width(), lineTop_, linePitch_);
  return layout_;
}

void LabelBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintLabel(painter, rect(), look_, borderWidth_, laidOut());
}

}  // namespace pamuroko::ui
