#include "menu_window.h"

#include <QCloseEvent>
#include <QMenuBar>

#include "fonts.h"
#include "twip_scale.h"

namespace pamuroko::ui {

namespace {
constexpr Rect mainWindow{1140, 1800, 6975, 5730};  // screen position, client size
}  // namespace

MenuWindow::MenuWindow(const TwipScale& scale) : scale_(scale) {
  setWindowTitle(QStringLiteral("ぱむろこ"));
  asobikata_ = menuBar()->addAction(QStringLiteral("あそびかた"));
  game_ = menuBar()->addAction(QStringLiteral("ゲーム"));
  end_ = menuBar()->addAction(QStringLiteral("おわり"));
  setCentralWidget(new QWidget(this));
  move(scale.pixels(mainWindow.left), scale.pixels(mainWindow.top));
  applyScale();
}

void MenuWindow::applyScale() {
  menuBar()->setFont(fontFor({Face::gothic, 9, false, false}, scale_));
  centralWidget()->setFixedSize(scale_.size(mainWindow.width, mainWindow.height));
}

void MenuWindow::closeEvent(QCloseEvent* event) {
  // The program decides what a close box does and hides the window itself.
  event->ignore();
  emit closeRequested();
}

}  // namespace pamuroko::ui
