#include "take_rules.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "topology.h"

namespace pamuroko::analyse {
namespace {

CardSet cards(std::initializer_list<int> list) {
  CardSet set = 0;
  for (int card : list) set |= cardBit(card);
  return set;
}

CardSet range(int first, int last) {
  CardSet set = 0;
  for (int card = first; card <= last; ++card) set |= cardBit(card);
  return set;
}

TEST(TakeRules, FullBoardHasTheGamesTwentyTwoTakeableCards) {
  EXPECT_EQ(TakeRules::game().takeableAmong(fullBoard), cards({0}) | range(22, 28) | range(43, 49) | range(57, 63));
}

// Random games played on the game's own flags: at every step the rules,
// asked from the cards left alone, say what the flags say, and the takeable
// set kept up to date pair by pair is the one worked out afresh.
TEST(TakeRules, AgreeWithTheGamesFlagsThroughRandomGames) {
  const TakeRules& rules = TakeRules::game();
  std::mt19937 random(64);
  for (int game = 0; game < 200; ++game) {
    Flags flags;
    setStartFlags(flags);
    CardSet remaining = fullBoard;
    CardSet kept = rules.takeableAmong(remaining);
    for (;;) {
      CardSet fromFlags = 0;
      for (int card = 0; card < cardCount; ++card)
        if (contains(remaining, card) && takeable(flags, card)) fromFlags |= cardBit(card);
      ASSERT_EQ(rules.takeableAmong(remaining), fromFlags) << "game " << game;
      ASSERT_EQ(kept, fromFlags) << "game " << game;
      if (cardsIn(fromFlags) < 2) break;
      // Any two takeable cards, answers aside: the flags care only where
      // they lay, and which of the two came first.
      std::vector<int> choices;
      for (CardSet left = fromFlags; left != 0; left &= left - 1) choices.push_back(lowestCard(left));
      std::shuffle(choices.begin(), choices.end(), random);
      releaseNeighbours(flags, choices[0], choices[1]);
      const CardSet pair = cardBit(choices[0]) | cardBit(choices[1]);
      remaining &= ~pair;
      kept = rules.afterRemoval(kept, remaining, pair);
    }
  }
}

TEST(TakeRules, TakingCardsNeverBlocksOne) {
  // The search relies on it: a takeable card stays takeable.
  const TakeRules& rules = TakeRules::game();
  std::mt19937_64 random(8);
  for (int trial = 0; trial < 2000; ++trial) {
    const CardSet some = random();
    const CardSet remaining = some | random();
    const CardSet fewer = remaining & random();
    for (int card = 0; card < cardCount; ++card)
      if (rules.takeable(card, remaining) && contains(fewer, card)) {
        ASSERT_TRUE(rules.takeable(card, fewer));
      }
  }
}

struct Cover {
  int card;
  CardSet mustLeaveBefore;
};

class Covers : public ::testing::TestWithParam<Cover> {};

TEST_P(Covers, AreTheCardsPiledAbove) {
  EXPECT_EQ(TakeRules::game().mustLeaveBefore(GetParam().card), GetParam().mustLeaveBefore);
}

INSTANTIATE_TEST_SUITE_P(TakeRules, Covers,
                         ::testing::Values(Cover{0, 0}, Cover{7, cards({28})}, Cover{8, cards({29, 43})},
                                           Cover{15, cards({36, 50, 57})}, Cover{21, cards({42, 56, 63})},
                                           Cover{35, cards({49})}, Cover{56, cards({63})}, Cover{63, 0}),
                         [](const ::testing::TestParamInfo<Cover>& cover) {
                           return "card" + std::to_string(cover.param.card);
                         });

TEST(TakeRules, CardsPiledOnEachOtherAreNeverTakeableTogether) {
  const TakeRules& rules = TakeRules::game();
  EXPECT_FALSE(rules.takeableTogether(15, 57));
  EXPECT_FALSE(rules.takeableTogether(50, 36));
  EXPECT_TRUE(rules.takeableTogether(7, 14));  // side by side: once both are uncovered and 0 and 21 gone
  EXPECT_TRUE(rules.takeableTogether(15, 58));
}

}  // namespace
}  // namespace pamuroko::analyse
