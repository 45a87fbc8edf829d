/*
 * Paints the clock image unscaled from the top left corner, or the palette's window colour while
 * the image is null, and signals each resize.
 */
#include "clock_view.h"

#include <QPainter>

#include "image_canvas.h"

namespace pamuroko::ui {

ClockView::ClockView(const ImageCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Qt then skips erasing the background, so a null image needs its own fill.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

const QImage& ClockView::image() const { return canvas_.image(); }

void ClockView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (canvas_.image().isNull())
    painter.fillRect(rect(), palette().window());
  else
    painter.drawImage(QPoint(0, 0), canvas_.image());
}

void ClockView::resizeEvent(QResizeEvent*) { emit resized(); }

}  // namespace pamuroko::ui
