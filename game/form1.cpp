#include "form1.h"

namespace pamuroko {

namespace {
std::size_t at(int card) { return static_cast<std::size_t>(card); }
}  // namespace

Form1::Form1(LocalClock& clock, RandomSource& random, Canvas& canvas)
    : clock_(clock), random_(random), pictokei_(canvas) {}

Changes Form1::take() {
  Changes taken = changes_;
  changes_ = Changes{};
  return taken;
}

void Form1::setCaption(int card, const Text& caption) {
  Card& c = s_.lbl5[at(card)];
  if (c.caption == caption) return;
  c.caption = caption;
  changes_.cards.set(at(card));
}

void Form1::setBackground(int card, Colour colour) {
  Card& c = s_.lbl5[at(card)];
  if (c.background == colour) return;
  c.background = colour;
  changes_.cards.set(at(card));
}

void Form1::setTextColour(int card, Colour colour) {
  Card& c = s_.lbl5[at(card)];
  if (c.textColour == colour) return;
  c.textColour = colour;
  changes_.cards.set(at(card));
}

void Form1::setTop(int card, int top) {
  Card& c = s_.lbl5[at(card)];
  if (c.top == top) return;
  c.top = top;
  changes_.cards.set(at(card));
}

void Form1::setHeight(int card, int height) {
  Card& c = s_.lbl5[at(card)];
  if (c.height == height) return;
  c.height = height;
  changes_.cards.set(at(card));
}

void Form1::setCardVisible(int card, bool visible) {
  Card& c = s_.lbl5[at(card)];
  if (c.visible == visible) return;
  c.visible = visible;
  changes_.cards.set(at(card));
}

void Form1::setBottomShadow(int card, int top, bool visible) {
  Shadow& shadow = s_.kage1[at(card)];
  if (shadow == Shadow{top, visible}) return;
  shadow = Shadow{top, visible};
  changes_.bottomShadows.set(at(card));
}

void Form1::setRightShadow(int card, int top, bool visible) {
  Shadow& shadow = s_.kage2[at(card)];
  if (shadow == Shadow{top, visible}) return;
  shadow = Shadow{top, visible};
  changes_.rightShadows.set(at(card));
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

void Form1::setTimer(bool Form1State::*timer, bool enabled) {
  if (s_.*timer == enabled) return;
  s_.*timer = enabled;
  changes_.timers = true;
}

}  // namespace pamuroko
