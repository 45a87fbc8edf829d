#pragma once

#include <cstdint>

#include "board.h"
#include "card_set.h"
#include "fakes.h"
#include "form1.h"
#include "seeded_random.h"
#include "shuffles.h"

namespace pamuroko::analyse::testing {

// A game on the real game window's logic, dealt from the analyser's stream
// for one deal, played by clicks.
class PlayedGame {
 public:
  PlayedGame(std::uint64_t seed, std::uint64_t deal);

  const Form1State& state() const { return form_.state(); }
  CardSet onBoard() const;
  // The cards the game lets the player pick now.
  CardSet takeable() const;
  int answer(int card) const;
  // Clicks a then b and lets the pair fly off; false when the game refused.
  bool take(int a, int b);
  // The board as the analyser sees it: the cards still there with their answers.
  Board board() const;

 private:
  pamuroko::testing::FakeClock clock_;
  SeededRandom random_;
  pamuroko::testing::RecordingCanvas canvas_;
  Form1 form_;
};

}  // namespace pamuroko::analyse::testing
