#include "plain_search.h"

namespace pamuroko::analyse::testing {

namespace {

int answerOfCard(const Board& board, int card) {
  for (std::size_t v = 0; v < board.byAnswer.size(); ++v)
    if (contains(board.byAnswer[v], card)) return static_cast<int>(v);
  return -1;
}

void search(const Board& board, CardSet remaining, const Flags& flags, std::vector<std::pair<int, int>>& line,
            PlainResult& best) {
  if (static_cast<int>(line.size()) > best.mostPairs) best = PlainResult{static_cast<int>(line.size()), line};
  if (remaining == 0) return;
  for (int a = 0; a < cardCount; ++a) {
    if (!contains(remaining, a) || !takeable(flags, a)) continue;
    for (int b = a + 1; b < cardCount; ++b) {
      if (!contains(remaining, b) || !takeable(flags, b) || answerOfCard(board, a) != answerOfCard(board, b)) continue;
      Flags next = flags;
      releaseNeighbours(next, a, b);
      line.emplace_back(a, b);
      search(board, remaining & ~(cardBit(a) | cardBit(b)), next, line, best);
      line.pop_back();
    }
  }
}

}  // namespace

PlainResult plainSearch(const Board& board, const Flags& flags) {
  PlainResult best;
  std::vector<std::pair<int, int>> line;
  search(board, cardsOn(board), flags, line, best);
  return best;
}

}  // namespace pamuroko::analyse::testing
