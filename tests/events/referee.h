#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <utility>

#include "app.h"
#include "event.h"
#include "scene.h"

namespace pamuroko::events {

struct Violation {
  std::string invariant;  // which promise broke; the shrinker keeps to it
  std::string detail;
};

// What the referee knows of the game from the events alone.
struct GameModel {
  bool inGame = false;                        // from a start to the next return
  bool reLaid = false;                        // a return has laid the board out again
  std::bitset<64> removed;                    // taken in this game; counted from the press that made the pair
  std::optional<std::pair<int, int>> flying;  // the pair still moving up, visible but off the board
  std::optional<int> pending;                 // the first card waiting for its partner
  DateTime stopwatchStart{};
};

// The answer a card's text asks for, read without the core's parser;
// nullopt when the text is not a problem.
std::optional<int> answerOfText(const Text& caption);

// Watches every event sent to the program: before it, notes what the event
// may do; after it, checks that it did just that and that every invariant
// of the game still holds.
class Referee {
 public:
  void before(const Event& event, const App& app);
  std::optional<Violation> after(const Event& event, const App& app, DateTime now);
  // Whether what the program said changed of its scene covers all that did
  // change of its state, so that a view drawing just that shows the whole state.
  std::optional<Violation> reported(const SceneChanges& changes, const App& app) const;
  // The invariants alone, on the program as it stands.
  std::optional<Violation> invariants(const App& app) const;

  const GameModel& model() const { return model_; }
  // A card still on the board: present and not one of a flying pair.
  bool onBoard(int card) const { return model_.inGame && !model_.removed.test(static_cast<std::size_t>(card)); }
  bool coveredOnBoard(int card) const;
  bool blockedOnBoard(int card) const;
  bool takeableOnBoard(int card) const { return onBoard(card) && !coveredOnBoard(card) && !blockedOnBoard(card); }

 private:
  std::optional<Violation> effectOf(const Event& event, const App& app, DateTime now);
  std::optional<Violation> pressEffect(const Event& event, const Form1State& s);
  std::optional<Violation> cancelEffect(const Form1State& s);
  std::optional<Violation> startEffect(const App& app, DateTime now);
  std::optional<Violation> returnEffect(const App& app, DateTime now);
  std::optional<Violation> timer1Effect(const Form1State& s);
  std::optional<Violation> gameInvariants(const Form1State& s) const;
  std::optional<Violation> wholeBoard(const Form1State& s) const;
  int layoutTop(int card) const;

  Form1State before_;
  AppState appBefore_;
  GameModel model_;
};

}  // namespace pamuroko::events
