/*
 * Turns the groups of cards by which the exact search clears a board into single pairs to press;
 * the overload for a dealt state only collects the captions and hands them to the other.
 */
#include "clearing_pairs.h"

#include "board.h"
#include "search.h"

namespace pamuroko::testing {

std::optional<std::vector<std::pair<int, int>>> clearingPairs(const Form1State& dealt) {
  ProblemList captions;
  for (int card = 0; card < cardCount; ++card) ofCard(captions, card) = dealt.card(card).caption;
  return clearingPairs(captions);
}

std::optional<std::vector<std::pair<int, int>>> clearingPairs(const ProblemList& captions) {
  const analyse::Board board = analyse::boardOf(captions);
  analyse::Search search;
  if (!search.solve(board).clearable) return std::nullopt;

  // The cards of a group are takeable together; those of one answer pair up
  // in any order.
  std::vector<std::pair<int, int>> pairs;
  for (analyse::CardSet group : search.clearingLine())
    for (analyse::CardSet sameAnswer : board.byAnswer)
      for (analyse::CardSet left = group & sameAnswer; left != 0;) {
        // Takes the two lowest cards off the set in each round: 3, 5, 8 and 9 give (3, 5) and (8,
        // 9). This relies on the set holding an even number of cards.
        const int first = analyse::lowestCard(left);
        left &= ~analyse::cardBit(first);
        const int second = analyse::lowestCard(left);
        left &= ~analyse::cardBit(second);
        pairs.emplace_back(first, second);
      }
  return pairs;
}

}  // namespace pamuroko::testing
