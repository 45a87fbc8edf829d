#include "instructions_window.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>

#include "fonts.h"
#include "label_box.h"
#include "qt_values.h"
#include "twip_scale.h"

namespace pamuroko::ui {

namespace {
constexpr const Rect& form2 = layout::form2Client;
constexpr const Rect& lbl1Place = layout::lbl1;
constexpr const Rect& command1Place = layout::command1;
}  // namespace

InstructionsWindow::InstructionsWindow(const TwipScale& scale, const WindowScene& scene) : scale_(scale) {
  setWindowTitle(toQString(scene.caption));
  move(scale.pixels(form2.left), scale.pixels(form2.top));
  QPalette background = palette();
  background.setColor(QPalette::Window, toQColor(layout::form2BackColour));
  setPalette(background);
  setAutoFillBackground(true);

  resize(scale.size(form2.width, form2.height));
  setMinimumSize(scale.size(form2.width / 2, form2.height / 2));
  page_ = new QWidget(this);
  lbl1_ = new LabelBox(
      {toQColor(layout::lbl1Colours.background), toQColor(layout::lbl1Colours.text), true, Qt::AlignLeft, true}, page_);
  command1_ = new QPushButton(toQString(scene.elements[elements::command1].caption), page_);
  // The button keeps the toolkit's own look, not the window's dark red.
  command1_->setPalette(QPalette());
  // Enter and Escape answer the button, wherever the focus is.
  for (const auto key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
    connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, command1_, &QPushButton::click);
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
  const FontSpec& lbl1Font = layout::lbl1Font;
  lbl1_->setFont(fontFor(lbl1Font, scale_));
  lbl1_->setLinePitch(layout::lbl1LinePitch * scale_.pixelsPerTwip());
  lbl1_->setBorderWidth(scale_.borderPixels());
  command1_->setGeometry(scale_.rect(command1Place));
  command1_->setFont(fontFor(layout::command1Font, scale_));
}

void InstructionsWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  emit closeRequested();
}

}  // namespace pamuroko::ui
