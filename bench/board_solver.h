#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "form1_state.h"

namespace pamuroko::bench {

// Pairs (first card, second card) that take every card of a freshly dealt
// board in turn, found by a search over the core's own rules: only takeable
// cards with equal answers, their neighbours freed as they go. Nothing when
// the deal cannot be cleared or the search gives up.
std::optional<std::vector<std::pair<int, int>>> clearingPairs(const Form1State& dealt);

}  // namespace pamuroko::bench
