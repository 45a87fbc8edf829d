#pragma once

#include <array>
#include <cstdint>

#include "search.h"

namespace pamuroko::analyse {

// How many deals ended with each number of pairs taken, 0 to 32.
using PairCounts = std::array<std::uint64_t, pairCount + 1>;

// The verdicts of one shuffle's deals.
struct Tally {
  std::uint64_t deals = 0;
  PairCounts perfect{};  // the most pairs a perfect player can take
  PairCounts greedy{};   // the pairs the greedy child takes

  void add(const Verdict& verdict, int greedyPairs);
  Tally& operator+=(const Tally& other);
  bool operator==(const Tally&) const = default;

  std::uint64_t clearable() const { return perfect[pairCount]; }
  std::uint64_t finishedByGreedy() const { return greedy[pairCount]; }
};

}  // namespace pamuroko::analyse
