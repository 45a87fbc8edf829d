/*
 * Writes the values of the window's controls and reports each write as a Changes of its own. A
 * setter starts from an empty one, lets assign compare and store, and marks its control only if
 * the value differed. No marks are kept between calls, so a handler has to merge the results with
 * |= and return them, or the view would miss a repaint.
 */
#include <utility>

#include "form1.h"

namespace pamuroko {

Form1::Form1(LocalClock& clock, RandomSource& random, Canvas& canvas)
    : clock_(&clock), random_(&random), pictokei_(canvas) {}

Form1::Form1(LocalClock& clock, RandomSource& random, Canvas& canvas, Form1State state)
    : clock_(&clock), random_(&random), pictokei_(canvas), s_(std::move(state)) {}

namespace {

// Writes the value; tells whether that changed anything.
template <typename Value>
bool assign(Value& field, const Value& value) {
  if (field == value) return false;
  field = value;
  return true;
}

}  // namespace

// The member pointer picks the field, so one body serves all the card setters below. The template
// is defined in this file, so code elsewhere goes through those setters.
template <typename Value>
Changes Form1::setCardField(int card, Value Card::*field, const Value& value) {
  Changes changes;
  // The store happens inside this call: assign returns false for an equal value, which leaves the
  // card's bit clear.
  changes.cards.set(cardSlot(card), assign(s_.card(card).*field, value));
  return changes;
}

Changes Form1::setCaption(int card, const Text& caption) { return setCardField(card, &Card::caption, caption); }
Changes Form1::setBackground(int card, Colour colour) { return setCardField(card, &Card::background, colour); }
Changes Form1::setTextColour(int card, Colour colour) { return setCardField(card, &Card::textColour, colour); }
Changes Form1::setTop(int card, int top) { return setCardField(card, &Card::top, top); }
Changes Form1::setHeight(int card, int height) { return setCardField(card, &Card::height, height); }
Changes Form1::setCardVisible(int card, bool visible) { return setCardField(card, &Card::visible, visible); }

Changes Form1::setBottomShadow(int card, int top, bool visible) {
  Changes changes;
  changes.bottomShadows.set(cardSlot(card), assign(s_.bottomShadow(card), Shadow{.top = top, .visible = visible}));
  return changes;
}

Changes Form1::setRightShadow(int card, int top, bool visible) {
  Changes changes;
  changes.rightShadows.set(cardSlot(card), assign(s_.rightShadow(card), Shadow{.top = top, .visible = visible}));
  return changes;
}

Changes Form1::setWarningCaption(const Text& caption) {
  Changes changes;
  changes.warningLabel = assign(s_.lbltyuui.caption, caption);
  return changes;
}

Changes Form1::setWarningVisible(bool visible) {
  Changes changes;
  changes.warningLabel = assign(s_.lbltyuui.visible, visible);
  return changes;
}

Changes Form1::setTimeCaption(const Text& caption) {
  Changes changes;
  changes.timeLabel = assign(s_.lbltime.caption, caption);
  return changes;
}

// Repeating the present setting reports nothing: enabling the warning timer while it already runs
// leaves timers false.
Changes Form1::setTimer(bool Form1State::*timer, bool enabled) {
  Changes changes;
  changes.timers = assign(s_.*timer, enabled);
  return changes;
}

}  // namespace pamuroko
