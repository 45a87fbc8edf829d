#include "shuffles.h"

#include <algorithm>
#include <utility>

#include "seeded_random.h"
#include "shuffle.h"

namespace pamuroko::analyse {

namespace {

// Fisher and Yates: position i swaps only with itself or one not yet fixed.
void shuffleUniformly(ProblemList& list, RandomSource& random) {
  for (std::size_t i = list.size() - 1; i > 0; --i) {
    // The product can round up to i + 1 for a draw just below 1.
    const auto j = std::min(i, static_cast<std::size_t>(random.next() * static_cast<double>(i + 1)));
    std::swap(list[i], list[j]);
  }
}

}  // namespace

std::string_view nameOf(Shuffle shuffle) { return shuffle == Shuffle::game ? "game's shuffle" : "uniform shuffle"; }

std::string_view keyOf(Shuffle shuffle) { return shuffle == Shuffle::game ? "game" : "uniform"; }

ProblemList deal(Shuffle shuffle, RandomSource& random) {
  ProblemList list = problemTable();
  if (shuffle == Shuffle::game)
    dealProblems(list, random);
  else
    shuffleUniformly(list, random);
  return list;
}

ProblemList deal(Shuffle shuffle, std::uint64_t seed, std::uint64_t number) {
  SeededRandom random(seed, number, static_cast<std::uint64_t>(shuffle));
  return deal(shuffle, random);
}

}  // namespace pamuroko::analyse
