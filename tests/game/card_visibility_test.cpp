#include "card_visibility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "card_status.h"
#include "game_fixture.h"
#include "problems.h"

namespace pamuroko::testing {
namespace {

// On a full board a card is hidden exactly when a card lies on it, on the
// first game's rows and on the rows laid out again after a return alike.
TEST(CardVisibility, OnAFullBoardTheCoveredCardsAreHidden) {
  GameFixture game;
  game.startInTableOrder();
  for (bool laidOutAgain : {false, true}) {
    if (laidOutAgain) {
      game.form1.lblmotoClick();
      game.form1.form1Activate();
    }
    for (int card = 0; card < cardCount; ++card) {
      SCOPED_TRACE(card);
      EXPECT_EQ(fullyHidden(game.state(), card), covered(game.state().flags, card));
      EXPECT_EQ(onBoard(game.state(), card), !covered(game.state().flags, card));
    }
  }
}

// Card 21 is hidden by card 42 and both of its shadows.
TEST(CardVisibility, ShadowsHideWhatTheyFallOn) {
  GameFixture game;
  game.startInTableOrder();
  Form1State state = game.state();
  state.kage2[42].visible = false;
  EXPECT_FALSE(fullyHidden(state, 21));
  state = game.state();
  state.kage1[42].visible = false;
  EXPECT_FALSE(fullyHidden(state, 21));
  // Card 0 lies under its own shadows, which never hide all of it.
  EXPECT_FALSE(fullyHidden(game.state(), 0));
}

// Cards 57 and 49 share an answer. While they fly, neither is on the board,
// and the cards they lay on show at once: their shadows went with the pair.
TEST(CardVisibility, APairLeavesTheBoardAsItStartsToFly) {
  GameFixture game;
  game.startInTableOrder();
  game.form1.lbl5MouseDown(57, buttons::left);
  EXPECT_TRUE(onBoard(game.state(), 57));
  game.form1.lbl5MouseDown(49, buttons::left);
  ASSERT_TRUE(game.state().timer1Enabled);
  EXPECT_FALSE(onBoard(game.state(), 57));
  EXPECT_FALSE(onBoard(game.state(), 49));
  EXPECT_TRUE(onBoard(game.state(), 50));
  // Card 35 shows below the flying card 49, blocked on both sides.
  EXPECT_TRUE(onBoard(game.state(), 35));
  EXPECT_EQ(cardStatus(game.state(), 35), CardStatus::blockedOnBothSides);
  while (game.state().timer1Enabled) game.form1.timer1Tick();
  EXPECT_FALSE(onBoard(game.state(), 57));
  EXPECT_TRUE(onBoard(game.state(), 50));
}

// Between flights, over whole games of random pairs on random deals, a card
// can be seen exactly when it is still there and nothing lies on it: the
// keyboard reaches every card that can be taken, and only those in sight.
TEST(CardVisibility, BetweenFlightsTheCardsInSightAreTheUncoveredOnes) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    std::array<int, 64> positions{};
    std::iota(positions.begin(), positions.end(), 1);
    std::shuffle(positions.begin(), positions.end(), random);
    GameFixture game;
    game.form1.form1Load();
    game.random.scriptDeal(positions);
    game.form1.form1Activate();
    while (true) {
      for (int card = 0; card < cardCount; ++card)
        ASSERT_EQ(onBoard(game.state(), card), game.card(card).visible && !covered(game.state().flags, card)) << card;
      std::vector<std::pair<int, int>> pairs;
      for (int a = 0; a < cardCount; ++a)
        for (int b = a + 1; b < cardCount; ++b)
          if (cardStatus(game.state(), a) == CardStatus::takeable &&
              cardStatus(game.state(), b) == CardStatus::takeable &&
              answerOf(game.card(a).caption) == answerOf(game.card(b).caption))
            pairs.emplace_back(a, b);
      if (pairs.empty()) break;
      const auto [a, b] = pairs[random() % pairs.size()];
      game.takePair(a, b);
    }
  }
}

TEST(CardVisibility, RectanglesFollowTheState) {
  GameFixture game;
  game.startInTableOrder();
  EXPECT_EQ(cardRect(game.state(), 57), (Rect{5565, 315, 1905, 750}));
  EXPECT_EQ(bottomShadowRect(game.state(), 0), (Rect{210, 6090, 1905, 225}));
  EXPECT_EQ(rightShadowRect(game.state(), 21), (Rect{7770, 5355, 120, 960}));
  game.takePair(57, 49);
  EXPECT_LT(cardRect(game.state(), 57).top, -layout::cardHeight + 1);
}

}  // namespace
}  // namespace pamuroko::testing
