/*
 * Follows the board from a new window through load, game start and the return to the menu. Load
 * only readies the window for a first card; activation deals, sets the flags and starts the
 * stopwatch without moving a card. The return click lays all cards and shadows out again on rows
 * 750 apart instead of the first 735, and drops a pending or flying pair. Captions, colours and
 * flags of the next game come from the activation that follows, so the tests run return and
 * activation in that order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "layout.h"
#include "same_state.h"

namespace pamuroko::testing {
namespace {

// Card tops after a re-layout, by tier and row.
constexpr int reLaidTops[4][7] = {
    {945, 1695, 2445, 3195, 3945, 4695, 5445},
    {735, 1485, 2235, 2985, 3735, 4485, 5235},
    {525, 1275, 2025, 2775, 3525, 4275, 5025},
    {315, 1065, 1815, 2565, 3315, 4065, 4815},
};

// Works for the lone card 0 too: it belongs to tier 0 and the last row, so its top is 5445.
int reLaidTop(int card) { return reLaidTops[tierOf(card)][rowOf(card)]; }

void expectReLaidBoard(const Form1State& s) {
  for (int i = 0; i < 64; ++i) {
    const Card& c = s.lbl5[at(i)];
    EXPECT_EQ(c.top, reLaidTop(i)) << i;
    // Checks the table against its rule: 750 down per row, 210 up per tier. Card 63, in row 6 of
    // tier 3, gives 945 + 4500 - 630 = 4815.
    EXPECT_EQ(c.top, 945 + 750 * rowOf(i) - 210 * tierOf(i)) << i;
    EXPECT_EQ(c.height, 750) << i;
    EXPECT_TRUE(c.visible) << i;
    // The bottom shadow starts exactly at the card's lower edge after a re-layout, while in the
    // design layout it starts 735 below the top, 15 inside the card.
    EXPECT_EQ(s.kage1[at(i)].top, c.top + 750) << i;
    EXPECT_EQ(s.kage2[at(i)].top, c.top) << i;
    EXPECT_TRUE(s.kage1[at(i)].visible) << i;
    EXPECT_TRUE(s.kage2[at(i)].visible) << i;
  }
  EXPECT_TRUE(s.pictokeiVisible);
}

// Paints in a fixture of its own, so that the reference commands don't mix with those on the
// canvas under test.
std::vector<std::string> faceCommands() {
  GameFixture other;
  other.form1.pictokeiPaint();
  return other.canvas.commands;
}

class GameStart : public ::testing::Test, protected GameFixture {};

// The sampled cards include the first and last of each tier. Left edges are asked of the layout
// functions and tops of the window's state, since a re-layout changes the tops.
TEST_F(GameStart, WindowStartsInItsDesignLayout) {
  struct Telling {
    int card, left, top, bottomShadowTop, rightShadowLeft;
  };
  const Telling rows[] = {
      {0, 210, 5355, 6090, 2100},   {1, 2100, 945, 1680, 3990},   {7, 2100, 5355, 6090, 3990},
      {8, 3990, 945, 1680, 5880},   {21, 5880, 5355, 6090, 7770}, {22, 1995, 735, 1470, 3885},
      {42, 5775, 5145, 5880, 7665}, {43, 3780, 525, 1260, 5670},  {56, 5670, 4935, 5670, 7560},
      {57, 5565, 315, 1050, 7455},  {63, 5565, 4725, 5460, 7455},
  };
  for (const Telling& row : rows) {
    EXPECT_EQ(layout::cardLeft(row.card), row.left) << row.card;
    EXPECT_EQ(card(row.card).top, row.top) << row.card;
    EXPECT_EQ(state().kage1[at(row.card)].top, row.bottomShadowTop) << row.card;
    EXPECT_EQ(state().kage2[at(row.card)].top, row.top) << row.card;
    EXPECT_EQ(layout::rightShadowLeft(row.card), row.rightShadowLeft) << row.card;
  }
  for (int i = 0; i < 64; ++i) {
    // The last row of tier 0 gives 945 + 735 * 6 = 5355, the top of cards 0 and 7 in the table
    // above.
    EXPECT_EQ(card(i).top, 945 + 735 * rowOf(i) - 210 * tierOf(i)) << i;
    EXPECT_TRUE(card(i).visible) << i;
    EXPECT_TRUE(card(i).caption.empty()) << i;
    EXPECT_EQ(card(i).background, colours::white) << i;
    EXPECT_EQ(card(i).height, 750) << i;
    EXPECT_TRUE(state().kage1[at(i)].visible) << i;
    EXPECT_TRUE(state().kage2[at(i)].visible) << i;
  }
  EXPECT_FALSE(state().lbltyuui.visible);
  EXPECT_TRUE(state().lbltime.caption.empty());
  EXPECT_FALSE(state().timer1Enabled);
  EXPECT_FALSE(state().timer2Enabled);
  EXPECT_FALSE(state().timer3Enabled);
  EXPECT_EQ(state().joutai, Joutai::none);
}

TEST_F(GameStart, LoadWaitsForTheFirstCardAndDoesNothingElse) {
  Form1State expected = state();
  expected.joutai = Joutai::waitingForFirst;
  // An empty Changes means that loading reports nothing to redraw, although the state did move on.
  EXPECT_EQ(form1.form1Load(), Changes{});
  EXPECT_TRUE(sameState(state(), expected));
}

TEST_F(GameStart, StartDealsSetsTheFlagsAndStartsTheStopwatch) {
  form1.form1Load();
  // Leaves traces of an earlier game. The count has to be reset by the start, while the labels,
  // the moved card and its hidden shadow have to survive it. The edit comes after loading because
  // it builds the new window from the current state, which keeps the wait for a first card.
  arrange([](Form1State& s) {
    s.kesimaisuu = 12;
    s.lbltime.caption = u"07:07";
    s.lbltyuui.caption = u"そのカードはえらべません";
    s.lbl5[at(30)].visible = false;  // whatever the board showed stays
    s.lbl5[at(30)].top = -3000;
    s.kage1[at(30)].visible = false;
  });
  const Form1State before = state();
  clock.set(2'000'000);
  random.scriptIdentityDeal();

  const Changes changes = form1.form1Activate();

  for (int i = 0; i < 64; ++i) EXPECT_EQ(card(i).caption, problemTable()[at(i)]) << i;
  Flags startFlags;
  setStartFlags(startFlags);
  EXPECT_EQ(state().flags, startFlags);
  // Card 7 is blocked on both sides at the start, so it turns grey after the deal has painted it;
  // the free card 0 keeps its tier's text colour. Setting the flags before dealing would lose the
  // grey.
  EXPECT_EQ(card(7).textColour, colours::grey);
  EXPECT_EQ(card(0).textColour, tierColours(0).text);
  EXPECT_EQ(state().kaisi, DateTime{2'000'000});
  EXPECT_EQ(state().kesimaisuu, 0);
  EXPECT_TRUE(state().timer3Enabled);
  for (int i = 0; i < 64; ++i) {
    EXPECT_EQ(card(i).top, before.lbl5[at(i)].top) << i;
    EXPECT_EQ(card(i).visible, before.lbl5[at(i)].visible) << i;
  }
  EXPECT_EQ(state().kage1, before.kage1);
  EXPECT_EQ(state().kage2, before.kage2);
  EXPECT_EQ(state().lbltime, before.lbltime);
  EXPECT_EQ(state().lbltyuui, before.lbltyuui);
  EXPECT_EQ(state().joutai, Joutai::waitingForFirst);
  EXPECT_TRUE(canvas.commands.empty());

  // All cards are reported because captions and colours changed, but no shadow and no clock box,
  // as the start leaves those alone.
  Changes expected;
  expected.cards.set();
  expected.timers = true;
  EXPECT_EQ(changes, expected);
}

TEST_F(GameStart, FirstGameIsPlayedOnTheDesignRows) {
  startInTableOrder();
  EXPECT_EQ(card(2).top - card(1).top, 735);
  EXPECT_EQ(state().kage1[at(1)].top, card(1).top + 735);
}

class Return : public ::testing::Test, protected GameFixture {
 protected:
  void SetUp() override { startWithNeighbourPairs(); }
  Changes returnToMenu() {
    // Drops what was drawn before, so that the canvas holds only the commands of the return
    // itself.
    canvas.commands.clear();
    return form1.lblmotoClick();
  }
};

TEST_F(Return, LaysOutACompleteBoardAndRestartsTheStopwatch) {
  takePair(63, 62);
  takePair(61, 60);
  // Card 8 is covered, so this press chooses nothing and starts timer2, which must still run after
  // the return.
  form1.lbl5MouseDown(8, buttons::left);  // a blink under way is left to end by itself
  const Form1State before = state();
  clock.set(3'000'000);

  const Changes changes = returnToMenu();

  expectReLaidBoard(state());
  EXPECT_EQ(state().kesimaisuu, 0);
  EXPECT_TRUE(state().timer3Enabled);
  EXPECT_EQ(state().kaisi, DateTime{3'000'000});
  EXPECT_EQ(canvas.commands, faceCommands());
  // The return moves and shows the cards but keeps their old texts and colours; these are replaced
  // only when the next activation deals.
  for (int i = 0; i < 64; ++i) {
    EXPECT_EQ(card(i).caption, before.lbl5[at(i)].caption) << i;
    EXPECT_EQ(card(i).background, before.lbl5[at(i)].background) << i;
    EXPECT_EQ(card(i).textColour, before.lbl5[at(i)].textColour) << i;
  }
  EXPECT_EQ(state().lbltime, before.lbltime);
  EXPECT_EQ(state().lbltyuui, before.lbltyuui);
  EXPECT_TRUE(state().timer2Enabled);

  Changes expected;
  expected.cards.set();
  expected.bottomShadows.set();
  expected.rightShadows.set();
  expected.clockBox = true;
  // The timers field tells of a change, not of a running timer: with timer3 already on and no pair
  // in flight, the return switches nothing.
  expected.timers = false;  // the stopwatch was running already
  EXPECT_EQ(changes, expected);
}

TEST_F(Return, TwiceGivesTheSamePlaces) {
  takePair(63, 62);
  returnToMenu();
  const Form1State first = state();
  random.scriptDeal(neighbourPairsDeal());
  form1.form1Activate();
  takePair(57, 56);
  takePair(63, 62);
  returnToMenu();
  // Tops must be set from fixed places. If the return shifted cards from where they stood, the
  // second return would drift away from the first.
  for (int i = 0; i < 64; ++i) {
    EXPECT_EQ(card(i).top, first.lbl5[at(i)].top) << i;
    EXPECT_EQ(card(i).visible, first.lbl5[at(i)].visible) << i;
  }
  EXPECT_EQ(state().kage1, first.kage1);
  EXPECT_EQ(state().kage2, first.kage2);
}

TEST_F(Return, AfterAFinishedGameTheStopwatchRunsAgainFromTheNextStart) {
  // Pairs go from the highest index down because cards of higher tiers lie on the lower ones. The
  // last pair ends the game and stops the stopwatch, which the return then has to start again.
  for (int k = 31; k >= 0; --k) takePair(2 * k + 1, 2 * k);
  ASSERT_FALSE(state().timer3Enabled);
  returnToMenu();
  EXPECT_TRUE(state().timer3Enabled);
  EXPECT_EQ(state().kesimaisuu, 0);
  expectReLaidBoard(state());
  clock.advance(30);
  random.scriptDeal(neighbourPairsDeal());
  form1.form1Activate();
  // The return also set a start time, 30 seconds earlier; the activation has to replace it, or
  // time spent in the menu would count as play.
  EXPECT_EQ(state().kaisi, clock.now());
}

TEST_F(Return, PendingFirstCardDoesNotReachTheNextGame) {
  form1.lbl5MouseDown(63, buttons::left);
  ASSERT_EQ(state().joutai, Joutai::waitingForSecond);
  returnToMenu();
  EXPECT_EQ(state().joutai, Joutai::waitingForFirst);
  random.scriptIdentityDeal();  // card 63 now has answer 9, card 57 answer 3
  form1.form1Activate();
  // The first left press chooses a first card, whatever the old answer was.
  form1.lbl5MouseDown(57, buttons::left);
  // Had the old wait for a second card survived, this press would have been compared with answer 9
  // of card 63 instead of choosing a first card.
  EXPECT_EQ(state().joutai, Joutai::waitingForSecond);
  EXPECT_EQ(state().ichimaime, 57);
  EXPECT_EQ(state().kotae, 3);
  form1.lbl5MouseDown(25, buttons::left);  // answer 3, takeable
  // The count rises by two at the second press, before a single tick of the flight.
  EXPECT_EQ(state().kesimaisuu, 2);
  while (state().timer1Enabled) form1.timer1Tick();
  EXPECT_FALSE(card(57).visible);
  EXPECT_FALSE(card(25).visible);
}

TEST_F(Return, FlyingPairDoesNotReachTheNextGame) {
  form1.lbl5MouseDown(63, buttons::left);
  form1.lbl5MouseDown(62, buttons::left);
  // One tick leaves the pair part way, so the return has to deal with cards that have moved but
  // not yet gone.
  form1.timer1Tick();
  ASSERT_TRUE(state().timer1Enabled);
  returnToMenu();
  // A timer left running would go on moving the two cards away from the rows just laid out.
  EXPECT_FALSE(state().timer1Enabled);
  EXPECT_EQ(state().joutai, Joutai::waitingForFirst);
  expectReLaidBoard(state());

  random.scriptDeal(neighbourPairsDeal());
  form1.form1Activate();
  // The two cards are back in play and can be taken like any others.
  form1.lbl5MouseDown(63, buttons::left);
  EXPECT_EQ(state().joutai, Joutai::waitingForSecond);
  form1.lbl5MouseDown(62, buttons::left);
  // It is 2 and not 4, because the return cleared the count of the pair that was still flying.
  EXPECT_EQ(state().kesimaisuu, 2);
  int ticks = 0;
  // The limit of 20 turns a flight that never ends into a failed check instead of a hanging test.
  while (state().timer1Enabled && ticks < 20) {
    form1.timer1Tick();
    ++ticks;
  }
  EXPECT_EQ(ticks, 6);  // from the re-laid rows 6 and 5 of tier 3
  EXPECT_FALSE(card(63).visible);
  EXPECT_FALSE(card(62).visible);
}

}  // namespace
}  // namespace pamuroko::testing
