/*
 * Draws the focus frame as two nested filled rectangles, of which the widget's mask lets only the
 * frame show.
 */
#include "focus_ring.h"

#include <QPainter>
#include <QRegion>

namespace pamuroko::ui {

FocusRing::FocusRing(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_OpaquePaintEvent);
  hide();
}

void FocusRing::ring(const QRect& area, int border, int band, int line) {
  if (area == geometry() && border == border_ && band == band_ && band + line == width_) return;
  width_ = band + line;
  border_ = border;
  band_ = band;
  setGeometry(area);
  const QRect outer = rect().adjusted(border, border, -border, -border);
  setMask(QRegion(outer).subtracted(QRegion(outer.adjusted(width_, width_, -width_, -width_))));
  update();
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect outer = rect().adjusted(border_, border_, -border_, -border_);
  // The mask leaves the band and, inside it, the line.
  painter.fillRect(outer, Qt::white);
  painter.fillRect(outer.adjusted(band_, band_, -band_, -band_), Qt::black);
}

}  // namespace pamuroko::ui
