#include "search.h"

#include <algorithm>
#include <array>

#include "take_rules.h"

namespace pamuroko::analyse {

namespace {

struct Move {
  CardSet pair;
  int uncovers;  // cards that wait for the pair, directly or further down
};
// Eight takeable cards of each of the eight answers at the most.
constexpr int mostMoves = answerCount * 8 * 7 / 2;
using Moves = std::array<Move, mostMoves>;

// Takes back the groups a board added to the path when its search ends.
class PathMark {
 public:
  explicit PathMark(std::vector<CardSet>& path) : path_(path), length_(path.size()) {}
  ~PathMark() { path_.resize(length_); }
  PathMark(const PathMark&) = delete;
  PathMark& operator=(const PathMark&) = delete;

 private:
  std::vector<CardSet>& path_;
  std::size_t length_;
};

constexpr std::uint64_t firstAttemptBoards = 2000;
constexpr std::uint64_t lastLimitedAttempt = 16;

// Swaps each move with a neighbour, picked by a hash of the board and the
// attempt, so each attempt tries another order; later attempts stray further
// from the preferred one.
void shake(Moves& moves, int count, std::uint64_t attempt, std::uint64_t salt) {
  const auto reach = static_cast<int>(std::min<std::uint64_t>(attempt, 4));
  for (int i = count - 1; i > 0; --i) {
    salt = (salt ^ salt >> 31) * 0x9E3779B97F4A7C15ULL;
    const int j = std::max(0, i - static_cast<int>(salt >> (64 - reach)));
    std::swap(moves[static_cast<std::size_t>(i)], moves[static_cast<std::size_t>(j)]);
  }
}

// Pairs that are safe to take at once: every card of an answer still on the
// board is takeable. Taking more cards never blocks one, so some best line of
// play takes these first.
CardSet safeCards(const Board& board, CardSet remaining, CardSet takeable) {
  CardSet safe = 0;
  for (CardSet cards : board.byAnswer) {
    const CardSet left = cards & remaining;
    if (left != 0 && (left & ~takeable) == 0) safe |= left;
  }
  return safe;
}

}  // namespace

Verdict Search::solve(const Board& board) {
  board_ = &board;
  bound_.emplace(board);
  const CardSet start = cardsOn(board);
  const CardSet takeable = TakeRules::game().takeableAmong(start);
  const std::uint64_t packed = bound_->packed(start);
  boardPairs_ = cardsIn(start) / 2;
  mostPairs_ = 0;
  path_.clear();
  line_.clear();

  // First only a clearing line counts, which cuts off most of the boards.
  // A few deals send the first choices into a long dead end; short attempts
  // that try the pairs in other orders find their way out, and what an
  // attempt proved stuck stays proved. The last attempt has no limit.
  pairsToBeat_ = boardPairs_ - 1;
  stuck_.clear();
  Outcome outcome = Outcome::outOfTime;
  for (attempt_ = 0; outcome == Outcome::outOfTime; ++attempt_) {
    boardsLeft_ = attempt_ < lastLimitedAttempt ? firstAttemptBoards << attempt_ : ~std::uint64_t{0};
    outcome = explore(start, takeable, packed);
  }
  if (outcome == Outcome::cleared) return Verdict{true, boardPairs_};

  // Then the most pairs: a board given up above may still beat the best line
  // seen, so the search starts afresh from that line's length.
  pairsToBeat_ = 0;
  stuck_.clear();
  boardsLeft_ = ~std::uint64_t{0};
  explore(start, takeable, packed);
  return Verdict{false, mostPairs_};
}

Search::Outcome Search::explore(CardSet remaining, CardSet takeable, std::uint64_t packed) {
  const TakeRules& rules = TakeRules::game();
  const PathMark mark(path_);
  for (CardSet safe; (safe = safeCards(*board_, remaining, takeable)) != 0;) {
    path_.push_back(safe);
    remaining &= ~safe;
    takeable = rules.afterRemoval(takeable, remaining, safe);
    packed &= ~bound_->packed(safe);
  }
  const int taken = boardPairs_ - cardsIn(remaining) / 2;
  mostPairs_ = std::max(mostPairs_, taken);
  if (remaining == 0) {
    line_ = path_;
    return Outcome::cleared;
  }
  if (taken + bound_->pairsLeft(remaining, packed) <= std::max(pairsToBeat_, mostPairs_)) return Outcome::stuck;
  if (stuck_.contains(remaining)) return Outcome::stuck;
  if (boardsLeft_ == 0) return Outcome::outOfTime;
  --boardsLeft_;

  // A pair that frees no card can wait until the end without changing any
  // other move, so only pairs that free something are tried; pairs that
  // free the most come first, which usually finds a clearing line at once.
  Moves moves;
  int moveCount = 0;
  for (CardSet cards : board_->byAnswer) {
    const CardSet choices = cards & takeable;
    for (CardSet firsts = choices; firsts != 0; firsts &= firsts - 1) {
      const int first = lowestCard(firsts);
      const bool firstFrees = (rules.frees(first) & remaining) != 0;
      const int firstUncovers = cardsIn(rules.waitingFor(first) & remaining);
      for (CardSet seconds = firsts & (firsts - 1); seconds != 0; seconds &= seconds - 1) {
        const int second = lowestCard(seconds);
        if (!firstFrees && (rules.frees(second) & remaining) == 0) continue;
        moves[static_cast<std::size_t>(moveCount++)] =
            Move{cardBit(first) | cardBit(second), firstUncovers + cardsIn(rules.waitingFor(second) & remaining)};
      }
    }
  }
  if (moveCount == 0) {
    // Nothing can be freed any more: what is takeable now pairs up, the rest
    // stays.
    int lastPairs = 0;
    for (CardSet cards : board_->byAnswer) lastPairs += cardsIn(cards & takeable) / 2;
    mostPairs_ = std::max(mostPairs_, taken + lastPairs);
    stuck_.insert(remaining);
    return Outcome::stuck;
  }
  std::stable_sort(moves.begin(), moves.begin() + moveCount,
                   [](const Move& a, const Move& b) { return a.uncovers > b.uncovers; });
  if (attempt_ > 0) shake(moves, moveCount, attempt_, remaining ^ attempt_);
  for (int i = 0; i < moveCount; ++i) {
    const CardSet pair = moves[static_cast<std::size_t>(i)].pair;
    const CardSet next = remaining & ~pair;
    path_.push_back(pair);
    const Outcome outcome = explore(next, rules.afterRemoval(takeable, next, pair), packed & ~bound_->packed(pair));
    path_.pop_back();
    if (outcome != Outcome::stuck) return outcome;
  }
  stuck_.insert(remaining);
  return Outcome::stuck;
}

}  // namespace pamuroko::analyse
