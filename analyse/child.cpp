/*
 * Plays a board to its end with a simple rule for picking the next pair. childPairs keeps two sets
 * in step, the cards remaining and those now takeable, and in each round lists the pairs, has
 * choose pick one and updates both sets. The rules for which cards are free come from TakeRules,
 * and the random ways draw from the caller's stream, so the same board and stream give the same
 * game.
 */
#include "child.h"

#include <algorithm>
#include <stdexcept>

#include "take_rules.h"

namespace pamuroko::analyse {

namespace {

CardSet sameAnswer(const Board& board, int card) {
  for (CardSet cards : board.byAnswer)
    if (contains(cards, card)) return cards;
  return 0;
}

CardSet bitsOf(CardPair pair) { return cardBit(pair.low) | cardBit(pair.high); }

// Whether taking the pair leaves exactly two cards of its answer, one lying
// on the other: those two can never be taken.
bool buriesALastPair(const Board& board, CardSet remaining, CardPair pair) {
  // Masking with remaining leaves out cards of this answer that went earlier.
  const CardSet rest = sameAnswer(board, pair.low) & remaining & ~bitsOf(pair);
  if (cardsIn(rest) != 2) return false;
  return !TakeRules::game().takeableTogether(lowestCard(rest), highestCard(rest));
}

// The count must be at least 1; with 0 the index would be -1.
CardPair drawn(const CardPair* pairs, int count, RandomSource& random) {
  const int index = static_cast<int>(random.next() * count);
  return pairs[std::min(index, count - 1)];  // a draw just below 1 can round up
}

// The list must not be empty, or the result would be read from past its end; childPairs returns
// before that can happen.
CardPair choose(Way way, const Board& board, CardSet remaining, const TakeablePairs& list, RandomSource& random) {
  const CardPair* const first = list.pairs.data();
  const CardPair* const last = first + list.count;
  switch (way) {
    case Way::bottomFirst:
      return *std::min_element(first, last,
                               [](CardPair a, CardPair b) { return a.low != b.low ? a.low < b.low : a.high < b.high; });
    case Way::upperCardsFirst:
      return *std::max_element(
          first, last, [](CardPair a, CardPair b) { return a.high != b.high ? a.high < b.high : a.low < b.low; });
    case Way::randomPair:
      return drawn(first, list.count, random);
    case Way::randomCareful: {
      std::array<CardPair, mostTakeablePairs> careful{};
      CardPair* const end = std::copy_if(first, last, careful.data(),
                                         [&](CardPair pair) { return !buriesALastPair(board, remaining, pair); });
      const auto count = static_cast<int>(end - careful.data());
      // Either branch draws exactly once, so the fallback uses up no more of the stream than a
      // careful choice.
      return count == 0 ? drawn(first, list.count, random) : drawn(careful.data(), count, random);
    }
    case Way::perfectPlayer:
      break;
  }
  throw std::invalid_argument("the perfect player is the search, not a child");
}

}  // namespace

TakeablePairs takeablePairs(const Board& board, CardSet remaining, CardSet takeable) {
  TakeablePairs list;
  for (CardSet same : board.byAnswer)
    for (CardSet lows = same & takeable & remaining; lows != 0; lows &= lows - 1) {
      const int low = lowestCard(lows);
      // Only cards above low are partners, so each pair comes once: cards 3, 10 and 20 give (3,
      // 10), (3, 20) and (10, 20).
      for (CardSet highs = lows & (lows - 1); highs != 0; highs &= highs - 1)
        list.pairs[static_cast<std::size_t>(list.count++)] = CardPair{low, lowestCard(highs)};
    }
  return list;
}

int childPairs(Way way, const Board& board, RandomSource& random) {
  const TakeRules& rules = TakeRules::game();
  CardSet remaining = cardsOn(board);
  CardSet takeable = rules.takeableAmong(remaining);
  int pairs = 0;
  for (;; ++pairs) {
    const TakeablePairs list = takeablePairs(board, remaining, takeable);
    if (list.count == 0) return pairs;
    const CardSet taken = bitsOf(choose(way, board, remaining, list, random));
    // The pair leaves remaining first, because afterRemoval is given the set without it.
    remaining &= ~taken;
    takeable = rules.afterRemoval(takeable, remaining, taken);
  }
}

}  // namespace pamuroko::analyse
