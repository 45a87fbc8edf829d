#include "search.h"

#include <algorithm>
#include <array>

#include "take_rules.h"

namespace pamuroko::analyse {

namespace {

struct Move {
  CardSet pair;
  int frees;  // cards that wait for the pair, directly or further down
};
// Eight takeable cards of each of the eight answers at the most.
constexpr int mostMoves = answerCount * 8 * 7 / 2;

}  // namespace

CardSet safeCards(const Board& board, CardSet remaining, CardSet takeable) {
  CardSet safe = 0;
  for (CardSet cards : board.byAnswer) {
    const CardSet left = cards & remaining;
    if (left != 0 && (left & ~takeable) == 0) safe |= left;
  }
  return safe;
}

Verdict Search::solve(const Board& board) {
  board_ = &board;
  bound_.emplace(board);
  const CardSet start = cardsOn(board);
  const CardSet takeable = TakeRules::game().takeableAmong(start);
  boardPairs_ = cardsIn(start) / 2;
  mostPairs_ = 0;

  // First only a clearing line counts, which cuts off most of the boards.
  pairsToBeat_ = boardPairs_ - 1;
  visited_.clear();
  if (explore(start, takeable, bound_->packed(start))) return Verdict{true, boardPairs_};

  // Then the most pairs: a board given up above may still beat the best line
  // seen, so the search starts afresh from that line's length.
  pairsToBeat_ = 0;
  visited_.clear();
  explore(start, takeable, bound_->packed(start));
  return Verdict{false, mostPairs_};
}

bool Search::explore(CardSet remaining, CardSet takeable, std::uint64_t packed) {
  const TakeRules& rules = TakeRules::game();
  for (CardSet safe; (safe = safeCards(*board_, remaining, takeable)) != 0;) {
    remaining &= ~safe;
    takeable = rules.afterRemoval(takeable, remaining, safe);
    packed &= ~bound_->packed(safe);
  }
  const int taken = boardPairs_ - cardsIn(remaining) / 2;
  mostPairs_ = std::max(mostPairs_, taken);
  if (remaining == 0) return true;
  if (taken + bound_->pairsLeft(remaining, packed) <= std::max(pairsToBeat_, mostPairs_)) return false;
  if (!visited_.insert(remaining)) return false;

  // Pairs that free the most cards first: a clearing line, when there is
  // one, is then usually found without a detour.
  std::array<Move, mostMoves> moves;
  int moveCount = 0;
  for (CardSet cards : board_->byAnswer) {
    const CardSet choices = cards & takeable;
    for (CardSet firsts = choices; firsts != 0; firsts &= firsts - 1) {
      const int first = lowestCard(firsts);
      const int firstFrees = cardsIn(rules.waitingFor(first) & remaining);
      for (CardSet seconds = firsts & (firsts - 1); seconds != 0; seconds &= seconds - 1) {
        const int second = lowestCard(seconds);
        moves[static_cast<std::size_t>(moveCount++)] =
            Move{cardBit(first) | cardBit(second), firstFrees + cardsIn(rules.waitingFor(second) & remaining)};
      }
    }
  }
  std::stable_sort(moves.begin(), moves.begin() + moveCount,
                   [](const Move& a, const Move& b) { return a.frees > b.frees; });
  for (int i = 0; i < moveCount; ++i) {
    const CardSet pair = moves[static_cast<std::size_t>(i)].pair;
    const CardSet next = remaining & ~pair;
    if (explore(next, rules.afterRemoval(takeable, next, pair), packed & ~bound_->packed(pair))) return true;
  }
  return false;
}

}  // namespace pamuroko::analyse
