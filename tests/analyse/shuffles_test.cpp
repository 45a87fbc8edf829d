#include "shuffles.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "played_game.h"

namespace pamuroko::analyse {
namespace {

// The analyser's deal must be the game's: the same draws dealt through the
// game window's own start of a game give the same cards.
TEST(Shuffles, GameShuffleDealsWhatTheGameDeals) {
  for (std::uint64_t number = 0; number < 20; ++number) {
    const testing::PlayedGame game(3, number);
    const ProblemList dealt = deal(Shuffle::game, 3, number);
    for (int card = 0; card < cardCount; ++card)
      ASSERT_EQ(game.state().lbl5[static_cast<std::size_t>(card)].caption, dealt[static_cast<std::size_t>(card)]);
  }
}

TEST(Shuffles, EveryShuffleDealsEachProblemOnce) {
  ProblemList table = problemTable();
  std::sort(table.begin(), table.end());
  for (Shuffle shuffle : shuffles)
    for (std::uint64_t number = 0; number < 50; ++number) {
      ProblemList dealt = deal(shuffle, 1, number);
      std::sort(dealt.begin(), dealt.end());
      ASSERT_EQ(dealt, table);
    }
}

TEST(Shuffles, DealDependsOnSeedNumberAndShuffleOnly) {
  EXPECT_EQ(deal(Shuffle::game, 9, 4), deal(Shuffle::game, 9, 4));
  EXPECT_NE(deal(Shuffle::game, 9, 4), deal(Shuffle::game, 9, 5));
  EXPECT_NE(deal(Shuffle::game, 9, 4), deal(Shuffle::game, 10, 4));
  EXPECT_NE(deal(Shuffle::game, 9, 4), deal(Shuffle::uniform, 9, 4));
}

// Draws that always pick the last place left: the uniform shuffle then keeps
// the table, unlike the game's, which swaps every position with the last.
TEST(Shuffles, UniformShuffleSwapsOnlyWithPlacesNotYetFixed) {
  class LastPlace final : public RandomSource {
   public:
    void reseed(DateTime) override {}
    double next() override { return 0x1.fffffffffffffp-1; }
  } random;
  EXPECT_EQ(deal(Shuffle::uniform, random), problemTable());
  const ProblemList game = deal(Shuffle::game, random);
  EXPECT_NE(game, problemTable());
}

}  // namespace
}  // namespace pamuroko::analyse
