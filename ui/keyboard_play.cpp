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

KeyboardPlay::KeyboardPlay(GameWindow& window) : QObject(&window), window_(window) {
  ring_ = new FocusRing(window.board());
  window.installEventFilter(this);
  window.board()->installEventFilter(this);
  for (LabelBox* label : {window.label1(), window.lblmoto(), window.lbltyuui(), window.lbltime()})
    label->installEventFilter(this);
  for (int i = 0; i < cardCount; ++i) window.card(i)->installEventFilter(this);
}

void KeyboardPlay::follow(const Form1State& state, bool boardChanged) {
  state_ = &state;
  if (!boardChanged) return;
  const int focused = focusedCard();
  if (focused >= 0) {
    const FocusTarget to = focusFollowingBoard(state, focusOnCard(focused));
    if (to.holder == FocusHolder::card && to.card != focused) focus(window_.card(to.card));
    if (to.holder == FocusHolder::lblmoto) focus(window_.lblmoto());
  }
  placeRing();
}

void KeyboardPlay::start() {
  window_.setFocus(Qt::OtherFocusReason);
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
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  const auto press = [&](int button) {
    // A key held down presses once.
    if (key.isAutoRepeat()) return;
    QWidget* focused = window_.focusWidget();
    if (card >= 0)
      emit window_.cardPressed(card, button);
    else if (button == buttons::left && (focused == window_.label1() || focused == window_.lblmoto()))
      static_cast<LabelBox*>(focused)->activate();
  };
  const auto go = [&](Direction direction) {
    focusCard(card < 0 ? firstCard(state) : cardInDirection(state, card, direction));
  };
  switch (key.key()) {
    case Qt::Key_Tab:
      if (modifiers != Qt::NoModifier) return false;
      step(true);
      break;
    case Qt::Key_Backtab:
      step(false);
      break;
    case Qt::Key_Left:
      go(Direction::left);
      break;
    case Qt::Key_Right:
      go(Direction::right);
      break;
    case Qt::Key_Up:
      go(Direction::up);
      break;
    case Qt::Key_Down:
      go(Direction::down);
      break;
    case Qt::Key_Home:
      focusCard(firstCard(state));
      break;
    case Qt::Key_End:
      focusCard(lastCard(state));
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
  useKeyboard(true);
  return true;
}

void KeyboardPlay::step(bool forward) {
  if (!state_) return;
  const int card = focusedCard();
  QWidget* focused = window_.focusWidget();
  QWidget* label1 = window_.label1();
  QWidget* lblmoto = window_.lblmoto();
  // The cards in reading order, then the two label buttons, round and round.
  const auto cardOr = [&](std::optional<int> to, QWidget* otherwise) { focus(to ? window_.card(*to) : otherwise); };
  if (forward) {
    if (card >= 0)
      cardOr(nextCard(*state_, card), label1);
    else if (focused == label1)
      focus(lblmoto);
    else
      cardOr(firstCard(*state_), label1);
  } else {
    if (card >= 0)
      cardOr(previousCard(*state_, card), lblmoto);
    else if (focused == lblmoto)
      focus(label1);
    else if (focused == label1)
      cardOr(lastCard(*state_), lblmoto);
    else
      focus(lblmoto);
  }
}

void KeyboardPlay::focusCard(std::optional<int> card) {
  if (card) focus(window_.card(*card));
}

void KeyboardPlay::focus(QWidget* control) {
  control->setFocus(Qt::TabFocusReason);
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
  ring_->ring(focused->geometry(), border, std::max(2, scale.pixels(ringBandTwips)), border);
  // Right above the card and its own shadows: the cards above it in the pile
  // still lie over its ring, as they lie over the card.
  ring_->raise();
  if (card == 0) ring_->stackUnder(window_.label1());
  if (card > 0 && card + 1 < cardCount) ring_->stackUnder(window_.bottomShadow(card + 1));
  ring_->show();
}

}  // namespace pamuroko::ui
