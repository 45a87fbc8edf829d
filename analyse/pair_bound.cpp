/*
 * Bounds from above how many pairs can still be taken, fast enough to ask again and again. The
 * constructor tabulates, for every subset of an answer's cards, the most pairs it can form when
 * cards that can never go together are kept apart. packed gathers the remaining cards into one
 * byte per answer, and pairsLeft uses each byte as an index and adds up the entries. It then takes
 * one off if last pairs block each other in a circle.
 */
#include "pair_bound.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "take_rules.h"

namespace pamuroko::analyse {

PairBound::PairBound(const Board& board) : byAnswer_(board.byAnswer) {
  const TakeRules& rules = TakeRules::game();
  for (std::size_t v = 0; v < answers_.size(); ++v) {
    Answer& answer = answers_[v];
    const int count = cardsIn(board.byAnswer[v]);
    if (count > mostOfAnAnswer) throw std::invalid_argument("more than eight cards of an answer");
    int slot = 0;
    for (CardSet left = board.byAnswer[v]; left != 0; left &= left - 1, ++slot) {
      const int card = lowestCard(left);
      answer.cards[static_cast<std::size_t>(slot)] = static_cast<std::int8_t>(card);
      // The third card of answer 4 has v = 2 and slot 2, so it gets bit 18.
      packedBit_[static_cast<std::size_t>(card)] = std::uint64_t{1} << (8 * v + static_cast<std::size_t>(slot));
    }
    // The lowest card of a subset either stays unpaired or pairs with one of
    // the others; subsets are filled smallest first.
    for (unsigned subset = 1; subset < 1U << count; ++subset) {
      // For subset 0b1011 first is 0 and rest 0b1010; pairing with slot 1 gives 1 plus the entry
      // for 0b1000.
      const int first = std::countr_zero(subset);
      const unsigned rest = subset & (subset - 1);
      int most = answer.mostPairs[rest];
      for (unsigned others = rest; others != 0; others &= others - 1) {
        const int second = std::countr_zero(others);
        if (rules.takeableTogether(answer.cards[static_cast<std::size_t>(first)],
                                   answer.cards[static_cast<std::size_t>(second)]))
          most = std::max(most, 1 + answer.mostPairs[rest & ~(1U << second)]);
      }
      answer.mostPairs[subset] = static_cast<std::int8_t>(most);
    }
  }
}

std::uint64_t PairBound::packed(CardSet cards) const {
  std::uint64_t result = 0;
  for (CardSet left = cards; left != 0; left &= left - 1)
    result |= packedBit_[static_cast<std::size_t>(lowestCard(left))];
  return result;
}

// Both arguments must describe the same cards, the second being packed(remaining) from this same
// object.
int PairBound::pairsLeft(CardSet remaining, std::uint64_t packedRemaining) const {
  int pairs = 0;
  std::array<CardSet, answerCount> lastPairs{};
  int lastPairCount = 0;
  for (std::size_t v = 0; v < answers_.size(); ++v) {
    const auto subset = static_cast<unsigned>(packedRemaining >> (8 * v) & 0xFF);
    const int most = answers_[v].mostPairs[subset];
    pairs += most;
    // With two cards left that can go together, the pair is fixed, so what it waits for is known.
    if (most == 1 && std::popcount(subset) == 2)
      lastPairs[static_cast<std::size_t>(lastPairCount++)] = remaining & byAnswer_[v];
  }
  // A ring costs at least one pair. Just one is taken off even if there are several rings, so the
  // bound never falls too low.
  if (lastPairCount > 1 && waitInARing(lastPairs, lastPairCount)) --pairs;
  return pairs;
}

bool PairBound::waitInARing(const std::array<CardSet, answerCount>& lastPairs, int count) {
  const TakeRules& rules = TakeRules::game();
  // waitsFor[i]: the pairs that must go before pair i, at first directly.
  std::array<unsigned, answerCount> waitsFor{};
  for (int i = 0; i < count; ++i) {
    const CardSet pair = lastPairs[static_cast<std::size_t>(i)];
    // A pair waits for whatever either of its cards waits for; clearing the lowest bit leaves the
    // other card.
    const CardSet before =
        rules.mustLeaveBefore(lowestCard(pair)) | rules.mustLeaveBefore(lowestCard(pair & (pair - 1)));
    for (int j = 0; j < count; ++j)
      if ((before & lastPairs[static_cast<std::size_t>(j)]) != 0) waitsFor[static_cast<std::size_t>(i)] |= 1U << j;
  }
  // Adds indirect waits, and k must stay the outer loop for chains to be complete. If 0 waits for
  // 1, 1 for 2 and 2 for 0, pair 2 gains 1 through 0, then itself through 1.
  for (int k = 0; k < count; ++k)
    for (int i = 0; i < count; ++i)
      if ((waitsFor[static_cast<std::size_t>(i)] >> k & 1U) != 0)
        waitsFor[static_cast<std::size_t>(i)] |= waitsFor[static_cast<std::size_t>(k)];
  for (int i = 0; i < count; ++i)
    if ((waitsFor[static_cast<std::size_t>(i)] >> i & 1U) != 0) return true;
  return false;
}

}  // namespace pamuroko::analyse
