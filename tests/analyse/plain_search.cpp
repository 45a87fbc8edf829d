/*
 * Gives slow but simple answers for how many pairs a board allows, against which a faster search
 * can be compared. One recursion walks every order of takeable pairs and keeps the longest line;
 * the other returns only the count and remembers positions it has judged. Both give each branch
 * its own copy of the flags, so releasing neighbours for one pair never affects its siblings.
 */
#include "plain_search.h"

#include <algorithm>
#include <unordered_map>

namespace pamuroko::analyse::testing {

namespace {

int answerOfCard(const Board& board, int card) {
  for (std::size_t v = 0; v < board.byAnswer.size(); ++v)
    if (contains(board.byAnswer[v], card)) return static_cast<int>(v);
  return -1;
}

void search(const Board& board, CardSet remaining, const Flags& flags, std::vector<std::pair<int, int>>& line,
            PlainResult& best) {
  // Checked on entry, so a position that gets stuck counts as well as a cleared one. Among equally
  // long lines the first one found stays.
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
      // The line is shared by the whole recursion, so the pair must come off before the next one
      // is tried.
      line.pop_back();
    }
  }
}

int naive(const Board& board, CardSet remaining, const Flags& flags, std::unordered_map<CardSet, int>& judged) {
  // The key is the remaining cards alone. That holds only if the flags agree on what is takeable
  // however those cards were reached, and only within one board and one set of starting flags.
  if (const auto known = judged.find(remaining); known != judged.end()) return known->second;
  std::vector<int> takeableCards;
  for (int card = 0; card < cardCount; ++card)
    if (contains(remaining, card) && takeable(flags, card)) takeableCards.push_back(card);
  int most = 0;
  for (std::size_t i = 0; i < takeableCards.size(); ++i)
    for (std::size_t j = i + 1; j < takeableCards.size(); ++j) {
      const int a = takeableCards[i];
      const int b = takeableCards[j];
      if (answerOfCard(board, a) != answerOfCard(board, b)) continue;
      Flags next = flags;
      releaseNeighbours(next, a, b);
      most = std::max(most, 1 + naive(board, remaining & ~(cardBit(a) | cardBit(b)), next, judged));
    }
  judged.emplace(remaining, most);
  return most;
}

}  // namespace

int naiveMostPairs(const Board& board, const Flags& flags) {
  std::unordered_map<CardSet, int> judged;
  return naive(board, cardsOn(board), flags, judged);
}

PlainResult plainSearch(const Board& board, const Flags& flags) {
  PlainResult best;
  std::vector<std::pair<int, int>> line;
  search(board, cardsOn(board), flags, line, best);
  return best;
}

}  // namespace pamuroko::analyse::testing
