#include "search.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "board.h"
#include "test_name.h"

namespace pamuroko::analyse {
namespace {

struct KnownBoard {
  const char* name;
  Board board;
  Verdict perfect;
};

// Cards 57 to 63 top the third column of rows 0 to 6, 50 to 56 lie under
// them and 43 to 49 beside those; 43 to 49 and 57 to 63 are free from the
// start. Every board keeps the cards that cover its cards.
const KnownBoard knownBoards[] = {
    {"two columns taken level by level",
     boardOf({{57, 2}, {58, 2}, {50, 3}, {51, 3}, {36, 4}, {37, 4}, {15, 5}, {16, 5}}),
     {true, 4}},
    {"a pair lying on each other", boardOf({{57, 2}, {50, 2}}), {false, 0}},
    {"two pairs each under the other's top card", boardOf({{57, 2}, {50, 3}, {58, 3}, {51, 2}}), {false, 0}},
    {"the first pair in index order buries the last pair", boardOf({{43, 2}, {44, 2}, {57, 2}, {50, 2}}), {true, 2}},
    {"a clearable part and a ring beside it",
     boardOf({{43, 2}, {44, 2}, {57, 2}, {50, 2}, {59, 3}, {52, 4}, {60, 4}, {53, 3}}),
     {false, 2}},
    // Row 6 of tier 0: card 7 has 0 on its left and 14 on its right; 14 is
    // free only once 7 or 21 is gone.
    {"a middle card freed from the side",
     boardOf({{0, 2}, {7, 3}, {14, 3}, {21, 2}, {28, 5}, {35, 4}, {42, 4}, {49, 6}, {56, 5}, {63, 6}}),
     {true, 5}},
};

class KnownBoards : public ::testing::TestWithParam<KnownBoard> {};

TEST_P(KnownBoards, PerfectPlayerReachesTheKnownCount) {
  Search search;
  EXPECT_EQ(search.solve(GetParam().board), GetParam().perfect);
}

INSTANTIATE_TEST_SUITE_P(Search, KnownBoards, ::testing::ValuesIn(knownBoards),
                         [](const auto& board) { return testing::testNameOf(board.param.name); });

TEST(Search, OneSearchJudgesBoardsOneAfterAnother) {
  // What the search learnt about one board must not leak into the next.
  Search search;
  EXPECT_EQ(search.solve(knownBoards[1].board), (Verdict{false, 0}));
  EXPECT_EQ(search.solve(knownBoards[0].board), (Verdict{true, 4}));
  EXPECT_EQ(search.solve(knownBoards[4].board), (Verdict{false, 2}));
}

TEST(Board, HandMadeBoardNeedsAnEvenNumberOfEachAnswer) {
  EXPECT_THROW(boardOf({{57, 2}, {58, 2}, {59, 2}}), std::invalid_argument);
}

}  // namespace
}  // namespace pamuroko::analyse
