/*
 * Groups the cards of a deal into one bit set for each answer, from a dealt list or from
 * hand-placed cards, and joins those sets again.
 */
#include "board.h"

#include <stdexcept>

namespace pamuroko::analyse {

namespace {

// The answer must be 2 to 9, as it becomes an index unchecked: 9 goes to set 7.
void place(Board& board, int card, int answer) {
  board.byAnswer[static_cast<std::size_t>(answer - lowestAnswer)] |= cardBit(card);
}

}  // namespace

Board boardOf(const ProblemList& dealt) {
  Board board;
  for (int card = 0; card < cardCount; ++card) place(board, card, answerOf(dealt[static_cast<std::size_t>(card)]));
  return board;
}

Board boardOf(std::initializer_list<PlacedCard> cards) {
  Board board;
  for (const PlacedCard& placed : cards) place(board, placed.card, placed.answer);
  for (CardSet same : board.byAnswer)
    if (cardsIn(same) % 2 != 0) throw std::invalid_argument("an answer on an odd number of cards");
  return board;
}

CardSet cardsOn(const Board& board) {
  CardSet all = 0;
  for (CardSet cards : board.byAnswer) all |= cards;
  return all;
}

}  // namespace pamuroko::analyse
