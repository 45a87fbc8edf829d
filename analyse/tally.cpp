#include "tally.h"

namespace pamuroko::analyse {

void Tally::add(const Verdict& verdict, int greedyPairs) {
  ++deals;
  ++perfect[static_cast<std::size_t>(verdict.mostPairs)];
  ++greedy[static_cast<std::size_t>(greedyPairs)];
}

Tally& Tally::operator+=(const Tally& other) {
  deals += other.deals;
  for (std::size_t i = 0; i < perfect.size(); ++i) {
    perfect[i] += other.perfect[i];
    greedy[i] += other.greedy[i];
  }
  return *this;
}

}  // namespace pamuroko::analyse
