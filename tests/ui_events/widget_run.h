#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "event.h"
#include "fakes.h"
#include "referee.h"
#include "session.h"
#include "shell.h"
#include "widget_event.h"

class QWidget;
class QTimer;

namespace pamuroko::ui::clicks {

// The real windows and timers of one program run, with a fake clock and a
// seeded deal. Each event goes through the widgets as a user or a timer
// would send it; afterwards the referee judges the game, the windows must
// show exactly the game's state, and Qt must not have warned.
class WidgetRun {
 public:
  explicit WidgetRun(std::uint64_t seed);
  WidgetRun(const WidgetRun&) = delete;
  WidgetRun& operator=(const WidgetRun&) = delete;

  bool deliverable(const WidgetEvent& event) const;
  // Sends a deliverable event and judges it; an undeliverable one is dropped.
  std::optional<std::string> play(const WidgetEvent& event);
  // Makes up the next event, mostly presses that take matching cards.
  WidgetEvent next();
  // Pairs taken and boards cleared so far, to show that games got played.
  int pairsTaken() const { return pairs_; }
  int boardsCleared() const { return cleared_; }

  // Goes back to the menu and ends the program with "おわり": every window
  // hidden and no timer left running.
  std::optional<std::string> end();

 private:
  QWidget* windowOf(Window window) const;
  // What the game sees of the event, found before it is sent.
  pamuroko::events::Event gameEventOf(const WidgetEvent& event) const;
  void send(const WidgetEvent& event);
  std::optional<std::string> windowsAgainstState() const;
  // Every card that can be seen, by the boxes the board draws, is in the
  // accessibility tree with its problem and its status, and no other is.
  std::optional<std::string> treeAgainstBoard() const;
  const QTimer& timer(int n) const;

  bool chance(double p) { return std::bernoulli_distribution(p)(generator_); }
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(generator_); }
  WidgetEvent clickAt(Window window, QWidget* widget, int button);
  // A click on an item of the game window's board.
  WidgetEvent clickOnItem(int item, int button);
  WidgetEvent anyClick(Window window);
  WidgetEvent onGameWindow();
  WidgetEvent anyKey();

  pamuroko::testing::FakeClock clock_;
  pamuroko::testing::SeededRandom random_;
  Shell shell_;
  pamuroko::events::Referee referee_;
  std::mt19937_64 generator_;
  int pairs_ = 0;
  int cleared_ = 0;
};

// Qt's warnings since the last call, one a line; empty when there were none.
std::string takeQtWarnings();
// From now on every warning, critical or fatal message of Qt is kept.
void watchQtWarnings();

}  // namespace pamuroko::ui::clicks
