#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>

#include "random_run.h"

namespace pamuroko::events {
namespace {

// Each block of seeds is one test, so that they run side by side.
constexpr std::uint64_t seedsPerBlock = 32;
constexpr std::size_t eventsPerSeed = 10'000;

class RandomEvents : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomEvents, EveryInvariantHoldsAfterEveryEvent) {
  RunStats total;
  for (std::uint64_t seed = GetParam() * seedsPerBlock; seed < (GetParam() + 1) * seedsPerBlock; ++seed) {
    const RunOutcome outcome = runSeed(seed, eventsPerSeed);
    total += outcome.stats;
    ASSERT_FALSE(outcome.failure) << *outcome.failure;
  }
  std::cout << "events judged: " << total.delivered << ", games started: " << total.gamesStarted
            << ", games cleared: " << total.gamesCleared << "\n";
  // Runs that never clear a board would leave the end of a game untried.
  EXPECT_GT(total.gamesCleared, 0u);
}

INSTANTIATE_TEST_SUITE_P(SeedBlocks, RandomEvents, ::testing::Range<std::uint64_t>(0, 8));

}  // namespace
}  // namespace pamuroko::events
