#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "board.h"
#include "card_set.h"
#include "pair_bound.h"
#include "visited_set.h"

namespace pamuroko::analyse {

inline constexpr int pairCount = 32;

// What a perfect player can do with a board.
struct Verdict {
  bool clearable = false;
  int mostPairs = 0;  // all the pairs of the board when clearable
  bool operator==(const Verdict&) const = default;
};

// Exhaustive search over the cards still on the board. Two orders of the
// same pairs reach the same board, so a board found to lead nowhere is never
// searched again; a board that cannot beat what is already known is not
// searched at all.
class Search {
 public:
  Verdict solve(const Board& board);
  // After a board found clearable: the cards taken in turn, a group at a
  // time. The cards of a group are takeable together and pair up by answer.
  const std::vector<CardSet>& clearingLine() const { return line_; }

 private:
  enum class Outcome { cleared, stuck, outOfTime };
  Outcome explore(CardSet remaining, CardSet takeable, std::uint64_t packed);

  const Board* board_ = nullptr;
  std::optional<PairBound> bound_;
  int boardPairs_ = 0;
  int mostPairs_ = 0;    // the most pairs any line seen so far has taken
  int pairsToBeat_ = 0;  // a board that cannot take more is given up
  std::uint64_t attempt_ = 0;
  std::uint64_t boardsLeft_ = 0;  // boards this attempt may still search
  VisitedSet stuck_;
  std::vector<CardSet> path_;  // the groups taken on the way to this board
  std::vector<CardSet> line_;
};

}  // namespace pamuroko::analyse
