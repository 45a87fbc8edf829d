/*
 * Plays a board by one fixed rule, keeping the remaining cards and the takeable ones in step until
 * firstPair returns the empty set.
 */
#include "greedy.h"

#include "take_rules.h"

namespace pamuroko::analyse {

namespace {

CardSet sameAnswer(const Board& board, int card) {
  for (CardSet cards : board.byAnswer)
    if (contains(cards, card)) return cards;
  return 0;
}

// The first pair in index order among the takeable cards, or none.
CardSet firstPair(const Board& board, CardSet takeable) {
  for (CardSet firsts = takeable; firsts != 0; firsts &= firsts - 1) {
    const int first = lowestCard(firsts);
    // The card itself is masked out, or it would count as its own partner.
    const CardSet partners = sameAnswer(board, first) & takeable & ~cardBit(first);
    // The & with the negative keeps the lowest set bit: 0b10100 gives 0b00100.
    if (partners != 0) return cardBit(first) | (partners & -partners);
  }
  return 0;
}

}  // namespace

int greedyPairs(const Board& board) {
  const TakeRules& rules = TakeRules::game();
  CardSet remaining = cardsOn(board);
  CardSet takeable = rules.takeableAmong(remaining);
  int pairs = 0;
  for (CardSet pair; (pair = firstPair(board, takeable)) != 0; ++pairs) {
    remaining &= ~pair;
    takeable = rules.afterRemoval(takeable, remaining, pair);
  }
  return pairs;
}

}  // namespace pamuroko::analyse
