/*
 * Counts, for each way of playing, how many deals ended at each number of pairs; tallies merge by
 * plain addition, so their order does not matter.
 */
#include "tally.h"

namespace pamuroko::analyse {

void Tally::add(const PairsTaken& pairs) {
  ++deals;
  for (std::size_t w = 0; w < ends.size(); ++w) ++ends[w][static_cast<std::size_t>(pairs[w])];
}

Tally& Tally::operator+=(const Tally& other) {
  deals += other.deals;
  for (std::size_t w = 0; w < ends.size(); ++w)
    for (std::size_t pairs = 0; pairs <= pairCount; ++pairs) ends[w][pairs] += other.ends[w][pairs];
  return *this;
}

double Tally::meanPairs(Way way) const {
  if (deals == 0) return 0.0;
  double sum = 0;
  // Weights each number of pairs by its deals: one deal at 30 and one at 32 give 62 / 2 = 31.
  for (std::size_t pairs = 0; pairs <= pairCount; ++pairs)
    sum += static_cast<double>(pairs) * static_cast<double>(endsOf(way)[pairs]);
  return sum / static_cast<double>(deals);
}

}  // namespace pamuroko::analyse
