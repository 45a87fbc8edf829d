#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "card_slot.h"
#include "fakes.h"
#include "form1.h"
#include "printers.h"

namespace pamuroko::testing {

// A deal in which cards 2k and 2k + 1 share an answer, so that taking the
// pairs from the top index down clears the whole board.
inline std::array<int, 64> neighbourPairsDeal() {
  std::array<int, 64> positions{};
  for (int k = 0; k < 32; ++k) {
    // Answer (k mod 8) + 2, taken from two divisors not used by that answer yet.
    const int first = 8 * (2 * (k / 8)) + (k % 8) + 1;
    positions[at(2 * k)] = first;
    positions[at(2 * k + 1)] = first + 8;
  }
  return positions;
}

// The game window over a clock, scripted draws and a recording canvas.
struct GameFixture {
  FakeClock clock;
  ScriptedRandom random;
  RecordingCanvas canvas;
  Form1 form1{clock, random, canvas};

  // Loads the window and starts a game whose cards lie in table order, so
  // that card i shows the problem at position i + 1 and has answer i mod 8 + 2.
  void startInTableOrder() {
    form1.form1Load();
    random.scriptIdentityDeal();
    form1.form1Activate();
  }

  void startWithNeighbourPairs() {
    form1.form1Load();
    random.scriptDeal(neighbourPairsDeal());
    form1.form1Activate();
  }

  // The window as if its controls and variables had been changed by edit.
  template <class Edit>
  void arrange(Edit edit) {
    Form1State s = form1.state();
    edit(s);
    form1 = Form1(clock, random, canvas, std::move(s));
  }

  const Card& card(int i) const { return form1.state().lbl5[at(i)]; }
  const Form1State& state() const { return form1.state(); }

  // Presses two cards and lets their flight end.
  void takePair(int first, int second) {
    form1.lbl5MouseDown(first, buttons::left);
    form1.lbl5MouseDown(second, buttons::left);
    while (form1.state().timer1Enabled) form1.timer1Tick();
  }
};

// Delivers the ticks of the game window's enabled timers as simulated time
// passes, and moves the clock with it. A timer's first tick comes one
// interval after the step in which it was found enabled.
class TimerDriver {
 public:
  TimerDriver(Form1& form1, FakeClock& clock) : form1_(form1), clock_(clock), start_(clock.now().seconds) {}

  void run(int ms) {
    for (int step = 0; step < ms; step += stepMs) advance();
  }

  // Runs until done() holds or limitMs have passed; tells whether it held.
  template <class Done>
  bool runUntil(Done done, int limitMs) {
    for (int step = 0; step < limitMs; step += stepMs) {
      if (done()) return true;
      advance();
    }
    return done();
  }

  int nowMs() const { return nowMs_; }

 private:
  static constexpr int stepMs = 100;

  struct Timer {
    bool Form1State::*enabled;
    int intervalMs;
    Changes (Form1::*tick)();
    int dueMs = -1;  // -1 while disabled
  };

  void advance() {
    nowMs_ += stepMs;
    clock_.set(start_ + nowMs_ / 1000);
    for (Timer& timer : timers_) {
      if (!(form1_.state().*timer.enabled)) {
        timer.dueMs = -1;
        continue;
      }
      if (timer.dueMs < 0) timer.dueMs = nowMs_ - stepMs + timer.intervalMs;
      if (nowMs_ >= timer.dueMs) {
        (form1_.*timer.tick)();
        timer.dueMs += timer.intervalMs;
      }
    }
  }

  Form1& form1_;
  FakeClock& clock_;
  std::int64_t start_;
  int nowMs_ = 0;
  std::array<Timer, 3> timers_{{
      {&Form1State::timer1Enabled, intervals::timer1Ms, &Form1::timer1Tick},
      {&Form1State::timer2Enabled, intervals::timer2Ms, &Form1::timer2Tick},
      {&Form1State::timer3Enabled, intervals::timer3Ms, &Form1::timer3Tick},
  }};
};

}  // namespace pamuroko::testing
