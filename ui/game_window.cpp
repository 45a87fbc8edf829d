/*
 * Fits the board into the window and passes the scene on to it. Each resize picks a new scale and
 * centres the board before rescaling it; each scene sets title and background only where they
 * differ, then goes to the board. Showing, resizing and a change of screen signal exposed, and a
 * wish to close is only reported.
 */
#include "game_window.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QWindow>

#include "accessible_board.h"
#include "announcer.h"
#include "qt_values.h"

namespace pamuroko::ui {

GameWindow::GameWindow(const TwipScale& scale, const ImageCanvas& clockImage) {
  move(scale.pixels(layout::form1Client.left), scale.pixels(layout::form1Client.top));
  board_ = new Board(clockImage, this);
  board_->setScale(scale);
  tellBoardChanges(*board_);
  announcer_ = new Announcer(this);
  const Rect& client = layout::form1Client;
  resize(scale.size(client.width, client.height));
  // Below half the layout's size the cards' text is no longer legible.
  setMinimumSize(scale.size(client.width / 2, client.height / 2));
  // Focus given to the window goes to the board, which handles the keys.
  setFocusProxy(board_);
}

int GameWindow::controlItem(Control control) {
  switch (control) {
    case label1:
      return static_cast<int>(elements::label1);
    case lbltyuui:
      return static_cast<int>(elements::lbltyuui);
    case warning:
      return static_cast<int>(elements::form1Count);
    case lblmoto:
      return static_cast<int>(elements::lblmoto);
    case lbltime:
      return static_cast<int>(elements::lbltime);
    case pictokei:
      return static_cast<int>(elements::pictokei);
  }
  return -1;
}

void GameWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const Rect& client = layout::form1Client;
  const TwipScale scale = TwipScale::fitting(event->size(), client.width, client.height);
  board_->setGeometry(scale.centred(size(), client.width, client.height));
  board_->setScale(scale);
  emit exposed();
}

void GameWindow::showScene(const Scene& scene, const QRect& clockDrawn) {
  const WindowScene& window = scene.window(WindowId::form1);
  if (const QString title = toQString(window.caption); windowTitle() != title) setWindowTitle(title);
  // The window's background, the board's where no element is drawn too.
  if (const QColor background = toQColor(window.background); palette().color(QPalette::Window) != background) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, background);
    setPalette(colours);
  }
  board_->showScene(window.elements, scene.focus, scene.warning);
  // After the scene, since the board finds the clock box's place among the elements it was just
  // given.
  board_->showClockDrawn(clockDrawn);
}

void GameWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The native window handle may not exist before the show; the flag keeps a later show from
  // connecting the signal twice.
  if (windowHandle() && !screenWatched_) {
    connect(windowHandle(), &QWindow::screenChanged, this, &GameWindow::exposed);
    screenWatched_ = true;
  }
  emit exposed();
  board_->setFocus(Qt::OtherFocusReason);
}

void GameWindow::closeEvent(QCloseEvent* event) {
  // An ignored close event leaves the window open; what follows is up to whoever gets the signal.
  event->ignore();
  emit closeRequested();
}

}  // namespace pamuroko::ui
