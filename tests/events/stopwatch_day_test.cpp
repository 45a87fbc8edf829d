#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app.h"
#include "clock_face.h"
#include "fakes.h"
#include "stopwatch.h"

namespace pamuroko::events {
namespace {

using testing::FakeClock;
using testing::RecordingCanvas;
using testing::ScriptedRandom;

constexpr std::int64_t hour = 3600;
constexpr std::int64_t day = 24 * hour;

std::string hex(Colour c) {
  char text[9];
  std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(c));
  return text;
}

std::string handLine(double n, std::int16_t length, Colour colour) {
  const Point p = calcclockpoint(n, length);
  return "line (900,900) (" + std::to_string(p.x) + "," + std::to_string(p.y) + ") " + hex(colour);
}

// Each hand's stroke at every position from -1 to 59, drawn and erased.
struct HandStrokes {
  HandStrokes() {
    for (std::size_t i = 0; i <= 60; ++i) {
      const int n = static_cast<int>(i) - 1;
      secondErase[i] = handLine(n, hands::secondLength, clockface::faceColour);
      secondDraw[i] = handLine(n, hands::secondLength, colours::white);
      minuteErase[i] = handLine(n, hands::minuteLength, clockface::faceColour);
      minuteDraw[i] = handLine(n, hands::minuteLength, colours::red);
    }
  }
  std::array<std::string, 61> secondErase, secondDraw, minuteErase, minuteDraw;
};

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

Text twoDigits(std::int64_t v) {
  return Text{static_cast<char16_t>(u'0' + v / 10), static_cast<char16_t>(u'0' + v % 10)};
}

// What the face shows: the last colour drawn along each line from the
// centre, by its far end. A repaint of the face wipes it.
class Dial {
 public:
  void replay(const std::vector<std::string>& commands) {
    static const std::string face = "circle (900,900) r800 ";
    static const std::string line = "line (900,900) (";
    for (const std::string& c : commands) {
      if (c.compare(0, face.size(), face) == 0) {
        lines_.clear();
        showing_.clear();
      }
      if (c.compare(0, line.size(), line) != 0) continue;
      int x = 0, y = 0;
      unsigned colour = 0;
      const char* p = c.data() + line.size();
      const char* end = c.data() + c.size();
      p = std::from_chars(p, end, x).ptr + 1;
      p = std::from_chars(p, end, y).ptr + 4;
      std::from_chars(p, end, colour, 16);
      auto [at, fresh] = lines_.try_emplace({x, y}, colour);
      if (!fresh) {
        --showing_[at->second];
        at->second = colour;
      }
      ++showing_[colour];
    }
  }
  // Whether exactly one line shows in the colour, the one to the far end.
  bool onlyLineIn(Colour colour, Point end) const {
    const auto count = showing_.find(colour);
    const auto line = lines_.find({end.x, end.y});
    return count != showing_.end() && count->second == 1 && line != lines_.end() && line->second == colour;
  }

 private:
  std::map<std::pair<int, int>, unsigned> lines_;
  std::map<unsigned, int> showing_;  // how many lines show each colour
};

// Whole seconds of a time in milliseconds, also before the start.
std::int64_t secondsOf(std::int64_t ms) { return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000); }

class StopwatchDay : public ::testing::Test {
 protected:
  void SetUp() override {
    clock.set(20'000 * day + day - 90);  // a minute and a half before midnight
    start = clock.now().seconds;
    app.mnugameClick();
    app.form1().pictokeiPaint();
    dial.replay(canvas.commands);
    canvas.commands.clear();
  }

  // One tick at the given fake time in milliseconds since the start.
  void tickAt(std::int64_t ms) {
    clock.set(start + secondsOf(ms));
    app.form1().timer3Tick();
    dial.replay(canvas.commands);
  }

  // The label, the hidden hours and the hands after a tick elapsed seconds in.
  void expectShows(std::int64_t elapsed) {
    const Form1State& s = app.form1().state();
    const std::int64_t minutes = (elapsed / 60) % 60;
    const std::int64_t seconds = elapsed % 60;
    ASSERT_EQ(s.keika, twoDigits((elapsed / hour) % 24) + u":" + twoDigits(minutes) + u":" + twoDigits(seconds));
    ASSERT_EQ(s.lbltime.caption, twoDigits(minutes) + u":" + twoDigits(seconds));
    ASSERT_TRUE(dial.onlyLineIn(colours::white, calcclockpoint(static_cast<double>(seconds), hands::secondLength)))
        << "second hand";
    ASSERT_TRUE(dial.onlyLineIn(colours::red, calcclockpoint(static_cast<double>(minutes), hands::minuteLength)))
        << "minute hand";
    ASSERT_EQ(s.foreColour, colours::red);
  }

  FakeClock clock;
  ScriptedRandom random;
  RecordingCanvas canvas;
  App app{clock, random, canvas};
  Dial dial;
  std::int64_t start = 0;
};

// Every 200 ms for 25 hours: each tick draws exactly the erase and draw
// strokes one position back and at the current one, so every minute and
// hour wrap, and the day wrap of the hidden hours, passes under the check.
TEST_F(StopwatchDay, EveryTickFor25HoursShowsTheTimeSinceTheStart) {
  const HandStrokes strokes;
  const auto at = [](int n) {
    const int slot = n + 1;  // positions -1 to 59 at 0 to 60
    return static_cast<std::size_t>(slot);
  };
  for (std::int64_t ms = 200; ms <= 25 * hour * 1000; ms += 200) {
    canvas.commands.clear();
    tickAt(ms);
    const std::int64_t elapsed = ms / 1000;
    const int s = static_cast<int>(elapsed % 60);
    const int m = static_cast<int>((elapsed / 60) % 60);
    std::vector<std::string_view> expected;
    if (elapsed > 0) expected = {"width 1", strokes.secondErase[at(s - 1)], "width 1", strokes.secondDraw[at(s)]};
    expected.insert(expected.end(), {"circle (900,900) r25 0x00FF00", "width 2", strokes.minuteErase[at(m - 1)],
                                     "width 2", strokes.minuteDraw[at(m)]});
    ASSERT_TRUE(std::equal(canvas.commands.begin(), canvas.commands.end(), expected.begin(), expected.end()))
        << "at " << ms << " ms:\n"
        << joined(canvas.commands);
    if (elapsed == 0) {
      ASSERT_TRUE(app.form1().state().lbltime.caption.empty());
      continue;
    }
    ASSERT_NO_FATAL_FAILURE(expectShows(elapsed)) << "at " << ms << " ms";
  }
  EXPECT_EQ(app.form1().state().lbltime.caption, u"00:00");
  EXPECT_EQ(app.form1().state().keika, u"01:00:00");
}

// Ticks late and early, whole seconds and minutes without a tick, the clock
// set back, and repaints between them: after every tick the face shows one
// second hand and one minute hand, where the time since the start puts them;
// a clock set back below the start reads as zero.
TEST_F(StopwatchDay, TicksInVariedStepsLeaveOneHandOfEachWhereTheTimeIs) {
  static constexpr std::array<std::int64_t, 16> steps{200,  200,  200, 200,    150,    250,   999,   1000,
                                                      1001, 1800, 7,   59'000, 61'000, -1000, -7000, -61'000};
  std::mt19937_64 steps25(25);
  std::int64_t ms = 0;
  while (ms <= 25 * hour * 1000) {
    ms += steps[steps25() % steps.size()];
    if (steps25() % 2000 == 0) ms += hour * 1000 - 200;  // an hour with no tick at all
    if (steps25() % 3000 == 0) ms = -ms;                 // back to before the start
    if (steps25() % 500 == 0) {
      app.form1().pictokeiPaint();
      dial.replay(canvas.commands);
    }
    canvas.commands.clear();
    tickAt(ms);
    if (secondsOf(ms) == 0) continue;  // the start second leaves the second hand and the label
    ASSERT_NO_FATAL_FAILURE(expectShows(std::max<std::int64_t>(secondsOf(ms), 0))) << "at " << ms << " ms";
  }
}

}  // namespace
}  // namespace pamuroko::events
