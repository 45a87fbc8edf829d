#pragma once

#include <array>

#include "board.h"
#include "card_set.h"
#include "date_time.h"
#include "ways.h"

namespace pamuroko::analyse {

// Two takeable cards of the same answer, `low` the one of lower index.
struct CardPair {
  int low;
  int high;
  bool operator==(const CardPair&) const = default;
};

// An answer has at most eight cards, so 28 pairs.
inline constexpr int mostTakeablePairs = answerCount * 28;

// Every pair that can be taken from the board now: answer by answer, and
// within an answer by the lower card, then by the higher one.
struct TakeablePairs {
  std::array<CardPair, mostTakeablePairs> pairs{};
  int count = 0;
};
TakeablePairs takeablePairs(const Board& board, CardSet remaining, CardSet takeable);

// Plays the board the way a child does who does not look ahead, taking pairs
// until none is left to take; returns the pairs taken.
// - upper cards first: the pair whose higher card has the highest index (the
//   top tier's cards have the highest), then whose lower card has;
// - bottom first: the pair whose lower card has the lowest index, then whose
//   higher card has: the first pair met reading the cards in index order;
// - at random: one of the takeable pairs, each equally likely, one draw from
//   `random` a pair (the other ways draw nothing);
// - at random, carefully: the same, but never a pair that leaves the last two
//   cards of its answer one on the other, which can then never be taken;
//   with only such pairs left the child takes one rather than stop.
int childPairs(Way way, const Board& board, RandomSource& random);

}  // namespace pamuroko::analyse
