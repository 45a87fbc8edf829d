#include "game_window.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QWindow>

#include "announcer.h"
#include "qt_values.h"

namespace pamuroko::ui {

GameWindow::GameWindow(const TwipScale& scale, const ImageCanvas& clockCanvas) {
  move(scale.pixels(layout::form1Client.left), scale.pixels(layout::form1Client.top));
  board_ = new Board(clockCanvas, this);
  board_->setScale(scale);
  announcer_ = new Announcer(this);
  const Rect& client = layout::form1Client;
  resize(scale.size(client.width, client.height));
  // Below half the layout's size the cards' text is no longer legible.
  setMinimumSize(scale.size(client.width / 2, client.height / 2));
  setFocusProxy(board_);
  connect(board_, &Board::pressed, this, &GameWindow::elementPressed);
  connect(board_, &Board::clicked, this, [this](int element) {
    if (element == controlItem(label1)) emit label1Clicked();
    if (element == controlItem(lblmoto)) emit lblmotoClicked();
  });
  connect(board_, &Board::focusKeyTyped, this,
          [this](FocusKey key) { moveFocus(board_->focus().next[focusKeySlot(key)], true); });
  connect(board_, &Board::keyTyped, this, &GameWindow::keyTyped);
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
  board_->showClockDrawn(clockDrawn);
}

void GameWindow::moveFocus(FocusTarget target, bool keyboardInUse) {
  const Focus focus{target, keyboardInUse};
  if (!(focus == board_->focus().focus)) emit focusChanged(focus);
}

void GameWindow::elementPressed(int element, int button) {
  // A press takes the ring away and gives a card or a label button the focus.
  FocusTarget target = board_->focus().focus.target;
  const Element* pressed = element >= 0 ? &board_->elements()[static_cast<std::size_t>(element)] : nullptr;
  if (pressed && pressed->accessible.focusable) {
    if (pressed->kind == ElementKind::card) target = focusOnCard(pressed->card);
    if (element == controlItem(label1)) target = {FocusHolder::label1, -1};
    if (element == controlItem(lblmoto)) target = {FocusHolder::lblmoto, -1};
  }
  moveFocus(target, false);
  if (pressed && pressed->kind == ElementKind::card) emit cardPressed(pressed->card, button);
}

void GameWindow::keyTyped(GameKey key) {
  // The keyboard is in use: the ring shows where the focus is, then the key acts.
  moveFocus(board_->focus().focus.target, true);
  emit gameKeyPressed(key);
}

void GameWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (windowHandle() && !screenWatched_) {
    connect(windowHandle(), &QWindow::screenChanged, this, &GameWindow::exposed);
    screenWatched_ = true;
  }
  emit exposed();
  board_->setFocus(Qt::OtherFocusReason);
}

void GameWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  emit closeRequested();
}

}  // namespace pamuroko::ui
