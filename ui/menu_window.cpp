#include "menu_window.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QResizeEvent>
#include <QShortcut>

#include "fonts.h"
#include "qt_values.h"
#include "twip_scale.h"

namespace pamuroko::ui {

namespace {
constexpr const Rect& mainWindow = layout::mainClient;
}  // namespace

MenuWindow::MenuWindow(const TwipScale& scale, const WindowScene& scene) : scale_(scale) {
  setWindowTitle(toQString(scene.caption));
  const auto item = [&](std::size_t element) {
    return menuBar()->addAction(toQString(scene.elements[element].caption));
  };
  asobikata_ = item(elements::mnuasobikata);
  game_ = item(elements::mnugame);
  end_ = item(elements::mnuend);
  setCentralWidget(new QWidget(this));
  // F10 goes to the bar as Alt does, for those who know it from elsewhere.
  connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this, [this] {
    menuBar()->setFocus(Qt::MenuBarFocusReason);
    menuBar()->setActiveAction(asobikata_);
  });
  move(scale.pixels(mainWindow.left), scale.pixels(mainWindow.top));
  applyScale();
  // The client area below the bar opens at its layout size.
  resize(scale.pixels(mainWindow.width), menuBar()->sizeHint().height() + scale.pixels(mainWindow.height));
  setMinimumWidth(scale.pixels(mainWindow.width / 2));
}

void MenuWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // The width alone: the bar's height follows its font, and the client
  // area below it holds nothing.
  scale_ = TwipScale(static_cast<double>(event->size().width()) / mainWindow.width);
  applyScale();
}

void MenuWindow::applyScale() { menuBar()->setFont(fontFor(layout::menuFont, scale_)); }

void MenuWindow::closeEvent(QCloseEvent* event) {
  // The program decides what a close box does and hides the window itself.
  event->ignore();
  emit closeRequested();
}

}  // namespace pamuroko::ui
