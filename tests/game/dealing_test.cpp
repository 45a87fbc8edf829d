/*
 * Checks how a deal puts the 64 problem texts on the cards. mondaiitiran fills the list in table
 * order, then narabekae reseeds, exchanges texts in 64 steps of one draw each, and writes captions
 * and tier colours to the cards. The tests script the draws to force particular exchanges, or feed
 * generated ones to check what holds for different deals. The order of the two calls matters:
 * refilling the list first keeps an earlier shuffle out of the next deal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>

#include "game_fixture.h"
#include "same_state.h"

namespace pamuroko::testing {
namespace {

// The window is neither loaded nor activated here, so the tests see the work of the two dealing
// calls without the flags and stopwatch that a game start adds.
class Deal : public ::testing::Test, protected GameFixture {
 protected:
  void deal() {
    form1.mondaiitiran();
    form1.narabekae();
  }
  // Draws that leave every step in place except step `step`, which draws `draw`.
  void scriptOneSwap(int step, double draw) {
    random.scriptIdentityDeal();
    // Steps count from 1 and draws from 0, hence the step - 1.
    random.draws[at(step - 1)] = draw;
  }
};

TEST_F(Deal, ProblemListStartsInTableOrderAndTouchesNothingElse) {
  const Form1State before = state();
  form1.mondaiitiran();
  EXPECT_EQ(state().mondai, problemTable());
  EXPECT_EQ(state().mondai[0], u"　４÷２");
  EXPECT_EQ(state().mondai[63], u"８１÷９");
  Form1State expected = before;
  expected.mondai = problemTable();
  EXPECT_TRUE(sameState(state(), expected));
}

TEST_F(Deal, DrawsPickingTheirOwnStepLeaveTableOrder) {
  random.scriptIdentityDeal();
  deal();
  EXPECT_EQ(card(0).caption, u"　４÷２");
  EXPECT_EQ(card(63).caption, u"８１÷９");
  for (int i = 0; i < 64; ++i) EXPECT_EQ(card(i).caption, problemTable()[at(i)]) << i;
  EXPECT_EQ(state().mondai, problemTable());
}

// Step 1 has already left its own text in place, so step 2 exchanging with position 1 swaps just
// the first two cards.
TEST_F(Deal, DrawZeroExchangesWithPositionOne) {
  scriptOneSwap(2, 0.0);
  deal();
  EXPECT_EQ(card(0).caption, problemTable()[1]);
  EXPECT_EQ(card(1).caption, problemTable()[0]);
  for (int i = 2; i < 64; ++i) EXPECT_EQ(card(i).caption, problemTable()[at(i)]) << i;
}

// A draw d picks position floor(64 * d) + 1. The largest double below 1 still gives 63 + 1 = 64,
// so the pick stays inside the list.
TEST_F(Deal, DrawJustBelowOneExchangesWithPositionSixtyFour) {
  scriptOneSwap(1, std::nextafter(1.0, 0.0));
  deal();
  EXPECT_EQ(card(0).caption, u"８１÷９");
  EXPECT_EQ(card(63).caption, u"　４÷２");
  for (int i = 1; i < 63; ++i) EXPECT_EQ(card(i).caption, problemTable()[at(i)]) << i;
}

TEST_F(Deal, DrawInAPositionsSixtyFourthExchangesWithIt) {
  for (int k : {1, 2, 17, 33, 63, 64}) {
    // Tries both ends of the range that picks k. For k 17 these are 0.25 and the last double below
    // 0.265625; one step further would pick 18. For k 1 the text is exchanged with itself and both
    // checks still hold.
    for (double draw : {(k - 1) / 64.0, std::nextafter(k / 64.0, 0.0)}) {
      scriptOneSwap(1, draw);
      deal();
      EXPECT_EQ(card(0).caption, problemTable()[at(k - 1)]) << "k " << k << " draw " << draw;
      EXPECT_EQ(card(k - 1).caption, problemTable()[0]) << "k " << k << " draw " << draw;
    }
  }
}

TEST_F(Deal, EveryStepCoversAllPositionsAlsoThosePassed) {
  // Step 64 sends its text back to position 1: the shuffle does not narrow.
  scriptOneSwap(64, 0.0);
  // A shuffle that drew only from the positions not yet passed would have just position 64 left at
  // this step and would leave table order.
  deal();
  EXPECT_EQ(card(0).caption, u"８１÷９");
  EXPECT_EQ(card(63).caption, u"　４÷２");
}

TEST_F(Deal, ScriptedDealPutsTheWantedTextsOnTheCards) {
  random.scriptDeal(neighbourPairsDeal());
  deal();
  for (int k = 0; k < 32; ++k) {
    // Pair k lies on cards 2k and 2k + 1. For k 9 these are cards 18 and 19, both with answer 9
    // mod 8 + 2 = 3.
    EXPECT_EQ(answerOf(card(2 * k).caption), k % 8 + 2) << k;
    EXPECT_EQ(answerOf(card(2 * k + 1).caption), k % 8 + 2) << k;
  }
}

TEST_F(Deal, AnyDealShowsEveryTextOnceAndEightCardsPerAnswer) {
  std::uint32_t lcg = 12345;
  for (int game = 0; game < 20; ++game) {
    for (int i = 0; i < 64; ++i) {
      // Unsigned arithmetic wraps at 32 bits, and the fixed start value makes each run repeat the
      // same deals. Dropping the low 8 bits leaves 24, so dividing by 2 to the 24th gives a draw
      // from 0 up to but not including 1.
      lcg = lcg * 1664525u + 1013904223u;
      random.draws.push_back(static_cast<double>(lcg >> 8) / 16777216.0);
    }
    deal();
    std::set<Text> captions;
    std::array<int, 10> perAnswer{};
    for (int i = 0; i < 64; ++i) {
      captions.insert(card(i).caption);
      ++perAnswer[static_cast<std::size_t>(answerOf(card(i).caption))];
      EXPECT_EQ(card(i).caption, state().mondai[at(i)]);
    }
    EXPECT_EQ(captions, std::set<Text>(problemTable().begin(), problemTable().end()));
    for (int answer = 2; answer <= 9; ++answer) EXPECT_EQ(perAnswer[static_cast<std::size_t>(answer)], 8);
  }
}

TEST_F(Deal, ReseedsFromTheClockOnceBeforeItsSixtyFourDraws) {
  random.scriptIdentityDeal();
  clock.set(5'000'000);
  deal();
  EXPECT_EQ(random.reseeds, 1);
  EXPECT_EQ(random.lastSeed, DateTime{5'000'000});
  // A full 64 draws counted since the reseed shows that it came before the first draw; a reseed
  // part way would leave a smaller count.
  EXPECT_EQ(random.drawsSinceReseed, 64);

  clock.advance(42);
  deal();
  EXPECT_EQ(random.reseeds, 2);
  EXPECT_EQ(random.lastSeed, DateTime{5'000'042});
  EXPECT_EQ(random.drawsSinceReseed, 64);
}

TEST_F(Deal, PaintsEveryTierInItsColoursWhateverTheCardsShowedBefore) {
  arrange([](Form1State& s) {
    s.lbl5[at(0)].background = colours::black;   // a selected card
    s.lbl5[at(30)].textColour = colours::grey;   // a blocked card
    s.lbl5[at(45)].background = colours::black;  // a removed card
    s.lbl5[at(45)].visible = false;
    s.lbl5[at(60)].textColour = colours::grey;
  });
  random.scriptIdentityDeal();
  deal();
  struct TierRange {
    int first;
    int last;
    Colour background;
    Colour text;
  };
  const TierRange tiers[] = {
      {0, 21, 0x000080, 0x00C0C0},
      {22, 42, 0x808000, 0xFFFF00},
      {43, 56, 0x008080, 0x00FF00},
      {57, 63, 0x800080, 0xFF00FF},
  };
  // The four ranges meet without a gap, so every card is checked, including those given black or
  // grey above.
  for (const TierRange& tier : tiers)
    for (int i = tier.first; i <= tier.last; ++i) {
      EXPECT_EQ(card(i).background, tier.background) << i;
      EXPECT_EQ(card(i).textColour, tier.text) << i;
    }
}

TEST_F(Deal, MovesNoCardAndNoShadowAndSetsNoFlag) {
  // These values differ from the initial ones, so a deal that reset the board or the flags would
  // show up below.
  arrange([](Form1State& s) {
    s.lbl5[at(45)].visible = false;
    s.kage1[at(45)].visible = false;
    s.flags.ue[at(3)] = -1;
  });
  const Form1State before = state();
  random.scriptIdentityDeal();
  deal();
  for (int i = 0; i < 64; ++i) {
    EXPECT_EQ(card(i).top, before.lbl5[at(i)].top);
    EXPECT_EQ(card(i).visible, before.lbl5[at(i)].visible);
    EXPECT_EQ(card(i).height, before.lbl5[at(i)].height);
  }
  EXPECT_EQ(state().kage1, before.kage1);
  EXPECT_EQ(state().kage2, before.kage2);
  EXPECT_EQ(state().flags, before.flags);
}

}  // namespace
}  // namespace pamuroko::testing
