/*
 * Checks the stopwatch by comparing the exact drawing commands of a tick, together with the label,
 * the elapsed text and the reported changes. The tests set a fake clock relative to the start of
 * the game, call timer3Tick and read what the recording canvas received. Small builders compose
 * the expected commands: a usual tick erases each hand one step back and draws it anew, with the
 * hub between the two hands. Because the stopwatch remembers where it last drew the hands, an
 * earlier tick often has to set that memory before the tick under examination.
 */
#include "stopwatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"

namespace pamuroko::testing {
namespace {

using Commands = std::vector<std::string>;

TEST(ElapsedText, WritesHoursMinutesAndSecondsOfTheDay) {
  struct Case {
    std::int64_t seconds;
    const char16_t* text;
  };
  // Hours wrap after a day and a negative time counts as zero: 90061 is 86400 + 3661, which leaves
  // 01:01:01.
  const Case cases[] = {
      {0, u"00:00:00"},     {1, u"00:00:01"},    {59, u"00:00:59"},    {60, u"00:01:00"},
      {3599, u"00:59:59"},  {3600, u"01:00:00"}, {86399, u"23:59:59"}, {86400, u"00:00:00"},
      {90061, u"01:01:01"}, {-1, u"00:00:00"},   {-3600, u"00:00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(elapsedText(c.seconds), c.text) << c.seconds;
}

std::string written(Point p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

// n counts steps of six degrees from the top, so n = 0 at length 735 ends at (900, 900 - 735) =
// (900,165). Erasing means drawing the same line in the face colour.
Commands secondHand(int n, bool drawn) {
  return {"width 1", "line (900,900) " + written(calcclockpoint(n, 735)) + (drawn ? " 0xFFFFFF" : " 0x808080")};
}
// 0x0000FF is red here, as the lowest byte holds the red part.
Commands minuteHand(int n, bool drawn) {
  return {"width 2", "line (900,900) " + written(calcclockpoint(n, 620)) + (drawn ? " 0x0000FF" : " 0x808080")};
}
Commands operator+(Commands a, const Commands& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
const Commands hub{"circle (900,900) r25 0x00FF00"};

// The commands of a tick at second s and minute m, as the stopwatch draws them.
Commands plainTick(int s, int m) {
  // At s = 0 the erased hand is number -1, which must land on position 59. The order of the parts
  // is the order of drawing.
  return secondHand(s - 1, false) + secondHand(s, true) + hub + minuteHand(m - 1, false) + minuteHand(m, true);
}

class Stopwatch : public ::testing::Test, protected GameFixture {
 protected:
  void SetUp() override {
    startInTableOrder();
    start = state().kaisi.seconds;
    // Drops whatever was drawn while the game started, so a test sees only its own commands.
    canvas.commands.clear();
  }
  // Ticks with the clock `elapsed` seconds after the start and returns what it drew.
  Commands tickAt(std::int64_t elapsed) {
    canvas.commands.clear();
    clock.set(start + elapsed);
    lastChanges = form1.timer3Tick();
    return canvas.commands;
  }
  std::int64_t start = 0;
  Changes lastChanges;
};

TEST_F(Stopwatch, NormalTickErasesOneStepBackAndDrawsBothHands) {
  tickAt(4);
  EXPECT_EQ(tickAt(5), (Commands{
                           "width 1",
                           "line (900,900) (1199,229) 0x808080",
                           "width 1",
                           "line (900,900) (1268,263) 0xFFFFFF",
                           "circle (900,900) r25 0x00FF00",
                           "width 2",
                           "line (900,900) (835,283) 0x808080",
                           "width 2",
                           "line (900,900) (900,280) 0x0000FF",
                       }));
  EXPECT_EQ(state().lbltime.caption, u"00:05");
  EXPECT_EQ(state().keika, u"00:00:05");
  EXPECT_EQ(state().foreColour, colours::red);  // the minute hand is drawn last
  Changes expected;
  expected.clockBox = true;
  expected.timeLabel = true;
  EXPECT_EQ(lastChanges, expected);
}

TEST_F(Stopwatch, TicksWithinOneSecondRepeatTheSameCommandsAndLeaveTheLabel) {
  tickAt(5);
  EXPECT_EQ(tickAt(5), plainTick(5, 0));
  // The caption stays 00:05, so timeLabel is not reported although the face is drawn again.
  Changes expected;
  expected.clockBox = true;
  EXPECT_EQ(lastChanges, expected);
}

TEST_F(Stopwatch, FirstSecondDrawsNoSecondHandAndNoLabel) {
  const Commands drawn = tickAt(0);
  EXPECT_EQ(drawn, (Commands{
                       "circle (900,900) r25 0x00FF00",
                       "width 2",
                       "line (900,900) (835,283) 0x808080",
                       "width 2",
                       "line (900,900) (900,280) 0x0000FF",
                   }));
  EXPECT_EQ(state().lbltime.caption, u"");
  Changes expected;
  expected.clockBox = true;
  EXPECT_EQ(lastChanges, expected);
  // The hub takes whatever width the last drawing left: 2 after a tick.
  EXPECT_EQ(form1.pictokei().drawWidth(), 2);
  EXPECT_EQ(tickAt(0), drawn);
  EXPECT_EQ(tickAt(1), plainTick(1, 0));
  EXPECT_EQ(state().lbltime.caption, u"00:01");
}

TEST_F(Stopwatch, FullMinuteErasesTheSecondHandAtFiftyNine) {
  tickAt(59);
  EXPECT_EQ(tickAt(60), (Commands{
                            "width 1",
                            "line (900,900) (823,169) 0x808080",
                            "width 1",
                            "line (900,900) (900,165) 0xFFFFFF",
                            "circle (900,900) r25 0x00FF00",
                            "width 2",
                            "line (900,900) (900,280) 0x808080",
                            "width 2",
                            "line (900,900) (965,283) 0x0000FF",
                        }));
  EXPECT_EQ(state().lbltime.caption, u"01:00");
}

TEST_F(Stopwatch, AfterFiftyNineMinutesFiftyNineBothHandsStartAgain) {
  tickAt(3599);
  EXPECT_EQ(state().lbltime.caption, u"59:59");
  EXPECT_EQ(tickAt(3600), (Commands{
                              "width 1",
                              "line (900,900) (823,169) 0x808080",
                              "width 1",
                              "line (900,900) (900,165) 0xFFFFFF",
                              "circle (900,900) r25 0x00FF00",
                              "width 2",
                              "line (900,900) (835,283) 0x808080",
                              "width 2",
                              "line (900,900) (900,280) 0x0000FF",
                          }));
  EXPECT_EQ(state().lbltime.caption, u"00:00");
  // The label wraps after an hour, but keika keeps the hours.
  EXPECT_EQ(state().keika, u"01:00:00");
}

TEST_F(Stopwatch, LabelAndHandsAcrossTheWraps) {
  struct Case {
    std::int64_t elapsed;
    const char16_t* label;
    int s, m;
  };
  const Case cases[] = {
      {1, u"00:01", 1, 0},       {59, u"00:59", 59, 0},    {60, u"01:00", 0, 1},    {61, u"01:01", 1, 1},
      {754, u"12:34", 34, 12},   {3599, u"59:59", 59, 59}, {3600, u"00:00", 0, 0},  {3601, u"00:01", 1, 0},
      {86399, u"59:59", 59, 59}, {86400, u"00:00", 0, 0},  {90000, u"00:00", 0, 0},
  };
  for (const Case& c : cases) {
    // Ticking one second earlier first puts the hands where a usual tick expects them; without it
    // the jump from the previous case would add extra erasing to the commands compared.
    tickAt(c.elapsed - 1);
    EXPECT_EQ(tickAt(c.elapsed), plainTick(c.s, c.m)) << c.elapsed;
    EXPECT_EQ(state().lbltime.caption, c.label) << c.elapsed;
  }
}

TEST_F(Stopwatch, HandColourGoesThroughTheWindowsForegroundColour) {
  form1.drawsecondhand(5, 1);
  EXPECT_EQ(state().foreColour, colours::white);
  form1.drawsecondhand(5, 0);
  EXPECT_EQ(state().foreColour, clockface::faceColour);
  form1.drawminutehand(5, 1);
  EXPECT_EQ(state().foreColour, colours::red);
  form1.drawminutehand(5, 2);  // anything but 1 erases
  EXPECT_EQ(state().foreColour, clockface::faceColour);
  EXPECT_EQ(canvas.commands, secondHand(5, true) + secondHand(5, false) + minuteHand(5, true) + minuteHand(5, false));
}

TEST_F(Stopwatch, SecondChangingBetweenTheTwoReadingsDrawsTheSecondHandAtZero) {
  canvas.commands.clear();
  // A tick reads the clock twice. One reading gives zero elapsed seconds, which places the hands
  // and the label at 0; the other is a second later, which is enough for the second hand to be
  // drawn, unlike in tickAt(0).
  clock.readNext(start);
  clock.readNext(start + 1);
  form1.timer3Tick();
  EXPECT_EQ(canvas.commands, plainTick(0, 0));
  EXPECT_EQ(state().lbltime.caption, u"00:00");
}

TEST_F(Stopwatch, ClockSetBackShowsZeroUntilItPassesTheStartAgain) {
  tickAt(10);
  // The hand last stood at 10, neither at the new position 0 nor one step behind it, so it is
  // erased there first. On the next tick it already stands at 0 and no extra erase comes.
  EXPECT_EQ(tickAt(-5), secondHand(10, false) + plainTick(0, 0));
  EXPECT_EQ(state().lbltime.caption, u"00:00");
  EXPECT_EQ(state().keika, u"00:00:00");
  EXPECT_EQ(tickAt(-1), plainTick(0, 0));
  EXPECT_EQ(state().lbltime.caption, u"00:00");
  tickAt(0);
  EXPECT_EQ(state().lbltime.caption, u"00:00");
  EXPECT_EQ(tickAt(1), plainTick(1, 0));
  EXPECT_EQ(state().lbltime.caption, u"00:01");
}

TEST_F(Stopwatch, SkippedSecondsEraseTheSecondHandWhereItWasLastDrawn) {
  tickAt(5);
  // The usual tick erases position 8, where no hand was drawn, so the one left at 5 needs its own
  // erase beforehand.
  EXPECT_EQ(tickAt(9), secondHand(5, false) + plainTick(9, 0));
  EXPECT_EQ(tickAt(10), plainTick(10, 0));
}

TEST_F(Stopwatch, SkippedMinutesEraseTheMinuteHandWhereItWasLastDrawn) {
  tickAt(65);
  // Both times fall on second 5, so only the minute hand jumps, from 1 to 3, and its extra erase
  // comes before all the other commands.
  EXPECT_EQ(tickAt(185), minuteHand(1, false) + plainTick(5, 3));
  EXPECT_EQ(tickAt(186), plainTick(6, 3));
}

TEST_F(Stopwatch, RepaintForgetsWhereTheHandsWere) {
  tickAt(65);
  form1.pictokeiPaint();
  // 250 seconds is 4:10. With the old positions still remembered, erases at second 5 and minute 1
  // would come first.
  EXPECT_EQ(tickAt(250), plainTick(10, 4));
}

}  // namespace
}  // namespace pamuroko::testing
