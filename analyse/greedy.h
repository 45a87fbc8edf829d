#pragma once

#include "board.h"

namespace pamuroko::analyse {

// A child who always takes the first pair it sees: the takeable card of
// lowest index that has a takeable partner, with the lowest such partner.
// Returns the number of pairs taken before no pair is left to take.
int greedyPairs(const Board& board);

}  // namespace pamuroko::analyse
