#include "keyboard_focus.h"

#include <gtest/gtest.h>

#include "game_fixture.h"

namespace pamuroko::testing {
namespace {

constexpr std::optional<int> none = std::nullopt;

class KeyboardFocus : public ::testing::Test {
 protected:
  void SetUp() override { game.startInTableOrder(); }
  const Form1State& state() const { return game.state(); }
  GameFixture game;
};

// Row by row: the top card of tier 1, 2 and 3, and so on down; the lone
// card 0 begins the last row.
TEST_F(KeyboardFocus, AFullBoardReadsRowByRow) {
  std::vector<int> expected;
  for (int row = 0; row < 6; ++row) expected.insert(expected.end(), {22 + row, 43 + row, 57 + row});
  expected.insert(expected.end(), {0, 28, 49, 63});
  EXPECT_EQ(cardsInReadingOrder(state()), expected);
  EXPECT_EQ(firstCard(state()), 22);
  EXPECT_EQ(lastCard(state()), 63);
}

TEST_F(KeyboardFocus, NextAndPreviousStopAtTheEnds) {
  EXPECT_EQ(nextCard(state(), 22), 43);
  EXPECT_EQ(nextCard(state(), 57), 23);
  EXPECT_EQ(previousCard(state(), 23), 57);
  EXPECT_EQ(nextCard(state(), 62), 0);
  EXPECT_EQ(nextCard(state(), 63), none);
  EXPECT_EQ(previousCard(state(), 22), none);
  // From a card under others: the cards beside its place.
  EXPECT_EQ(nextCard(state(), 1), 43);
  EXPECT_EQ(previousCard(state(), 1), 22);
}

// When a card leaves the board the focus goes to the one that takes its
// place in reading order: the card it lay on, which sits a little to the right.
TEST_F(KeyboardFocus, AFlyingCardIsReplacedByTheCardItLayOn) {
  game.form1.lbl5MouseDown(57, buttons::left);
  game.form1.lbl5MouseDown(49, buttons::left);
  EXPECT_EQ(cardReplacing(state(), 57), 50);
  EXPECT_EQ(cardReplacing(state(), 49), 35);
  while (state().timer1Enabled) game.form1.timer1Tick();
  game.takePair(63, 47);  // one answer: 63 mod 8 = 47 mod 8
  EXPECT_EQ(cardReplacing(state(), 63), 56);
}

TEST_F(KeyboardFocus, TheLastCardLeavingGoesBack) {
  Form1State emptied = state();
  for (int card = 1; card < cardCount; ++card) emptied.lbl5[static_cast<std::size_t>(card)].visible = false;
  EXPECT_EQ(cardsInReadingOrder(emptied), std::vector<int>{0});
  EXPECT_EQ(cardReplacing(emptied, 63), 0);
  emptied.lbl5[0].visible = false;
  EXPECT_EQ(cardReplacing(emptied, 63), none);
  EXPECT_EQ(firstCard(emptied), none);
  EXPECT_EQ(lastCard(emptied), none);
}

struct Step {
  int from;
  Direction direction;
  std::optional<int> to;
};

TEST_F(KeyboardFocus, ArrowsGoToTheNearestCardThatWay) {
  const Step steps[] = {
      {22, Direction::right, 43},  {43, Direction::right, 57}, {57, Direction::right, none},
      {22, Direction::left, none}, {57, Direction::left, 43},  {44, Direction::left, 23},
      {22, Direction::down, 23},   {23, Direction::up, 22},    {22, Direction::up, none},
      {63, Direction::down, none}, {0, Direction::right, 28},  {28, Direction::left, 0},
      {0, Direction::up, 25},      {0, Direction::down, none}, {62, Direction::down, 63},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(::testing::Message() << step.from << " " << static_cast<int>(step.direction));
    EXPECT_EQ(cardInDirection(state(), step.from, step.direction), step.to);
  }
}

// With the top card of a column gone, Right from tier 1 goes to the card it
// lay on in tier 2; Down from the column's new top card goes on down.
TEST_F(KeyboardFocus, ArrowsFollowTheBoardAsItEmpties) {
  game.takePair(57, 49);
  EXPECT_EQ(cardInDirection(state(), 43, Direction::right), 50);
  EXPECT_EQ(cardInDirection(state(), 50, Direction::down), 58);
  EXPECT_EQ(cardInDirection(state(), 50, Direction::left), 43);
  EXPECT_EQ(cardInDirection(state(), 28, Direction::right), 35);
}

}  // namespace
}  // namespace pamuroko::testing
