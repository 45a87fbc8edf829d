/*
 * Builds tables from the game's flag functions once, then answers from them with bit operations.
 * The constructor first finds which cards influence each card, then records a verdict for every
 * subset of them gone, and from these derives which cards a removal can affect and which must
 * leave first. Each step reads the tables filled by the one before, so their order matters.
 * Afterwards the tables are only read.
 */
#include "take_rules.h"

#include <stdexcept>

#include "topology.h"

namespace pamuroko::analyse {

namespace {

Flags startFlags() {
  Flags flags;
  setStartFlags(flags);
  return flags;
}

bool flagsDiffer(const Flags& a, const Flags& b, int card) {
  const auto i = static_cast<std::size_t>(card);
  return a.ue[i] != b.ue[i] || a.migi[i] != b.migi[i] || a.hidari[i] != b.hidari[i];
}

}  // namespace

// The tables are built on the first call and shared by all later ones.
const TakeRules& TakeRules::game() {
  static const TakeRules rules;
  return rules;
}

TakeRules::TakeRules() {
  const Flags start = startFlags();
  for (int k = 0; k < cardCount; ++k) {
    Flags released = start;
    // Releasing k alone on fresh flags shows its influence: each other card whose flags change has
    // k as a neighbour.
    releaseNeighbours(released, k, k);
    for (int card = 0; card < cardCount; ++card) {
      if (card == k || !flagsDiffer(start, released, card)) continue;
      CardRule& rule = rules_[static_cast<std::size_t>(card)];
      if (rule.influenceCount == maxInfluences) throw std::logic_error("a card with more than three neighbours");
      rule.influences[static_cast<std::size_t>(rule.influenceCount++)] = static_cast<std::int8_t>(k);
    }
  }
  for (int card = 0; card < cardCount; ++card) {
    CardRule& rule = rules_[static_cast<std::size_t>(card)];
    // Bit j of subset means influence j is gone. With two influences, subset 2 (binary 10) has
    // only the second gone, and its verdict is bit 2 of takeableBySubset. Three influences give
    // eight subsets, which just fill the eight bits.
    for (unsigned subset = 0; subset < 1U << rule.influenceCount; ++subset) {
      Flags flags = start;
      for (int j = 0; j < rule.influenceCount; ++j)
        if ((subset >> j & 1U) != 0) {
          const int k = rule.influences[static_cast<std::size_t>(j)];
          releaseNeighbours(flags, k, k);
        }
      if (pamuroko::takeable(flags, card)) rule.takeableBySubset |= static_cast<std::uint8_t>(1U << subset);
    }
    // A flag can change without changing the verdict (the left side of a
    // card whose right side is always free).
    for (int j = 0; j < rule.influenceCount; ++j)
      for (unsigned subset = 0; subset < 1U << rule.influenceCount; ++subset)
        if ((unsigned{rule.takeableBySubset} >> subset & 1U) !=
            (unsigned{rule.takeableBySubset} >> (subset ^ 1U << j) & 1U))
          frees_[static_cast<std::size_t>(rule.influences[static_cast<std::size_t>(j)])] |= cardBit(card);
  }
  // A card that is not takeable beside one other card alone needs that card
  // gone first; what that card needs gone comes before, too.
  for (int card = 0; card < cardCount; ++card)
    for (int other = 0; other < cardCount; ++other)
      if (other != card && !takeable(card, cardBit(card) | cardBit(other)))
        before_[static_cast<std::size_t>(card)] |= cardBit(other);
  // Adds the needs of needed cards until no set grows: if a needs b and b needs c, a gets c as
  // well. Sets only gain cards, so the loop ends.
  for (bool grew = true; grew;) {
    grew = false;
    for (CardSet& before : before_)
      for (CardSet left = before; left != 0; left &= left - 1) {
        const CardSet wider = before | before_[static_cast<std::size_t>(lowestCard(left))];
        grew = grew || wider != before;
        before = wider;
      }
  }
  // Turns the relation round: a card that needs another is entered among those waiting for it.
  for (int card = 0; card < cardCount; ++card)
    for (CardSet left = before_[static_cast<std::size_t>(card)]; left != 0; left &= left - 1)
      waiting_[static_cast<std::size_t>(lowestCard(left))] |= cardBit(card);
}

bool TakeRules::takeable(int card, CardSet remaining) const {
  if (!contains(remaining, card)) return false;
  const CardRule& rule = rules_[static_cast<std::size_t>(card)];
  unsigned subset = 0;
  // Builds the same index as the constructor: bit j is set when influence j has left.
  for (int j = 0; j < rule.influenceCount; ++j)
    if (!contains(remaining, rule.influences[static_cast<std::size_t>(j)])) subset |= 1U << j;
  return (unsigned{rule.takeableBySubset} >> subset & 1U) != 0;
}

bool TakeRules::takeableTogether(int a, int b) const {
  return !contains(mustLeaveBefore(a), b) && !contains(mustLeaveBefore(b), a);
}

CardSet TakeRules::takeableAmong(CardSet remaining) const {
  CardSet result = 0;
  for (CardSet left = remaining; left != 0; left &= left - 1) {
    const int card = lowestCard(left);
    if (takeable(card, remaining)) result |= cardBit(card);
  }
  return result;
}

// The remaining cards must already exclude the removed ones, and `before` must be exact for the
// board before the removal, since verdicts outside `touched` are carried over unchecked.
CardSet TakeRules::afterRemoval(CardSet before, CardSet remaining, CardSet removed) const {
  CardSet touched = 0;
  for (CardSet left = removed; left != 0; left &= left - 1)
    touched |= frees_[static_cast<std::size_t>(lowestCard(left))];
  // A removed card may be listed as freed by another one that left with it, so cards no longer on
  // the board are dropped.
  touched &= remaining;
  CardSet result = before & remaining & ~touched;
  for (CardSet left = touched; left != 0; left &= left - 1) {
    const int card = lowestCard(left);
    if (takeable(card, remaining)) result |= cardBit(card);
  }
  return result;
}

}  // namespace pamuroko::analyse
