#pragma once

#include <bit>
#include <cstdint>

namespace pamuroko::analyse {

// A set of card indices 0 to 63, one bit per card.
using CardSet = std::uint64_t;

inline constexpr CardSet fullBoard = ~CardSet{0};

constexpr CardSet cardBit(int card) { return CardSet{1} << card; }
constexpr bool contains(CardSet set, int card) { return (set >> card & 1U) != 0; }
constexpr int lowestCard(CardSet set) { return std::countr_zero(set); }
constexpr int highestCard(CardSet set) { return 63 - std::countl_zero(set); }
constexpr int cardsIn(CardSet set) { return std::popcount(set); }

}  // namespace pamuroko::analyse
