#pragma once

#include <QObject>

#include "form1_state.h"
#include "keyboard_focus.h"

class QKeyEvent;
class QWidget;

namespace pamuroko::ui {

class FocusRing;
class GameWindow;

// The game window played from the keyboard. The focus moves among the cards
// on the board (Tab and Shift+Tab in reading order, the arrow keys, Home and
// End), then to "とりけし" and "もとにもどす". Space or Enter presses the
// focused card with the left button, the menu key or Shift+F10 with the
// right one; Escape is "とりけし". The focus ring shows while the keyboard is
// in use and goes at the next mouse press.
class KeyboardPlay final : public QObject {
 public:
  // Listens to the window and every control on its board.
  explicit KeyboardPlay(GameWindow& window);

  FocusRing* ring() const { return ring_; }

  // The window shows the state; when the board changed, a focused card that
  // has left it hands the focus on.
  void follow(const Form1State& state, bool boardChanged);
  // A game starts with the focus on the window itself and no ring.
  void start();
  // One step of Tab, or of Shift+Tab.
  void step(bool forward);
  // The ring on the focused control, at the window's scale.
  void placeRing();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // True when the key was one of the game's.
  bool keyPressed(const QKeyEvent& key);
  // Where the focus is, and moving it, as the core's rules name them.
  FocusTarget target() const;
  void focusOn(FocusTarget to);
  void focus(QWidget* control);
  int focusedCard() const;
  void useKeyboard(bool inUse);

  GameWindow& window_;
  FocusRing* ring_;
  // The state last shown, which the moves are worked out on.
  const Form1State* state_ = nullptr;
  bool keyboardInUse_ = false;
};

}  // namespace pamuroko::ui
