#pragma once

#include <array>
#include <cstdint>

#include "search.h"
#include "ways.h"

namespace pamuroko::analyse {

// How many deals ended with each number of pairs taken, 0 to 32.
using PairCounts = std::array<std::uint64_t, pairCount + 1>;

// The pairs each way of playing took on one deal, in the order of `ways`.
using PairsTaken = std::array<int, ways.size()>;

// Where the games of one shuffle's deals ended, for every way of playing.
struct Tally {
  std::uint64_t deals = 0;
  std::array<PairCounts, ways.size()> ends{};

  void add(const PairsTaken& pairs);
  Tally& operator+=(const Tally& other);
  bool operator==(const Tally&) const = default;

  const PairCounts& endsOf(Way way) const { return ends[indexOf(way)]; }
  PairCounts& endsOf(Way way) { return ends[indexOf(way)]; }
  // The deals on which the way took every pair.
  std::uint64_t finished(Way way) const { return endsOf(way)[pairCount]; }
  // The mean of the pairs taken over the deals.
  double meanPairs(Way way) const;
};

}  // namespace pamuroko::analyse
