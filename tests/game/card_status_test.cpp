#include "card_status.h"

#include <gtest/gtest.h>

#include "game_fixture.h"

namespace pamuroko::testing {
namespace {

// Cards in table order: at the start 0 and 63 are takeable, 1 is covered with
// a free side, 7 is covered and blocked on both sides; 0 and 8 share answer 2.
TEST(CardStatus, AFullBoard) {
  GameFixture game;
  game.startInTableOrder();
  EXPECT_EQ(cardStatus(game.state(), 0), CardStatus::takeable);
  EXPECT_EQ(cardStatus(game.state(), 63), CardStatus::takeable);
  EXPECT_EQ(cardStatus(game.state(), 1), CardStatus::covered);
  EXPECT_EQ(cardStatus(game.state(), 7), CardStatus::blockedOnBothSides);
}

TEST(CardStatus, ThePendingFirstCardIsChosen) {
  GameFixture game;
  game.startInTableOrder();
  game.form1.lbl5MouseDown(0, buttons::left);
  EXPECT_EQ(cardStatus(game.state(), 0), CardStatus::chosen);
  game.form1.label1Click();
  EXPECT_EQ(cardStatus(game.state(), 0), CardStatus::takeable);
}

TEST(CardStatus, APairFliesThenIsGone) {
  GameFixture game;
  game.startWithNeighbourPairs();
  game.form1.lbl5MouseDown(63, buttons::left);
  game.form1.lbl5MouseDown(62, buttons::left);
  EXPECT_EQ(cardStatus(game.state(), 63), CardStatus::flying);
  // "とりけし" gives the flying pair its colour back; it flies on all the same.
  game.form1.label1Click();
  EXPECT_EQ(cardStatus(game.state(), 62), CardStatus::flying);
  while (game.state().timer1Enabled) game.form1.timer1Tick();
  EXPECT_EQ(cardStatus(game.state(), 63), CardStatus::gone);
  EXPECT_EQ(cardStatus(game.state(), 62), CardStatus::gone);
}

}  // namespace
}  // namespace pamuroko::testing
