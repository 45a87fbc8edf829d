#pragma once

#include <array>
#include <cstdint>

#include "card_set.h"

namespace pamuroko::analyse {

// Which cards the player may take, as a function of the cards still on the
// board. Built once by asking the game's own flags and release, so it can
// never drift from the game: a card's flags are cleared only by the removal
// of the few cards beside and above it, whatever the order of the pairs.
class TakeRules {
 public:
  static const TakeRules& game();

  bool takeable(int card, CardSet remaining) const;
  // The cards that must leave before a card can be taken, whatever else has
  // gone: the card that covers it, the card covering that one, and so on.
  CardSet mustLeaveBefore(int card) const { return before_[static_cast<std::size_t>(card)]; }
  // The cards that wait for a card to leave: those it covers, and under them.
  CardSet waitingFor(int card) const { return waiting_[static_cast<std::size_t>(card)]; }
  // The cards whose takeability can change when a card leaves.
  CardSet frees(int card) const { return frees_[static_cast<std::size_t>(card)]; }
  // Whether two cards can ever be takeable at the same time.
  bool takeableTogether(int a, int b) const;
  CardSet takeableAmong(CardSet remaining) const;
  // The takeable set after the cards of `removed` left a board whose takeable
  // set was `before`; only the cards they influence are looked at again.
  CardSet afterRemoval(CardSet before, CardSet remaining, CardSet removed) const;

 private:
  TakeRules();

  // The cards whose removal clears a flag of a card, at most one above, one
  // to the left and one to the right.
  static constexpr int maxInfluences = 3;
  struct CardRule {
    std::array<std::int8_t, maxInfluences> influences{};
    int influenceCount = 0;
    // Takeable or not, for each subset of the influences already removed.
    std::uint8_t takeableBySubset = 0;
  };

  std::array<CardRule, 64> rules_{};
  std::array<CardSet, 64> frees_{};
  std::array<CardSet, 64> before_{};
  std::array<CardSet, 64> waiting_{};
};

}  // namespace pamuroko::analyse
