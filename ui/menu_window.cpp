#include "menu_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QResizeEvent>
#include <QShortcut>
#include <QWindow>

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
  auto* client = new QWidget(this);
  QPalette background = client->palette();
  background.setColor(QPalette::Window, toQColor(scene.background));
  client->setPalette(background);
  client->setAutoFillBackground(true);
  setCentralWidget(client);
  connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this, &MenuWindow::toggleMenuBar);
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

void MenuWindow::toggleMenuBar() {
  if (menuBar()->activeAction() != nullptr) {
    menuBar()->setActiveAction(nullptr);
    menuBar()->clearFocus();
    return;
  }
  menuBar()->setFocus(Qt::MenuBarFocusReason);
  menuBar()->setActiveAction(asobikata_);
}

void MenuWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  qApp->installEventFilter(this);
}

void MenuWindow::hideEvent(QHideEvent* event) {
  qApp->removeEventFilter(this);
  altAlone_ = false;
  QMainWindow::hideEvent(event);
}

bool MenuWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease &&
      type != QEvent::MouseButtonPress) {
    return false;
  }
  const auto* widget = qobject_cast<QWidget*>(watched);
  const QWindow* window = qobject_cast<QWindow*>(watched);
  if ((widget == nullptr || widget->window() != this) && (window == nullptr || window != windowHandle())) return false;
  if (type == QEvent::MouseButtonPress) {
    altAlone_ = false;
    return false;
  }
  // A key goes on to the parents of the widget that ignores it, so one key
  // may be seen here more than once.
  const auto* key = static_cast<const QKeyEvent*>(event);
  const bool alt = key->key() == Qt::Key_Alt;
  // The bar's own Alt handling, which the toolkit starts from Alt's shortcut
  // check, gives it the keys without showing its item as chosen (in Fusion,
  // for one); it never starts, and the window opens the bar as on F10.
  if (type == QEvent::ShortcutOverride) return alt;
  if (key->isAutoRepeat()) return false;
  if (type == QEvent::KeyPress) {
    altAlone_ = alt && key->modifiers() == Qt::AltModifier;
  } else if (alt && altAlone_) {
    altAlone_ = false;
    toggleMenuBar();
  }
  return false;
}

void MenuWindow::applyScale() { menuBar()->setFont(fontFor(layout::menuFont, scale_)); }

void MenuWindow::closeEvent(QCloseEvent* event) {
  // The program decides what a close box does and hides the window itself.
  event->ignore();
  emit closeRequested();
}

}  // namespace pamuroko::ui
