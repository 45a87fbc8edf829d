#include "greedy.h"

#include <gtest/gtest.h>

#include "played_game.h"

namespace pamuroko::analyse {
namespace {

// The child clicking on the game itself: the takeable card of lowest index
// that has a takeable partner, then that partner of lowest index.
int childOnTheGame(testing::PlayedGame& game) {
  int pairs = 0;
  for (bool took = true; took;) {
    took = false;
    const CardSet takeable = game.takeable();
    for (int a = 0; a < cardCount && !took; ++a)
      for (int b = a + 1; b < cardCount && !took; ++b)
        if (contains(takeable, a) && contains(takeable, b) && game.answer(a) == game.answer(b)) {
          EXPECT_TRUE(game.take(a, b));
          took = true;
          ++pairs;
        }
  }
  return pairs;
}

TEST(Greedy, TakesAsManyPairsAsTheSameChildOnTheGame) {
  for (std::uint64_t deal = 0; deal < 100; ++deal) {
    testing::PlayedGame game(5, deal);
    const int analysed = greedyPairs(game.board());
    EXPECT_EQ(analysed, childOnTheGame(game)) << "deal " << deal;
  }
}

}  // namespace
}  // namespace pamuroko::analyse
