#include "shuffle.h"

#include <utility>

namespace pamuroko {

void dealProblems(ProblemList& mondai, RandomSource& random) {
  // Every draw covers all 64 positions, also those already passed: a biased
  // shuffle, kept as the game has always dealt.
  for (int i = 1; i <= cardCount; ++i) {
    const int p = dealPosition(random.next());
    std::swap(ofCard(mondai, i - 1), ofCard(mondai, p - 1));
  }
}

}  // namespace pamuroko
