#include "menu_window.h"

#include <QCloseEvent>
#include <QMenuBar>

#include "fonts.h"
#include "twip_scale.h"

namespace pamuroko::ui {

namespace {
constexpr Rect mainWindow{1140, 1800, 6975, 5730};  // screen position, client size
}  // namespace

MenuWindow::MenuWindow(const TwipScale& scale) {
  setWindowTitle(QStringLiteral("ぱむろこ"));
  menuBar()->setFont(fontFor({Face::gothic, 9, false, false}, scale));
  asobikata_ = menuBar()->addAction(QStringLiteral("あそびかた"));
  game_ = menuBar()->addAction(QStringLiteral("ゲーム"));
  end_ = menuBar()->addAction(QStringLiteral("おわり"));
  auto* client = new QWidget(this);
  client->setFixedSize(scale.size(mainWindow.width, mainWindow.height));
  setCentralWidget(client);
  move(scale.pixels(mainWindow.left), scale.pixels(mainWindow.top));
}

void MenuWindow::closeEvent(QCloseEvent* event) {
  // The program decides what a close box does and hides the window itself.
  event->ignore();
  emit closeRequested();
}

}  // namespace pamuroko::ui
