#pragma once

#include <utility>
#include <vector>

#include "board.h"
#include "topology.h"

namespace pamuroko::analyse::testing {

// The most pairs that can be taken from a board, found by trying every
// order of every pair on the game's own flags: no table, no bound, no
// shortcut. Slow, for boards of a few pairs.
struct PlainResult {
  int mostPairs = 0;
  std::vector<std::pair<int, int>> line;  // one line that takes them
};
PlainResult plainSearch(const Board& board, const Flags& flags);

// The same count with a table of the boards already judged but none of the
// search's shortcuts (no bound, no safe pairs, no pairs left to the end),
// for boards too big to try every order.
int naiveMostPairs(const Board& board, const Flags& flags);

}  // namespace pamuroko::analyse::testing
