/*
 * Paints a plain rectangle of one colour.
 */
#include "shadow_box.h"

#include <QPainter>

namespace pamuroko::ui {

ShadowBox::ShadowBox(const QColor& fill, QWidget* parent) : QWidget(parent), fill_(fill) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Holds because paintEvent covers the whole rect.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ShadowBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), fill_);
}

}  // namespace pamuroko::ui
