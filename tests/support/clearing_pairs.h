#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "form1_state.h"
#include "problems.h"

namespace pamuroko::testing {

// Pairs (first card, second card) that take every card of a freshly dealt
// board in turn, found by the deal analyser's exact search over the game's
// own rules. Nothing when the deal cannot be cleared.
std::optional<std::vector<std::pair<int, int>>> clearingPairs(const Form1State& dealt);
// The same for the captions of the 64 cards, card 0 first.
std::optional<std::vector<std::pair<int, int>>> clearingPairs(const ProblemList& captions);

}  // namespace pamuroko::testing
