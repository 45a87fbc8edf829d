/*
 * Writes the values of the window's controls and remembers which of them changed. A setter does
 * nothing on an equal value; otherwise it stores the new one in s_ and marks the control in
 * changes_. The marks pile up over any number of calls until take hands them out, so a control
 * written past these setters would go unreported.
 */
#include "form1.h"

#include <utility>

namespace pamuroko {

Form1::Form1(LocalClock& clock, RandomSource& random, Canvas& canvas)
    : clock_(&clock), random_(&random), pictokei_(canvas) {}

Form1::Form1(LocalClock& clock, RandomSource& random, Canvas& canvas, Form1State state)
    : clock_(&clock), random_(&random), pictokei_(canvas), s_(std::move(state)) {}

// The marks are copied before they are cleared, so each is handed out once and a second call
// straight after returns an empty set.
Changes Form1::take() {
  Changes taken = changes_;
  changes_ = Changes{};
  return taken;
}

template <typename Value>
void Form1::setCardField(int card, Value Card::*field, const Value& value) {
  Card& c = s_.card(card);
  if (c.*field == value) return;
  c.*field = value;
  changes_.cards.set(cardSlot(card));
}

void Form1::setCaption(int card, const Text& caption) { setCardField(card, &Card::caption, caption); }
void Form1::setBackground(int card, Colour colour) { setCardField(card, &Card::background, colour); }
void Form1::setTextColour(int card, Colour colour) { setCardField(card, &Card::textColour, colour); }
void Form1::setTop(int card, int top) { setCardField(card, &Card::top, top); }
void Form1::setHeight(int card, int height) { setCardField(card, &Card::height, height); }
void Form1::setCardVisible(int card, bool visible) { setCardField(card, &Card::visible, visible); }

namespace {

// Top and visibility are compared as one value, so a shadow that moves while hidden counts as
// changed too.
bool setShadow(Shadow& shadow, int top, bool visible) {
  const Shadow wanted{.top = top, .visible = visible};
  if (shadow == wanted) return false;
  shadow = wanted;
  return true;
}

}  // namespace

void Form1::setBottomShadow(int card, int top, bool visible) {
  if (setShadow(s_.bottomShadow(card), top, visible)) changes_.bottomShadows.set(cardSlot(card));
}

void Form1::setRightShadow(int card, int top, bool visible) {
  if (setShadow(s_.rightShadow(card), top, visible)) changes_.rightShadows.set(cardSlot(card));
}

void Form1::setWarningCaption(const Text& caption) {
  if (s_.lbltyuui.caption == caption) return;
  s_.lbltyuui.caption = caption;
  changes_.warningLabel = true;
}

void Form1::setWarningVisible(bool visible) {
  if (s_.lbltyuui.visible == visible) return;
  s_.lbltyuui.visible = visible;
  changes_.warningLabel = true;
}

void Form1::setTimeCaption(const Text& caption) {
  if (s_.lbltime.caption == caption) return;
  s_.lbltime.caption = caption;
  changes_.timeLabel = true;
}

// One mark serves all the timers, so whoever takes it must read the state to learn which was
// switched.
void Form1::setTimer(bool Form1State::*timer, bool enabled) {
  if (s_.*timer == enabled) return;
  s_.*timer = enabled;
  changes_.timers = true;
}

}  // namespace pamuroko
