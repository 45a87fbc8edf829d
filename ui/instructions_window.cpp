#include "instructions_window.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QResizeEvent>

#include "fonts.h"
#include "label_box.h"
#include "qt_values.h"
#include "twip_scale.h"

namespace pamuroko::ui {

namespace {
constexpr Rect form2{2400, 1515, 7425, 5820};  // screen position, client size
constexpr Rect lbl1Place{210, 210, 6945, 4845};
constexpr Rect command1Place{2730, 5250, 1800, 330};
}  // namespace

InstructionsWindow::InstructionsWindow(const TwipScale& scale) : scale_(scale) {
  setWindowTitle(QStringLiteral("あそびかた"));
  move(scale.pixels(form2.left), scale.pixels(form2.top));
  QPalette background = palette();
  background.setColor(QPalette::Window, toQColor(0x000080));
  setPalette(background);
  setAutoFillBackground(true);

  resize(scale.size(form2.width, form2.height));
  setMinimumSize(scale.size(form2.width / 2, form2.height / 2));
  page_ = new QWidget(this);
  lbl1_ = new LabelBox({toQColor(0xC0E0FF), toQColor(0x800000), true, Qt::AlignLeft, true}, page_);
  command1_ = new QPushButton(QStringLiteral("わかりました"), page_);
  // The button keeps the toolkit's own look, not the window's dark red.
  command1_->setPalette(QPalette());
  applyScale();
}

void InstructionsWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  scale_ = TwipScale::fitting(event->size(), form2.width, form2.height);
  applyScale();
}

void InstructionsWindow::applyScale() {
  page_->setGeometry(scale_.centred(size(), form2.width, form2.height));
  lbl1_->setGeometry(scale_.rect(lbl1Place));
  const FontSpec lbl1Font{Face::mincho, 11.25};
  lbl1_->setFont(fontFor(lbl1Font, scale_));
  lbl1_->setLinePitch(linePitch(lbl1Font, scale_));
  lbl1_->setBorderWidth(scale_.borderPixels());
  command1_->setGeometry(scale_.rect(command1Place));
  command1_->setFont(fontFor({Face::gothic, 9.75}, scale_));
}

void InstructionsWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  emit closeRequested();
}

}  // namespace pamuroko::ui
