#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "form1_state.h"

namespace pamuroko::testing {

// Pairs (first card, second card) that take every card of a freshly dealt
// board in turn, found by the deal analyser's exact search over the game's
// own rules. Nothing when the deal cannot be cleared.
std::optional<std::vector<std::pair<int, int>>> clearingPairs(const Form1State& dealt);

}  // namespace pamuroko::testing
