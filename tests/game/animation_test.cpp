/*
 * Steps two of the game's timers by hand and checks the state after their ticks: timer1, which
 * lifts a chosen pair off the table, and timer2, which blinks the warning. The flight tests write
 * the pair and the running timer straight into the state, while the blink tests start from a
 * refused press. Most ticks are direct calls, so no time passes between them; the last test runs
 * the timers through a driver in steps of 100 ms.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace pamuroko::testing {
namespace {

class Flight : public ::testing::Test, protected GameFixture {
 protected:
  // A pair made of cards 57 and 58 starting at the given tops.
  void flyFrom(int firstTop, int secondTop) {
    // The pair and the timer are set without any presses. Visibility is left alone, so a second
    // flight in the same test must first show the cards again.
    arrange([&](Form1State& s) {
      s.ichimaime = 57;
      s.nimaime = 58;
      s.lbl5[57].top = firstTop;
      s.lbl5[58].top = secondTop;
      s.lbl5[57].background = s.lbl5[58].background = colours::black;
      s.timer1Enabled = true;
    });
  }
  // Counts the ticks until timer1 stops. The limit of 20 ends the loop if the timer never does;
  // the longest flight in the table takes 7.
  int ticksUntilHidden() {
    int ticks = 0;
    while (state().timer1Enabled && ticks < 20) {
      form1.timer1Tick();
      ++ticks;
      const bool gone = !card(57).visible;
      EXPECT_EQ(gone, !card(58).visible) << "both vanish in the same tick";
      EXPECT_EQ(gone, !state().timer1Enabled) << "the tick that hides them stops the timer";
    }
    return ticks;
  }
};

struct FlightCase {
  int firstTop, secondTop, ticks;
};

TEST_F(Flight, LastsAsLongAsItsSlowerCardNeeds) {
  // A tick lifts both cards by 1000, and a card is gone at a top of -750 or less. From 1250 two
  // ticks reach exactly -750, but from 1251 they reach -749, so a third is needed. From 5445 six
  // ticks reach -555 and the seventh -1555.
  const FlightCase cases[] = {
      {315, 5445, 7}, {5445, 315, 7}, {315, 315, 2},  {5445, 5445, 7}, {250, 250, 1},
      {251, 250, 2},  {1250, 250, 2}, {1251, 250, 3}, {945, 4695, 6},
  };
  for (const FlightCase& c : cases) {
    flyFrom(c.firstTop, c.secondTop);
    // The case before left both cards hidden.
    arrange([](Form1State& s) { s.lbl5[57].visible = s.lbl5[58].visible = true; });
    EXPECT_EQ(ticksUntilHidden(), c.ticks) << c.firstTop << ", " << c.secondTop;
    // Neither card stops early: from 315 and 5445, seven ticks give -6685 and -1555.
    EXPECT_EQ(card(57).top, c.firstTop - 1000 * c.ticks);
    EXPECT_EQ(card(58).top, c.secondTop - 1000 * c.ticks);
  }
}

TEST_F(Flight, FirstCardKeepsMovingUntilTheOtherArrives) {
  flyFrom(315, 5445);
  Changes moved;
  moved.cards.set(57);
  moved.cards.set(58);
  EXPECT_EQ(form1.timer1Tick(), moved);
  form1.timer1Tick();
  // 315 - 2000 is well past -750, yet the card stays visible because card 58 is only at 3445.
  EXPECT_EQ(card(57).top, -1685);
  EXPECT_TRUE(card(57).visible);
  EXPECT_TRUE(state().timer1Enabled);
  for (int tick = 3; tick <= 6; ++tick) form1.timer1Tick();
  // 5445 - 6000 is still above -750, so the pair needs one more tick.
  EXPECT_EQ(card(58).top, -555);
  EXPECT_TRUE(card(58).visible);
  const Changes changes = form1.timer1Tick();
  EXPECT_FALSE(card(57).visible);
  EXPECT_FALSE(card(58).visible);
  EXPECT_FALSE(state().timer1Enabled);
  Changes expected;
  expected.cards.set(57);
  expected.cards.set(58);
  // The timer flag is reported on the last tick alone, as that is where timer1 goes off.
  expected.timers = true;
  EXPECT_EQ(changes, expected);
  // Gone cards keep their black and their last top.
  EXPECT_EQ(card(57).background, colours::black);
  EXPECT_EQ(card(57).top, -6685);
}

// The limit itself counts: 250 - 1000 is exactly -750, and one tick is enough.
TEST_F(Flight, TopOfMinusTheCardHeightCountsAsGone) {
  flyFrom(250, 250);
  form1.timer1Tick();
  EXPECT_EQ(card(57).top, -750);
  EXPECT_FALSE(card(57).visible);
  EXPECT_FALSE(state().timer1Enabled);
}

class Blink : public ::testing::Test, protected GameFixture {
 protected:
  void SetUp() override { startInTableOrder(); }
  // Relies on card 7 being refused in the deal from SetUp; a card that could be chosen would raise
  // no warning.
  void warn() { form1.lbl5MouseDown(7, buttons::left); }
};

TEST_F(Blink, NineTicksShowTheWarningFourTimesAndEndHidden) {
  struct TickRow {
    bool shown;
    int tenmetu;
    bool running;
  };
  // tenmetu counts the ticks, and the label shows on odd counts. The ninth tick breaks the
  // pattern: it hides the label, puts the count back to 0 and stops the timer.
  const TickRow rows[] = {
      {true, 1, true},  {false, 2, true}, {true, 3, true},  {false, 4, true},  {true, 5, true},
      {false, 6, true}, {true, 7, true},  {false, 8, true}, {false, 0, false},
  };
  warn();
  EXPECT_EQ(state().lbltyuui.caption, u"そのカードはえらべません");
  EXPECT_FALSE(state().lbltyuui.visible);  // first shown one interval after the press
  EXPECT_TRUE(state().timer2Enabled);
  int tick = 0;
  for (const TickRow& row : rows) {
    ++tick;
    const Changes changes = form1.timer2Tick();
    EXPECT_TRUE(changes.warningLabel) << "tick " << tick;
    EXPECT_EQ(changes.timers, !row.running) << "tick " << tick;
    EXPECT_TRUE(changes.cards.none());
    EXPECT_EQ(state().lbltyuui.visible, row.shown) << "tick " << tick;
    EXPECT_EQ(state().tenmetu, row.tenmetu) << "tick " << tick;
    EXPECT_EQ(state().timer2Enabled, row.running) << "tick " << tick;
  }
}

TEST_F(Blink, SecondWarningDoesNotRestartTheBlink) {
  warn();
  form1.timer2Tick();
  form1.timer2Tick();
  warn();  // 0.5 s after the first
  EXPECT_EQ(state().tenmetu, 2);
  form1.timer2Tick();
  form1.timer2Tick();
  warn();  // and again
  EXPECT_EQ(state().tenmetu, 4);
  // Four ticks have run, so the blink must end on the ninth tick counted from the first press.
  for (int tick = 5; tick <= 9; ++tick) {
    EXPECT_TRUE(state().timer2Enabled) << tick;
    form1.timer2Tick();
  }
  EXPECT_FALSE(state().timer2Enabled);
  EXPECT_FALSE(state().lbltyuui.visible);
  EXPECT_EQ(state().tenmetu, 0);
}

// With the count back at 0 and the timer off, a press starts over, and the first tick shows the
// label again.
TEST_F(Blink, WarningAfterTheEndStartsANewBlink) {
  warn();
  for (int tick = 1; tick <= 9; ++tick) form1.timer2Tick();
  warn();
  EXPECT_TRUE(state().timer2Enabled);
  form1.timer2Tick();
  EXPECT_TRUE(state().lbltyuui.visible);
  EXPECT_EQ(state().tenmetu, 1);
}

TEST_F(Blink, ThreePressesHalfASecondApartMakeOneBlink) {
  TimerDriver driver(form1, clock);
  int shows = 0;
  bool wasShown = false;
  for (int ms = 0; ms < 4000; ms += 100) {
    if (ms == 0 || ms == 500 || ms == 1000) warn();
    driver.run(100);
    // Counts changes from hidden to shown, so a label that stays up over several samples counts
    // once.
    if (state().lbltyuui.visible && !wasShown) ++shows;
    wasShown = state().lbltyuui.visible;
    // The end is measured from the first press; the presses at 500 and 1000 ms must not push it
    // back.
    if (driver.nowMs() >= 2700) {
      EXPECT_FALSE(state().lbltyuui.visible) << driver.nowMs();
    }
  }
  EXPECT_EQ(shows, 4);
  EXPECT_FALSE(state().timer2Enabled);
}

}  // namespace
}  // namespace pamuroko::testing
