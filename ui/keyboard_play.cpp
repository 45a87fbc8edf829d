/*
 * Turns key presses into focus moves and button presses on the game window, and keeps a ring round
 * the focused control. Events arrive through eventFilter(); keyPressed() asks the core's focus
 * rules for the next target, and focusOn() carries it out. Keys are left alone until follow() has
 * supplied a state. The ring depends on both the window's focus and keyboardInUse_, so placeRing()
 * runs after a change to either.
 */
#include "keyboard_play.h"

#include <QKeyEvent>
#include <algorithm>

#include "focus_ring.h"
#include "form1.h"
#include "game_window.h"
#include "keyboard_focus.h"
#include "label_box.h"
#include "shadow_box.h"

namespace pamuroko::ui {

namespace {
// The ring's white band, in twips: three pixels at 96 dpi.
constexpr int ringBandTwips = 45;
}  // namespace

// Qt sends a key to the focused widget and a mouse press to the one under the pointer, so the
// filter sits on the controls as well as on the window. The window is the parent and deletes this
// object with itself.
KeyboardPlay::KeyboardPlay(GameWindow& window) : QObject(&window), window_(window) {
  ring_ = new FocusRing(window.board());
  window.installEventFilter(this);
  window.board()->installEventFilter(this);
  for (LabelBox* label : {window.label1(), window.lblmoto(), window.lbltyuui(), window.lbltime()})
    label->installEventFilter(this);
  for (int i = 0; i < cardCount; ++i) window.card(i)->installEventFilter(this);
}

// Only the address of the state is kept, so the state must outlive its use here. focusOn() does
// nothing when the target stays the same, hence the separate placeRing().
void KeyboardPlay::follow(const Form1State& state, bool boardChanged) {
  state_ = &state;
  if (!boardChanged) return;
  focusOn(focusFollowingBoard(state, target()));
  placeRing();
}

void KeyboardPlay::start() {
  window_.setFocus(Qt::OtherFocusReason);
  // Set directly, because useKeyboard(false) would return early if the flag were already false.
  keyboardInUse_ = false;
  placeRing();
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      if (keyPressed(*static_cast<QKeyEvent*>(event))) return true;
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // The press is only noted: it goes on to the control as usual.
      useKeyboard(false);
      break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      placeRing();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

bool KeyboardPlay::keyPressed(const QKeyEvent& key) {
  if (!state_) return false;
  const Form1State& state = *state_;
  const int card = focusedCard();
  // Qt flags keypad keys with a modifier of their own; without it the comparisons below see only
  // keys such as Shift and Ctrl.
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  // A card takes either button, the two labels only the left one. With the focus elsewhere nothing
  // is pressed, yet the key still counts as handled.
  const auto press = [&](int button) {
    // A key held down presses once.
    if (key.isAutoRepeat()) return;
    QWidget* focused = window_.focusWidget();
    if (card >= 0)
      emit window_.cardPressed(card, button);
    else if (button == buttons::left && (focused == window_.label1() || focused == window_.lblmoto()))
      static_cast<LabelBox*>(focused)->activate();
  };
  // Unlike presses, moves do repeat while the key is held down.
  const auto move = [&](FocusKey focusKey) { focusOn(focusAfterKey(state, target(), focusKey)); };
  switch (key.key()) {
    case Qt::Key_Tab:
      // Tab with a modifier, such as Ctrl+Tab, is left to the toolkit; Shift+Tab arrives as
      // Backtab.
      if (modifiers != Qt::NoModifier) return false;
      step(true);
      break;
    case Qt::Key_Backtab:
      step(false);
      break;
    case Qt::Key_Left:
      move(FocusKey::left);
      break;
    case Qt::Key_Right:
      move(FocusKey::right);
      break;
    case Qt::Key_Up:
      move(FocusKey::up);
      break;
    case Qt::Key_Down:
      move(FocusKey::down);
      break;
    case Qt::Key_Home:
      move(FocusKey::home);
      break;
    case Qt::Key_End:
      move(FocusKey::end);
      break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      press(buttons::left);
      break;
    case Qt::Key_Menu:
      press(buttons::right);
      break;
    case Qt::Key_F10:
      if (modifiers != Qt::ShiftModifier) return false;
      press(buttons::right);
      break;
    case Qt::Key_Escape:
      if (!key.isAutoRepeat()) window_.label1()->activate();
      break;
    default:
      return false;
  }
  // Comes after the move, so at the first key the ring appears at the new place and not at the old
  // one.
  useKeyboard(true);
  return true;
}

void KeyboardPlay::step(bool forward) {
  if (!state_) return;
  focusOn(focusAfterKey(*state_, target(), forward ? FocusKey::tab : FocusKey::backTab));
}

FocusTarget KeyboardPlay::target() const {
  QWidget* focused = window_.focusWidget();
  if (const int card = focusedCard(); card >= 0) return focusOnCard(card);
  if (focused == window_.label1()) return {FocusHolder::label1, -1};
  if (focused == window_.lblmoto()) return {FocusHolder::lblmoto, -1};
  return {};
}

// A target with none of these three holders leaves the focus where it is.
void KeyboardPlay::focusOn(FocusTarget to) {
  if (to == target()) return;
  if (to.holder == FocusHolder::card) focus(window_.card(to.card));
  if (to.holder == FocusHolder::label1) focus(window_.label1());
  if (to.holder == FocusHolder::lblmoto) focus(window_.lblmoto());
}

void KeyboardPlay::focus(QWidget* control) {
  control->setFocus(Qt::TabFocusReason);
  // In an inactive window setFocus() sends no focus event yet, so the filter alone would not move
  // the ring.
  placeRing();
}

int KeyboardPlay::focusedCard() const { return window_.cardIndex(window_.focusWidget()); }

void KeyboardPlay::useKeyboard(bool inUse) {
  if (keyboardInUse_ == inUse) return;
  keyboardInUse_ = inUse;
  placeRing();
}

void KeyboardPlay::placeRing() {
  QWidget* focused = window_.focusWidget();
  const int card = window_.cardIndex(focused);
  const bool ringed = keyboardInUse_ && focused &&
                      (card >= 0 || focused == window_.label1() || focused == window_.lblmoto()) &&
                      focused->isVisible();
  if (!ringed) {
    ring_->hide();
    return;
  }
  const TwipScale& scale = window_.scale();
  const int border = scale.borderPixels();
  // 45 twips make 3 pixels at 96 dpi; at a third of that scale they would make 1, and the band
  // stays at 2.
  ring_->ring(focused->geometry(), border, std::max(2, scale.pixels(ringBandTwips)), border);
  // Right above the card and its own shadows: the cards above it in the pile
  // still lie over its ring, as they lie over the card.
  ring_->raise();
  // Card 1's ring goes under the bottom shadow of card 2, and card 0's under label1. For the last
  // card and the two labels neither line applies, and the ring stays on top where raise() put it.
  if (card == 0) ring_->stackUnder(window_.label1());
  if (card > 0 && card + 1 < cardCount) ring_->stackUnder(window_.bottomShadow(card + 1));
  ring_->show();
}

}  // namespace pamuroko::ui
