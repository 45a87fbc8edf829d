#include "child.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes.h"
#include "played_game.h"
#include "quick_random.h"
#include "search.h"
#include "test_name.h"

namespace pamuroko::analyse {
namespace {

using pamuroko::testing::ScriptedRandom;

int pairsTaken(Way way, const Board& board, RandomSource& random) {
  if (way == Way::perfectPlayer) return Search().solve(board).mostPairs;
  return childPairs(way, board, random);
}

struct KnownChoice {
  const char* name;
  Board board;
  Way way;
  std::vector<double> draws;  // for the random ways
  int pairs;
};

// Cards 57 to 63 top the third column of tier 2 and lie on 50 to 56; 43 to
// 49 lie beside those, free from the start. Card 57 lies on 50, which lies
// on 36, which lies on 15.
const Board buriedUnderTheTop = boardOf({{57, 2}, {50, 2}, {58, 2}, {59, 2}});
const Board buriedUnderTheMiddle = boardOf({{43, 2}, {44, 2}, {57, 2}, {50, 2}});
// Only 43 and 44 can be taken, and they leave 50 on 15; 57 waits for 36,
// which lies under it.
const Board onlyACarelessPair = boardOf({{43, 2}, {44, 2}, {50, 2}, {15, 2}, {57, 3}, {36, 3}});
const Board levelByLevel = boardOf({{57, 2}, {58, 2}, {50, 3}, {51, 3}, {36, 4}, {37, 4}, {15, 5}, {16, 5}});

// The takeable pairs of buriedUnderTheTop, as the random child counts them:
// (57, 58), (57, 59), (58, 59); of buriedUnderTheMiddle: (43, 44),
// (43, 57), (44, 57). A draw d picks pair floor(3 d).
const KnownChoice knownChoices[] = {
    {"upper first takes the top pair and buries 50", buriedUnderTheTop, Way::upperCardsFirst, {}, 1},
    {"bottom first takes 57 first", buriedUnderTheTop, Way::bottomFirst, {}, 2},
    {"careful child never takes 58 and 59", buriedUnderTheTop, Way::randomCareful, {0.9}, 2},
    {"random child drawing the last pair buries 50", buriedUnderTheTop, Way::randomPair, {0.9}, 1},
    {"random child drawing the first pair finishes", buriedUnderTheTop, Way::randomPair, {0.0}, 2},
    {"perfect player finishes the top", buriedUnderTheTop, Way::perfectPlayer, {}, 2},
    {"upper first takes 57 and uncovers 50", buriedUnderTheMiddle, Way::upperCardsFirst, {}, 2},
    {"bottom first takes 43 and 44 and buries 50", buriedUnderTheMiddle, Way::bottomFirst, {}, 1},
    {"careful child never takes 43 and 44", buriedUnderTheMiddle, Way::randomCareful, {0.0}, 2},
    {"random child drawing the first pair buries 50", buriedUnderTheMiddle, Way::randomPair, {0.0}, 1},
    {"random child drawing the middle pair finishes", buriedUnderTheMiddle, Way::randomPair, {0.5}, 2},
    {"careful child with only a careless pair takes it", onlyACarelessPair, Way::randomCareful, {0.0}, 1},
    {"perfect player can take no more", onlyACarelessPair, Way::perfectPlayer, {}, 1},
    {"upper first clears level by level", levelByLevel, Way::upperCardsFirst, {}, 4},
    {"bottom first clears level by level", levelByLevel, Way::bottomFirst, {}, 4},
    {"random child clears level by level", levelByLevel, Way::randomPair, {0.9, 0.9, 0.9, 0.9}, 4},
    {"nobody takes a pair lying on each other", boardOf({{57, 2}, {50, 2}}), Way::bottomFirst, {}, 0},
    {"bottom first beside a ring",
     boardOf({{43, 2}, {44, 2}, {57, 2}, {50, 2}, {59, 3}, {52, 4}, {60, 4}, {53, 3}}),
     Way::bottomFirst,
     {},
     1},
    // Row 6 of tier 0: card 7 has 0 on its left and 14 on its right; 14 is
    // free only once 7 or 21 is gone.
    {"bottom first frees a middle card from the side",
     boardOf({{0, 2}, {7, 3}, {14, 3}, {21, 2}, {28, 5}, {35, 4}, {42, 4}, {49, 6}, {56, 5}, {63, 6}}),
     Way::bottomFirst,
     {},
     5},
};

class KnownChoices : public ::testing::TestWithParam<KnownChoice> {};

TEST_P(KnownChoices, TakeTheKnownNumberOfPairs) {
  ScriptedRandom random;
  random.draws.assign(GetParam().draws.begin(), GetParam().draws.end());
  EXPECT_EQ(pairsTaken(GetParam().way, GetParam().board, random), GetParam().pairs);
  EXPECT_TRUE(random.draws.empty()) << "draws left over";
}

INSTANTIATE_TEST_SUITE_P(Child, KnownChoices, ::testing::ValuesIn(knownChoices),
                         [](const auto& choice) { return testing::testNameOf(choice.param.name); });

TEST(Child, ListsEveryTakeablePairOfAnAnswerOnce) {
  const CardSet remaining = cardsOn(buriedUnderTheMiddle);
  const TakeablePairs list = takeablePairs(buriedUnderTheMiddle, remaining, cardBit(43) | cardBit(44) | cardBit(57));
  ASSERT_EQ(list.count, 3);
  EXPECT_EQ(list.pairs[0], (CardPair{43, 44}));
  EXPECT_EQ(list.pairs[1], (CardPair{43, 57}));
  EXPECT_EQ(list.pairs[2], (CardPair{44, 57}));
  EXPECT_EQ(takeablePairs(onlyACarelessPair, cardsOn(onlyACarelessPair), cardBit(43) | cardBit(57)).count, 0);
}

TEST(Child, RandomChildPicksEachPairAlike) {
  // One pair in three buries 50; the careful child never takes it.
  int buried = 0;
  constexpr int games = 3000;
  for (std::uint64_t game = 0; game < games; ++game) {
    QuickRandom random(11, game, 0);
    buried += childPairs(Way::randomPair, buriedUnderTheMiddle, random) == 1 ? 1 : 0;
    QuickRandom same(11, game, 0);
    EXPECT_EQ(childPairs(Way::randomCareful, buriedUnderTheMiddle, same), 2);
  }
  EXPECT_NEAR(buried / double{games}, 1.0 / 3, 0.03);
}

// A child clicking on the game itself, always taking the pair `better`
// prefers among the pairs the game lets it take.
template <typename Better>
int childOnTheGame(testing::PlayedGame& game, Better better) {
  int pairs = 0;
  for (;;) {
    const CardSet takeable = game.takeable();
    std::vector<CardPair> choices;
    for (int a = 0; a < cardCount; ++a)
      for (int b = a + 1; b < cardCount; ++b)
        if (contains(takeable, a) && contains(takeable, b) && game.answer(a) == game.answer(b))
          choices.push_back(CardPair{a, b});
    if (choices.empty()) return pairs;
    CardPair chosen = choices[0];
    for (CardPair pair : choices)
      if (better(pair, chosen)) chosen = pair;
    EXPECT_TRUE(game.take(chosen.low, chosen.high));
    ++pairs;
  }
}

TEST(Child, TakesAsManyPairsAsTheSameChildClickingOnTheGame) {
  const auto bottomFirst = [](CardPair a, CardPair b) { return a.low < b.low || (a.low == b.low && a.high < b.high); };
  const auto upperFirst = [](CardPair a, CardPair b) { return a.high > b.high || (a.high == b.high && a.low > b.low); };
  ScriptedRandom unused;
  for (std::uint64_t deal = 0; deal < 60; ++deal) {
    testing::PlayedGame bottom(5, deal);
    const int bottomPairs = childPairs(Way::bottomFirst, bottom.board(), unused);
    EXPECT_EQ(bottomPairs, childOnTheGame(bottom, bottomFirst)) << "deal " << deal;
    testing::PlayedGame upper(5, deal);
    const int upperPairs = childPairs(Way::upperCardsFirst, upper.board(), unused);
    EXPECT_EQ(upperPairs, childOnTheGame(upper, upperFirst)) << "deal " << deal;
  }
}

}  // namespace
}  // namespace pamuroko::analyse
