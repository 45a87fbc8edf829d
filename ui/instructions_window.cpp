/*
 * Shows a scene's text and button on a page centred in the window. The constructor creates the
 * widgets and applyScale places them, once at the given scale and again after each resize. Return,
 * Enter and Escape become typed keys, and a wish to close is only signalled.
 */
#include "instructions_window.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>
#include <utility>

#include "announcer.h"
#include "fonts.h"
#include "label_box.h"
#include "qt_values.h"
#include "twip_scale.h"

namespace pamuroko::ui {

InstructionsWindow::InstructionsWindow(const TwipScale& scale, const WindowScene& scene)
    : scale_(scale), scene_(scene) {
  setWindowTitle(toQString(scene_.caption));
  const Rect& frame = scene_.frame;
  move(scale.pixels(frame.left), scale.pixels(frame.top));
  QPalette background = palette();
  background.setColor(QPalette::Window, toQColor(scene_.background));
  setPalette(background);
  setAutoFillBackground(true);

  resize(scale.size(frame.width, frame.height));
  setMinimumSize(scale.size(frame.width / 2, frame.height / 2));
  page_ = new QWidget(this);
  lbl1_ = new LabelBox(lookOf(text()), page_);
  command1_ = new QPushButton(toQString(button().caption), page_);
  // The button keeps the toolkit's own look, not the window's dark red.
  command1_->setPalette(QPalette());
  announcer_ = new Announcer(this);
  for (const auto& [qtKey, typed] : {std::pair{Qt::Key_Return, Key::press}, std::pair{Qt::Key_Enter, Key::press},
                                     std::pair{Qt::Key_Escape, Key::cancel}}) {
    auto* shortcut = new QShortcut(QKeySequence(qtKey), this);
    // A key held down is typed once.
    shortcut->setAutoRepeat(false);
    // A copy for the lambda to capture, as typed refers into a list that is gone once the loop
    // ends.
    const Key key = typed;
    connect(shortcut, &QShortcut::activated, this, [this, key] { emit keyTyped(key); });
  }
  // Qt holds back the resize event of a hidden window until it is shown, so the children get their
  // first places here.
  applyScale();
}

void InstructionsWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  scale_ = TwipScale::fitting(event->size(), scene_.frame.width, scene_.frame.height);
  applyScale();
}

void InstructionsWindow::applyScale() {
  page_->setGeometry(scale_.centred(size(), scene_.frame.width, scene_.frame.height));
  // Places of the text and the button count from the page's corner, so only the page's own
  // geometry carries the margins.
  lbl1_->setGeometry(scale_.rect(text().box));
  lbl1_->setFont(fontFor(text().font, scale_));
  lbl1_->setLinePitch(text().linePitch * scale_.pixelsPerTwip());
  lbl1_->setBorderWidth(scale_.borderPixels());
  command1_->setGeometry(scale_.rect(button().box));
  command1_->setFont(fontFor(button().font, scale_));
}

void InstructionsWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  emit closeRequested();
}

}  // namespace pamuroko::ui
