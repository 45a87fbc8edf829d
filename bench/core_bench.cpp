// The core's handlers, timed one event at a time with a clock, a random
// source and a canvas that cost nothing, and the program's stopwatch tick.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "app.h"
#include "fakes.h"
#include "form1.h"
#include "null_canvas.h"
#include "program.h"
#include "scene.h"
#include "system_sources.h"

namespace pamuroko::bench {
namespace {

using testing::FakeClock;
using testing::SeededRandom;

// A game window just after the start of a game.
struct StartedGame {
  FakeClock clock;
  SeededRandom random;
  NullCanvas canvas;
  Form1 form1{clock, random, canvas};

  StartedGame() {
    form1.form1Load();
    form1.form1Activate();
  }

  const Form1State& state() const { return form1.state(); }

  // Two takeable cards with the same answer, dealing again until a board
  // has them.
  std::pair<int, int> takeablePair() {
    for (;;) {
      for (int a = 0; a < cardCount; ++a)
        for (int b = a + 1; b < cardCount; ++b)
          if (takeable(state().flags, a) && takeable(state().flags, b) &&
              answerOf(card(a).caption) == answerOf(card(b).caption))
            return {a, b};
      clock.advance(1);
      form1.form1Activate();
    }
  }

  const Card& card(int i) const { return state().card(i); }

  // Times an event that changes the window on windows built from `before`,
  // a batch at a time, so that building them stays outside the measured
  // time; "per event" is the time of one.
  template <typename Event>
  void timeOnFreshWindows(benchmark::State& bs, const Form1State& before, Event event) {
    constexpr int batch = 64;
    std::vector<Form1> windows;
    for (auto _ : bs) {
      bs.PauseTiming();
      windows.assign(batch, Form1(clock, random, canvas, before));
      bs.ResumeTiming();
      for (Form1& window : windows) benchmark::DoNotOptimize(event(window));
    }
    bs.counters["per event"] = benchmark::Counter(static_cast<double>(bs.iterations()) * batch,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (!windows.empty()) form1 = windows.back();
  }
};

// The first card that matches the test, on the board as dealt.
template <typename Test>
int firstCard(const Flags& flags, Test test) {
  for (int i = 0; i < cardCount; ++i)
    if (test(flags, i)) return i;
  return -1;
}

void pressFirstCard(benchmark::State& bs) {
  StartedGame game;
  const int card = firstCard(game.state().flags, takeable);
  const Form1State before = game.state();
  if (game.form1.lbl5MouseDown(card, buttons::left).cards.none()) bs.SkipWithError("the card was not taken");
  game.timeOnFreshWindows(bs, before, [card](Form1& w) { return w.lbl5MouseDown(card, buttons::left); });
  if (game.state().joutai != Joutai::waitingForSecond) bs.SkipWithError("the last press took no card");
}
BENCHMARK(pressFirstCard);

void pressSecondCardCompletingPair(benchmark::State& bs) {
  StartedGame game;
  const auto [first, second] = game.takeablePair();
  game.form1.lbl5MouseDown(first, buttons::left);
  const Form1State before = game.state();
  if (!game.form1.lbl5MouseDown(second, buttons::left).timers) bs.SkipWithError("the pair was not taken");
  game.timeOnFreshWindows(bs, before, [card = second](Form1& w) { return w.lbl5MouseDown(card, buttons::left); });
  if (game.state().kesimaisuu != before.kesimaisuu + 2) bs.SkipWithError("the last press took no pair");
}
BENCHMARK(pressSecondCardCompletingPair);

void pressRefusedCoveredCard(benchmark::State& bs) {
  StartedGame game;
  const int card =
      firstCard(game.state().flags, [](const Flags& f, int i) { return covered(f, i) && !blockedOnBothSides(f, i); });
  for (auto _ : bs) benchmark::DoNotOptimize(game.form1.lbl5MouseDown(card, buttons::left));
}
BENCHMARK(pressRefusedCoveredCard);

void pressRefusedBlockedCardWithWarning(benchmark::State& bs) {
  StartedGame game;
  const int card = firstCard(game.state().flags, blockedOnBothSides);
  const Form1State before = game.state();
  if (!game.form1.lbl5MouseDown(card, buttons::left).warningLabel) bs.SkipWithError("no warning");
  game.timeOnFreshWindows(bs, before, [card](Form1& w) { return w.lbl5MouseDown(card, buttons::left); });
}
BENCHMARK(pressRefusedBlockedCardWithWarning);

void startSequence(benchmark::State& bs) {
  StartedGame game;
  for (auto _ : bs) benchmark::DoNotOptimize(game.form1.form1Activate());
}
BENCHMARK(startSequence);

// The same with the program's own random source, seeded anew at every deal.
void startSequenceWithStandardRandom(benchmark::State& bs) {
  FakeClock clock;
  StandardRandom random;
  NullCanvas canvas;
  Form1 form1{clock, random, canvas};
  form1.form1Load();
  for (auto _ : bs) benchmark::DoNotOptimize(form1.form1Activate());
}
BENCHMARK(startSequenceWithStandardRandom);

void timer1RemovalStep(benchmark::State& bs) {
  StartedGame game;
  const auto [first, second] = game.takeablePair();
  game.form1.lbl5MouseDown(first, buttons::left);
  game.form1.lbl5MouseDown(second, buttons::left);
  const Form1State before = game.state();
  game.timeOnFreshWindows(bs, before, [](Form1& w) { return w.timer1Tick(); });
}
BENCHMARK(timer1RemovalStep);

void timer2BlinkStep(benchmark::State& bs) {
  StartedGame game;
  game.form1.lbl5MouseDown(firstCard(game.state().flags, blockedOnBothSides), buttons::left);
  // The blink counts to nine and starts again, as often as it is ticked.
  for (auto _ : bs) benchmark::DoNotOptimize(game.form1.timer2Tick());
}
BENCHMARK(timer2BlinkStep);

void timer3StopwatchTick(benchmark::State& bs) {
  StartedGame game;
  int tick = 0;
  for (auto _ : bs) {
    // Five ticks to a second, as the 200 ms timer runs.
    if (++tick % 5 == 0) game.clock.advance(1);
    benchmark::DoNotOptimize(game.form1.timer3Tick());
  }
}
BENCHMARK(timer3StopwatchTick);

void clockFacePaint(benchmark::State& bs) {
  StartedGame game;
  for (auto _ : bs) benchmark::DoNotOptimize(game.form1.pictokeiPaint());
}
BENCHMARK(clockFacePaint);

// The program with a game shown.
struct ShownGame {
  FakeClock clock;
  SeededRandom random;
  NullCanvas canvas;
  App app{clock, random, canvas};
  Focus focus;

  ShownGame() { app.mnugameClick(); }
};

void sceneBuiltAfresh(benchmark::State& bs) {
  ShownGame game;
  for (auto _ : bs) benchmark::DoNotOptimize(buildScene(game.app, game.focus));
}
BENCHMARK(sceneBuiltAfresh);

// What a front end does at each stopwatch tick: the scene brought up to
// date from the tick's changes and compared where it was worked out again.
void sceneAfterStopwatchTick(benchmark::State& bs) {
  ShownGame game;
  Scene scene = buildScene(game.app, game.focus);
  const Scene told = scene;
  int tick = 0;
  for (auto _ : bs) {
    if (++tick % 5 == 0) game.clock.advance(1);
    const Changes changes = game.app.form1().timer3Tick();
    const ScenePart part = updateScene(scene, game.app, game.focus, changes);
    benchmark::DoNotOptimize(compareScenes(told, scene, part));
  }
}
BENCHMARK(sceneAfterStopwatchTick);

// The same through the program, with the clock's pixels drawn at the
// layout's size: five ticks to a second, of which the last four change
// nothing the windows show.
void programStopwatchTick(benchmark::State& bs) {
  FakeClock clock;
  SeededRandom random;
  Program program(clock, random);
  program.click(WindowId::main, elements::mnugame);
  program.clockShown(layout::pictokei.width / layout::twipsPerDesignPixel,
                     layout::pictokei.height / layout::twipsPerDesignPixel, 1.0 / layout::twipsPerDesignPixel);
  int tick = 0;
  for (auto _ : bs) {
    if (++tick % 5 == 0) clock.advance(1);
    benchmark::DoNotOptimize(program.tick(Timer::timer3));
  }
}
BENCHMARK(programStopwatchTick);

}  // namespace
}  // namespace pamuroko::bench

BENCHMARK_MAIN();
