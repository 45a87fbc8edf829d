#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "app.h"
#include "game_fixture.h"
#include "stopwatch.h"

namespace pamuroko::testing {
namespace {

// Finds a pair the player can take now: the highest takeable card on the
// board and another takeable card with its answer.
std::optional<std::pair<int, int>> pairToTake(const Form1State& s) {
  const auto open = [&](int i) { return s.lbl5[at(i)].visible && takeable(s.flags, i); };
  for (int a = 63; a >= 0; --a) {
    if (!open(a)) continue;
    for (int b = 63; b >= 0; --b)
      if (b != a && open(b) && answerOf(s.lbl5[at(b)].caption) == answerOf(s.lbl5[at(a)].caption))
        return std::pair{a, b};
  }
  return std::nullopt;
}

TEST(WholeGame, ThirtyTwoPairsClearTheBoardAndStopTheStopwatch) {
  FakeClock clock;
  ScriptedRandom random;
  RecordingCanvas canvas;
  App app(clock, random, canvas);
  Form1& form1 = app.form1();
  const Form1State& s = form1.state();
  TimerDriver driver(form1, clock);

  random.scriptDeal(neighbourPairsDeal());
  app.mnugameClick();
  form1.pictokeiPaint();  // the window comes up
  const std::int64_t start = s.kaisi.seconds;
  Text frozen;

  for (int pair = 1; pair <= 32; ++pair) {
    driver.run(1500);  // the player looks for the next pair
    const auto found = pairToTake(s);
    ASSERT_TRUE(found) << "no pair before pair " << pair;
    const auto [a, b] = *found;
    form1.lbl5MouseDown(a, buttons::left);
    ASSERT_EQ(s.joutai, Joutai::waitingForSecond) << "pair " << pair;
    form1.lbl5MouseDown(b, buttons::left);
    ASSERT_EQ(s.kesimaisuu, 2 * pair);
    EXPECT_EQ(s.timer3Enabled, pair < 32) << "pair " << pair;
    if (pair == 32) {
      // The label keeps the time of the last tick, at most 200 ms before the stop.
      frozen = s.lbltime.caption;
      const std::int64_t elapsed = clock.now().seconds - start;
      EXPECT_TRUE(frozen == elapsedText(elapsed).substr(3) || frozen == elapsedText(elapsed - 1).substr(3))
          << elapsed << " s, label " << ::testing::PrintToString(frozen);
      EXPECT_GT(elapsed, 48);
    }
    ASSERT_TRUE(driver.runUntil([&] { return !s.timer1Enabled; }, 3000)) << "pair " << pair;
    EXPECT_FALSE(s.lbl5[at(a)].visible);
    EXPECT_FALSE(s.lbl5[at(b)].visible);
  }

  for (int i = 0; i < 64; ++i) {
    EXPECT_FALSE(s.lbl5[at(i)].visible) << i;
    EXPECT_FALSE(s.kage1[at(i)].visible) << i;
    EXPECT_FALSE(s.kage2[at(i)].visible) << i;
  }
  canvas.commands.clear();
  driver.run(10'000);
  EXPECT_EQ(s.lbltime.caption, frozen);
  EXPECT_TRUE(canvas.commands.empty());
  EXPECT_EQ(s.kesimaisuu, 64);
  EXPECT_FALSE(s.timer3Enabled);
}

}  // namespace
}  // namespace pamuroko::testing
