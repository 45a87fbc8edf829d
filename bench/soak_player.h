#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "fakes.h"
#include "shell.h"

class QWidget;

namespace pamuroko::bench {

// Plays the whole program through its real windows as fast as it can: menu
// items, presses and clicks go to the widgets as mouse events, timer ticks
// are the timers' own timeouts, and the event loop lays out and paints after
// each of them. The timers never time out by themselves, so that every tick
// is the player's and the clock moves by exactly its interval.
class SoakPlayer {
 public:
  SoakPlayer();

  // "ゲーム", every pair taken (with a refused press, its warning, a
  // "とりけし" and the stopwatch running between presses), then
  // "もとにもどす". A deal that cannot be cleared is played until no pair is
  // left.
  void playGame();
  // "あそびかた" and "わかりました".
  void visitInstructions();
  // "ゲーム", then ticks of the stopwatch alone, calling back after each; then
  // "もとにもどす".
  void runStopwatch(std::int64_t ticks, const std::function<void(std::int64_t)>& afterTick);

  std::int64_t games() const { return games_; }
  std::int64_t boardsCleared() const { return cleared_; }
  std::int64_t pairsTaken() const { return pairs_; }
  // Ticks of Timer1, 2 or 3 so far.
  std::int64_t ticks(int timer) const { return ticks_[static_cast<std::size_t>(timer - 1)]; }
  std::int64_t instructionVisits() const { return visits_; }
  std::int64_t gameMilliseconds() const { return clock_.milliseconds() - originSeconds * 1000; }

 private:
  void chooseGame();
  void returnToMenu();
  void press(QWidget* widget, Qt::MouseButton button);
  // A left press on an item of the board where it can be seen; on one out
  // of sight, as assistive technology presses it.
  void pressItem(int item);
  void pressCard(int index);
  void tick(int timer);
  // Ticks Timer1 until the pair has flown off, the stopwatch alongside.
  void flyAway();
  void blinkWarning();
  bool gameWindowShown() const;
  int kesimaisuu() const { return shell_.app().form1().state().kesimaisuu; }

  // The player moves the clock on by each timer's interval.
  static constexpr std::int64_t originSeconds = std::int64_t{20'000} * 86'400;
  testing::FakeClock clock_{originSeconds};
  testing::SeededRandom random_;
  ui::Shell shell_;
  std::int64_t games_ = 0;
  std::int64_t cleared_ = 0;
  std::int64_t pairs_ = 0;
  std::array<std::int64_t, 3> ticks_{};
  std::int64_t visits_ = 0;
};

}  // namespace pamuroko::bench
