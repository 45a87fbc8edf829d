#include <gtest/gtest.h>

#include <random>

#include "plain_search.h"
#include "played_game.h"
#include "search.h"

namespace pamuroko::analyse {
namespace {

using testing::PlainResult;
using testing::PlayedGame;

// Plays random pairs the game accepts until at most `cardsLeft` cards are
// left or no pair can be taken.
void playRandomly(PlayedGame& game, std::mt19937& random, int cardsLeft) {
  while (cardsIn(game.onBoard()) > cardsLeft) {
    std::vector<std::pair<int, int>> pairs;
    const CardSet takeable = game.takeable();
    for (int a = 0; a < cardCount; ++a)
      for (int b = a + 1; b < cardCount; ++b)
        if (contains(takeable, a) && contains(takeable, b) && game.answer(a) == game.answer(b))
          pairs.emplace_back(a, b);
    if (pairs.empty()) return;
    const auto [a, b] = pairs[std::uniform_int_distribution<std::size_t>(0, pairs.size() - 1)(random)];
    ASSERT_TRUE(game.take(a, b));
  }
}

// Boards of random deals, played down to a few pairs at random so the
// plain search can try every order; many get stuck on the way.
TEST(SearchAgreement, TableSearchAgreesWithPlainSearchAndItsLineClearsTheRealGame) {
  std::mt19937 random(20261220);
  Search search;
  for (std::uint64_t deal = 0; deal < 300; ++deal) {
    PlayedGame game(7, deal);
    playRandomly(game, random, 10 + static_cast<int>(deal % 4) * 2);
    const Board board = game.board();
    const PlainResult plain = testing::plainSearch(board, game.state().flags);
    const Verdict verdict = search.solve(board);
    const int boardPairs = cardsIn(cardsOn(board)) / 2;
    ASSERT_EQ(verdict, (Verdict{plain.mostPairs == boardPairs, plain.mostPairs})) << "deal " << deal;

    // The plain search's best line, clicked on the game itself.
    for (const auto& [a, b] : plain.line) ASSERT_TRUE(game.take(a, b)) << "deal " << deal;
    EXPECT_EQ(game.state().kesimaisuu, 64 - 2 * (boardPairs - plain.mostPairs)) << "deal " << deal;
  }
}

// Bigger boards, many of them stuck for good: the most pairs agree with a
// search that keeps a table but takes none of the shortcuts.
TEST(SearchAgreement, MostPairsAgreeWithANaiveSearchOnBiggerBoards) {
  std::mt19937 random(7);
  Search search;
  for (std::uint64_t deal = 0; deal < 100; ++deal) {
    PlayedGame game(13, deal);
    playRandomly(game, random, 24 + static_cast<int>(deal % 3) * 4);
    const Board board = game.board();
    const int most = testing::naiveMostPairs(board, game.state().flags);
    EXPECT_EQ(search.solve(board), (Verdict{most == cardsIn(cardsOn(board)) / 2, most})) << "deal " << deal;
  }
}

// Whole deals are too big for the plain search; the line the search found
// is clicked on the game instead.
TEST(SearchAgreement, LinesOfClearableDealsClearTheRealGame) {
  Search search;
  for (std::uint64_t deal = 0; deal < 100; ++deal) {
    PlayedGame game(11, deal);
    const Board board = game.board();
    if (!search.solve(board).clearable) continue;
    for (CardSet group : search.clearingLine())
      for (CardSet cards : board.byAnswer)
        for (CardSet left = group & cards; left != 0; left &= left - 1) {
          const int a = lowestCard(left);
          left &= left - 1;
          ASSERT_TRUE(game.take(a, lowestCard(left))) << "deal " << deal;
        }
    EXPECT_EQ(game.state().kesimaisuu, 64) << "deal " << deal;
  }
}

}  // namespace
}  // namespace pamuroko::analyse
