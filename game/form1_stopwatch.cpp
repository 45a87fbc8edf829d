// The game window's stopwatch: its start and stop, its tick, the hands it
// draws into the clock box and the time it shows.
#include "form1.h"
#include "stopwatch.h"

namespace pamuroko {

namespace {

Changes clockBoxDrawn() {
  Changes changes;
  changes.clockBox = true;
  return changes;
}

// Positions one turn apart name the same place on the dial: -1 is 59.
bool samePlace(int a, int b) { return ((a - b) % 60 + 60) % 60 == 0; }

}  // namespace

// The removed-card count starts again with the stopwatch: it stops the
// stopwatch when it reaches 64.
Changes Form1::startStopwatch() {
  s_.kesimaisuu = 0;
  Changes changes = setTimer(&Form1State::timer3Enabled, true);
  s_.kaisi = clock_->now();
  return changes;
}

Changes Form1::stopStopwatch() { return setTimer(&Form1State::timer3Enabled, false); }

Changes Form1::pictokeiPaint() { return paintFace(); }

Changes Form1::paintFace() {
  pictokei_.drawFace();
  s_.secondHandAt.reset();
  s_.minuteHandAt.reset();
  return clockBoxDrawn();
}

Changes Form1::drawsecondhand(double n, int m) {
  return drawHand(n, m, colours::white, 1, hands::secondLength, s_.secondHandAt);
}

Changes Form1::drawminutehand(double n, int m) {
  return drawHand(n, m, colours::red, 2, hands::minuteLength, s_.minuteHandAt);
}

Changes Form1::drawHand(double n, int m, Colour drawn, int width, std::int16_t length, std::optional<int>& drawnAt) {
  // The hand's colour goes through the window's foreground colour and is
  // read back from there.
  s_.foreColour = m == 1 ? drawn : clockface::faceColour;
  pictokei_.setDrawWidth(width);
  pictokei_.line(clockface::centre, calcclockpoint(n, length), s_.foreColour);
  if (m == 1) drawnAt = static_cast<int>(n);
  return clockBoxDrawn();
}

Changes Form1::timer3Tick() {
  const Elapsed elapsed = elapsedOf(clock_->now().seconds - s_.kaisi.seconds);
  s_.keika = elapsedText(elapsed);

  // A hand left where no erase of this tick reaches (a skipped second, a
  // clock jump, the hand of the game before) is erased before anything is
  // drawn, so that the tick draws over it and a tick repeated draws the same.
  const auto eraseStale = [this](std::optional<int> at, int position, Changes (Form1::*draw)(double, int)) {
    if (at && !samePlace(*at, position - 1) && !samePlace(*at, position)) return (this->*draw)(*at, 0);
    return Changes{};
  };

  Changes changes;
  const bool started = clock_->now() != s_.kaisi;
  if (started) changes |= eraseStale(s_.secondHandAt, elapsed.seconds, &Form1::drawsecondhand);
  changes |= eraseStale(s_.minuteHandAt, elapsed.minutes, &Form1::drawminutehand);
  if (started) {
    changes |= drawsecondhand(elapsed.seconds - 1, 0);
    changes |= drawsecondhand(elapsed.seconds, 1);
    changes |= setTimeCaption(s_.keika.substr(3));  // "mm:ss"
  }
  // The hub outline goes over the erase strokes with whatever width is set.
  pictokei_.circle(clockface::centre, clockface::hubRadius, clockface::hubOutline);
  changes |= clockBoxDrawn();
  changes |= drawminutehand(elapsed.minutes - 1, 0);
  changes |= drawminutehand(elapsed.minutes, 1);
  return changes;
}

}  // namespace pamuroko
