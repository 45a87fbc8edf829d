// The stopwatch: its start and stop, its tick, the hands it draws into the
// clock box and the time it shows.
#include "stopwatch.h"

#include <algorithm>

#include "form1.h"

namespace pamuroko {

namespace {

void appendTwoDigits(Text& text, int value) {
  text += static_cast<char16_t>(u'0' + value / 10);
  text += static_cast<char16_t>(u'0' + value % 10);
}

Text clockText(const Elapsed& e) {
  Text text;
  appendTwoDigits(text, e.hours);
  text += u':';
  appendTwoDigits(text, e.minutes);
  text += u':';
  appendTwoDigits(text, e.seconds);
  return text;
}

// Positions one turn apart name the same place on the dial: -1 is 59.
bool samePlace(int a, int b) { return ((a - b) % 60 + 60) % 60 == 0; }

}  // namespace

Elapsed elapsedOf(std::int64_t elapsedSeconds) {
  const std::int64_t e = std::max<std::int64_t>(elapsedSeconds, 0);
  return Elapsed{.hours = static_cast<int>((e / 3600) % 24),
                 .minutes = static_cast<int>((e / 60) % 60),
                 .seconds = static_cast<int>(e % 60)};
}

Text elapsedText(std::int64_t elapsedSeconds) { return clockText(elapsedOf(elapsedSeconds)); }

// The removed-card count starts again with the stopwatch: it stops the
// stopwatch when it reaches 64.
void Form1::startStopwatch() {
  s_.kesimaisuu = 0;
  setTimer(&Form1State::timer3Enabled, true);
  s_.kaisi = clock_->now();
}

void Form1::stopStopwatch() { setTimer(&Form1State::timer3Enabled, false); }

Changes Form1::pictokeiPaint() {
  paintFace();
  return take();
}

void Form1::paintFace() {
  pictokei_.drawFace();
  s_.secondHandAt.reset();
  s_.minuteHandAt.reset();
  changes_.clockBox = true;
}

void Form1::drawsecondhand(double n, int m) { drawHand(n, m, colours::white, 1, hands::secondLength, s_.secondHandAt); }

void Form1::drawminutehand(double n, int m) { drawHand(n, m, colours::red, 2, hands::minuteLength, s_.minuteHandAt); }

void Form1::drawHand(double n, int m, Colour drawn, int width, std::int16_t length, std::optional<int>& drawnAt) {
  // The hand's colour goes through the window's foreground colour and is
  // read back from there.
  s_.foreColour = m == 1 ? drawn : clockface::faceColour;
  pictokei_.setDrawWidth(width);
  pictokei_.line(clockface::centre, calcclockpoint(n, length), s_.foreColour);
  if (m == 1) drawnAt = static_cast<int>(n);
  changes_.clockBox = true;
}

Changes Form1::timer3Tick() {
  const Elapsed elapsed = elapsedOf(clock_->now().seconds - s_.kaisi.seconds);
  s_.keika = clockText(elapsed);

  // A hand left where no erase of this tick reaches (a skipped second, a
  // clock jump, the hand of the game before) is erased first.
  const auto eraseStale = [this](std::optional<int> at, int position, void (Form1::*draw)(double, int)) {
    if (at && !samePlace(*at, position - 1) && !samePlace(*at, position)) (this->*draw)(*at, 0);
  };

  if (clock_->now() != s_.kaisi) {
    eraseStale(s_.secondHandAt, elapsed.seconds, &Form1::drawsecondhand);
    drawsecondhand(elapsed.seconds - 1, 0);
    drawsecondhand(elapsed.seconds, 1);
    setTimeCaption(s_.keika.substr(3));  // "mm:ss"
  }
  // The hub outline goes over the erase strokes with whatever width is set.
  pictokei_.circle(clockface::centre, clockface::hubRadius, clockface::hubOutline);
  changes_.clockBox = true;
  eraseStale(s_.minuteHandAt, elapsed.minutes, &Form1::drawminutehand);
  drawminutehand(elapsed.minutes - 1, 0);
  drawminutehand(elapsed.minutes, 1);
  return take();
}

}  // namespace pamuroko
