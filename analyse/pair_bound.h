#pragma once

#include <array>
#include <cstdint>

#include "board.h"
#include "card_set.h"

namespace pamuroko::analyse {

// An upper bound on the pairs still to be taken from a board: for each
// answer, the most pairs its remaining cards form when two cards may pair
// only if they can ever be takeable together. Taking cards never makes two
// cards compatible, so the bound holds for the whole future of the board.
//
// The last two cards of an answer can only pair with each other. When such
// pairs wait on each other in a ring (a card of each lies on a card of the
// next), none of the ring can go first, and the bound drops by one.
class PairBound {
 public:
  explicit PairBound(const Board& board);

  // The cards of a set as the bound reads them: byte a - 2 holds the cards
  // of answer a, so a board's bound takes eight look-ups.
  std::uint64_t packed(CardSet cards) const;
  // `packedRemaining` is packed(remaining), kept up to date by the caller.
  int pairsLeft(CardSet remaining, std::uint64_t packedRemaining) const;

 private:
  static bool waitInARing(const std::array<CardSet, answerCount>& lastPairs, int count);

  static constexpr int mostOfAnAnswer = 8;
  struct Answer {
    std::array<std::int8_t, mostOfAnAnswer> cards{};
    // The most pairs, for each subset of `cards` still on the board.
    std::array<std::int8_t, 1U << mostOfAnAnswer> mostPairs{};
  };
  std::array<Answer, answerCount> answers_{};
  std::array<CardSet, answerCount> byAnswer_{};
  std::array<std::uint64_t, 64> packedBit_{};
};

}  // namespace pamuroko::analyse
