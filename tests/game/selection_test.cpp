/*
 * Presses cards on a board laid out in table order and checks how the game handles a choice of
 * two: picking the first card, completing a pair, warning, cancelling or ignoring the press. The
 * table-driven test brings the game to one of three starting points, copies the state, presses
 * once and builds the expected state from that copy, so an unwanted change to a field fails as
 * surely as a missing one. The returned Changes must match as well. The sequence tests then follow
 * several presses, timer ticks and the cancel label through one game.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "game_fixture.h"
#include "same_state.h"

namespace pamuroko::testing {
namespace {

const Text warningText = u"そのカードはえらべません";

// With the cards in table order card i has answer i mod 8 + 2. At the start
// 0 (answer 2), 22 (8), 24 (2) and 63 (9) are takeable; 1 and 16 are covered
// with a free side (16 and 56 have answer 2); 7, 8 and 32 are covered and
// blocked on both sides (8 and 32 have answer 2).
enum class Start { waitingForFirst, firstCardIs0, pairFlying };

enum class Effect { nothing, warning, chooseFirst, completePair, cancel };

// A row runs in the order start, arrange, press: real presses reach the start, and arrange then
// edits the state directly.
struct PressCase {
  const char* what;
  Start start;
  void (*arrange)(Form1State&);  // may be null
  int card;
  int button;
  Effect effect;
};

// GoogleTest finds this by argument-dependent lookup and shows the description when a case fails;
// without it the struct would be printed as raw bytes.
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.what; }

// Card 32 keeps both side flags, so with its cover gone only the sides can refuse it.
void uncover32(Form1State& s) { s.flags.ue[32] = 0; }
void hide0(Form1State& s) { s.lbl5[0].visible = false; }
void hide7(Form1State& s) { s.lbl5[7].visible = false; }
void hide24(Form1State& s) { s.lbl5[24].visible = false; }
// A card taken earlier is hidden but still black. Cancelling picks cards by their black background
// and not by visibility, so this one gets its tier colour back while staying hidden.
void removed60(Form1State& s) {
  s.lbl5[60].background = colours::black;
  s.lbl5[60].visible = false;
}
// Gives the second state without any black card, so a cancel finds nothing to restore and leaves
// joutai as it is.
void waitingWithoutBlackCard(Form1State& s) { s.joutai = Joutai::waitingForSecond; }

constexpr int middle = 4;

// The rows also fix which check comes first. A flight or a hidden card silences left and right
// presses alike. Blocked sides warn before answers are compared: card 7 has answer 9 against the
// pending 2 and still warns. A covered card with a free side is ignored without a word even if its
// answer matches, as with 16.
const PressCase pressCases[] = {
    {"takeable first card", Start::waitingForFirst, nullptr, 0, buttons::left, Effect::chooseFirst},
    {"takeable top card", Start::waitingForFirst, nullptr, 63, buttons::left, Effect::chooseFirst},
    {"covered card with a free side", Start::waitingForFirst, nullptr, 1, buttons::left, Effect::nothing},
    {"covered card free on the right", Start::waitingForFirst, nullptr, 16, buttons::left, Effect::nothing},
    {"covered blocked card", Start::waitingForFirst, nullptr, 7, buttons::left, Effect::warning},
    {"uncovered blocked card", Start::waitingForFirst, uncover32, 32, buttons::left, Effect::warning},
    {"right press with nothing chosen", Start::waitingForFirst, nullptr, 7, buttons::right, Effect::cancel},
    {"right press gives removed cards their colour", Start::waitingForFirst, removed60, 0, buttons::right,
     Effect::cancel},
    {"middle button", Start::waitingForFirst, nullptr, 0, middle, Effect::nothing},
    {"no button", Start::waitingForFirst, nullptr, 0, 0, Effect::nothing},
    {"fourth button", Start::waitingForFirst, nullptr, 0, 8, Effect::nothing},
    {"hidden card", Start::waitingForFirst, hide0, 0, buttons::left, Effect::nothing},
    {"hidden blocked card", Start::waitingForFirst, hide7, 7, buttons::left, Effect::nothing},
    {"hidden card, right button", Start::waitingForFirst, removed60, 60, buttons::right, Effect::nothing},

    {"takeable card with the same answer", Start::firstCardIs0, nullptr, 24, buttons::left, Effect::completePair},
    {"takeable card with another answer", Start::firstCardIs0, nullptr, 22, buttons::left, Effect::nothing},
    {"the pending first card", Start::firstCardIs0, nullptr, 0, buttons::left, Effect::nothing},
    {"covered card with the same answer", Start::firstCardIs0, nullptr, 16, buttons::left, Effect::nothing},
    {"covered top-tier neighbour with the same answer", Start::firstCardIs0, nullptr, 56, buttons::left,
     Effect::nothing},
    {"covered blocked card with the same answer", Start::firstCardIs0, nullptr, 8, buttons::left, Effect::warning},
    {"uncovered blocked card with the same answer", Start::firstCardIs0, uncover32, 32, buttons::left, Effect::warning},
    {"blocked card with another answer", Start::firstCardIs0, nullptr, 7, buttons::left, Effect::warning},
    {"right press on a blocked card", Start::firstCardIs0, nullptr, 7, buttons::right, Effect::cancel},
    {"right press on a covered card", Start::firstCardIs0, nullptr, 1, buttons::right, Effect::cancel},
    {"right press on the pending card", Start::firstCardIs0, nullptr, 0, buttons::right, Effect::cancel},
    {"right press on a takeable card", Start::firstCardIs0, nullptr, 24, buttons::right, Effect::cancel},
    {"middle button on a match", Start::firstCardIs0, nullptr, 24, middle, Effect::nothing},
    {"hidden match", Start::firstCardIs0, hide24, 24, buttons::left, Effect::nothing},
    {"right press on a hidden card", Start::firstCardIs0, hide24, 24, buttons::right, Effect::nothing},
    {"cancel finding no black card", Start::waitingForFirst, waitingWithoutBlackCard, 1, buttons::right,
     Effect::cancel},

    {"takeable card during the flight", Start::pairFlying, nullptr, 22, buttons::left, Effect::nothing},
    {"blocked card during the flight", Start::pairFlying, nullptr, 7, buttons::left, Effect::nothing},
    {"right press during the flight", Start::pairFlying, nullptr, 1, buttons::right, Effect::nothing},
    {"middle button during the flight", Start::pairFlying, nullptr, 22, middle, Effect::nothing},
    {"a flying card", Start::pairFlying, nullptr, 0, buttons::left, Effect::nothing},
};

class Press : public ::testing::TestWithParam<PressCase>, protected GameFixture {};

TEST_P(Press, HasItsEffect) {
  const PressCase& c = GetParam();
  startInTableOrder();
  // Both later starts need card 0 pressed first; the flight then begins with 24, whose answer 24
  // mod 8 + 2 = 2 equals that of card 0.
  if (c.start == Start::firstCardIs0 || c.start == Start::pairFlying) form1.lbl5MouseDown(0, buttons::left);
  if (c.start == Start::pairFlying) form1.lbl5MouseDown(24, buttons::left);
  if (c.arrange) arrange(c.arrange);
  // The copy is taken after arrange, so edits made by hand belong to the starting position and not
  // to the effect of the press.
  const Form1State before = state();

  const Changes changes = form1.lbl5MouseDown(c.card, c.button);

  Form1State expected = before;
  Changes expectedChanges;
  switch (c.effect) {
    case Effect::nothing:
      break;
    case Effect::warning:
      expected.lbltyuui.caption = warningText;
      expected.timer2Enabled = true;
      expectedChanges.warningLabel = true;
      expectedChanges.timers = true;
      break;
    case Effect::chooseFirst:
      expected.lbl5[at(c.card)].background = colours::black;
      expected.kotae = static_cast<std::int16_t>(c.card % 8 + 2);
      expected.ichimaime = static_cast<std::int16_t>(c.card);
      expected.joutai = Joutai::waitingForSecond;
      expectedChanges.cards.set(at(c.card));
      break;
    case Effect::cancel:
      // Every black card is restored, not just the pending one. joutai returns to the first state
      // only when a black card was found, so the row without one expects no change at all,
      // although joutai says a second card is awaited.
      for (int i = 0; i < 64; ++i) {
        if (expected.lbl5[at(i)].background != colours::black) continue;
        expected.lbl5[at(i)].background = tierColours(tierOf(i)).background;
        expected.joutai = Joutai::waitingForFirst;
        expectedChanges.cards.set(at(i));
      }
      break;
    case Effect::completePair: {
      const int first = before.ichimaime;
      expected.lbl5[at(c.card)].background = colours::black;
      expected.nimaime = static_cast<std::int16_t>(c.card);
      expected.joutai = Joutai::waitingForFirst;
      expected.timer1Enabled = true;
      // Both cards count as gone once the pair is accepted, before the flight has moved them.
      expected.kesimaisuu = static_cast<std::int16_t>(before.kesimaisuu + 2);
      // The flags must be released before the text colours are worked out below, since
      // blockedOnBothSides reads them. Taking 0 and 24 clears the left flags of 7 and 31, so these
      // two lose their grey.
      releaseNeighbours(expected.flags, first, c.card);
      expectedChanges.cards.set(at(c.card));
      expectedChanges.timers = true;
      for (int k : {first, c.card}) {
        expected.kage1[at(k)].visible = false;
        expected.kage2[at(k)].visible = false;
        expectedChanges.bottomShadows.set(at(k));
        expectedChanges.rightShadows.set(at(k));
      }
      // Only cards 7 to 35 can change text colour here. Within them 22 to 28 have no left
      // neighbour and can never be blocked; they keep the colour they had, while the others are
      // given grey or their tier's colour afresh.
      for (int i = 7; i <= 35; ++i) {
        const bool blocked = blockedOnBothSides(expected.flags, i);
        const Colour text = blocked                ? colours::grey
                            : (i >= 22 && i <= 28) ? before.lbl5[at(i)].textColour
                                                   : tierColours(tierOf(i)).text;
        if (text != before.lbl5[at(i)].textColour) expectedChanges.cards.set(at(i));
        expected.lbl5[at(i)].textColour = text;
      }
      break;
    }
  }
  EXPECT_TRUE(sameState(state(), expected)) << c.what;
  EXPECT_EQ(changes, expectedChanges) << c.what;
}

// Test names may hold only letters and digits here and must be unique. Other characters are
// dropped and start a new capital: "hidden card, right button" becomes HiddenCardRightButton, so
// descriptions differing only in punctuation would collide.
std::string caseName(const ::testing::TestParamInfo<PressCase>& info) {
  std::string name;
  bool upper = true;
  for (const char* c = info.param.what; *c; ++c) {
    if (std::isalnum(static_cast<unsigned char>(*c))) {
      name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
      upper = false;
    } else {
      upper = true;
    }
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Selection, Press, ::testing::ValuesIn(pressCases), caseName);

class SelectionSequence : public ::testing::Test, protected GameFixture {
 protected:
  void SetUp() override { startInTableOrder(); }
};

// Card 22 has answer 8 against the pending 2. The mismatch neither cancels the first card nor
// replaces it, so 24 can still complete the pair.
TEST_F(SelectionSequence, AnotherAnswerIsIgnoredAndTheRightOneStillCompletes) {
  form1.lbl5MouseDown(0, buttons::left);
  form1.lbl5MouseDown(22, buttons::left);
  EXPECT_EQ(state().joutai, Joutai::waitingForSecond);
  EXPECT_EQ(card(0).background, colours::black);
  EXPECT_NE(card(22).background, colours::black);
  form1.lbl5MouseDown(24, buttons::left);
  EXPECT_EQ(state().joutai, Joutai::waitingForFirst);
  EXPECT_TRUE(state().timer1Enabled);
  EXPECT_EQ(state().ichimaime, 0);
  EXPECT_EQ(state().nimaime, 24);
}

TEST_F(SelectionSequence, WarningInTheSecondStateKeepsTheFirstCardPending) {
  form1.lbl5MouseDown(0, buttons::left);
  form1.lbl5MouseDown(8, buttons::left);
  EXPECT_EQ(state().lbltyuui.caption, warningText);
  EXPECT_TRUE(state().timer2Enabled);
  EXPECT_EQ(state().joutai, Joutai::waitingForSecond);
  EXPECT_EQ(card(0).background, colours::black);
  form1.lbl5MouseDown(24, buttons::left);
  EXPECT_EQ(state().kesimaisuu, 2);
}

// The right press lands on card 1, not on the pending one: a cancel does not depend on which
// visible card is under the pointer.
TEST_F(SelectionSequence, CancelledFirstCardCanBeChosenAgainAtOnce) {
  form1.lbl5MouseDown(0, buttons::left);
  form1.lbl5MouseDown(1, buttons::right);
  EXPECT_EQ(state().joutai, Joutai::waitingForFirst);
  EXPECT_EQ(card(0).background, tierColours(0).background);
  form1.lbl5MouseDown(0, buttons::left);
  EXPECT_EQ(state().joutai, Joutai::waitingForSecond);
  EXPECT_EQ(card(0).background, colours::black);
}

TEST_F(SelectionSequence, CancelLabelCancelsLikeTheRightButton) {
  EXPECT_EQ(form1.label1Click(), Changes{});
  EXPECT_EQ(state().joutai, Joutai::waitingForFirst);
  form1.lbl5MouseDown(63, buttons::left);
  const Changes changes = form1.label1Click();
  EXPECT_EQ(state().joutai, Joutai::waitingForFirst);
  EXPECT_EQ(card(63).background, tierColours(3).background);
  Changes expected;
  expected.cards.set(63);
  EXPECT_EQ(changes, expected);
}

// Unlike a press on a card, the label is not held back by the flight. Flying cards are black, so
// cancelling gives them their tier colours, but timer1 keeps running and the pair still disappears
// at the end.
TEST_F(SelectionSequence, CancelDuringTheFlightRecoloursTheFlyingPairWhichStillVanishes) {
  form1.lbl5MouseDown(0, buttons::left);
  form1.lbl5MouseDown(24, buttons::left);
  form1.timer1Tick();
  form1.label1Click();
  EXPECT_EQ(card(0).background, tierColours(0).background);
  EXPECT_EQ(card(24).background, tierColours(1).background);
  EXPECT_EQ(state().joutai, Joutai::waitingForFirst);
  EXPECT_TRUE(state().timer1Enabled);
  while (state().timer1Enabled) form1.timer1Tick();
  EXPECT_FALSE(card(0).visible);
  EXPECT_FALSE(card(24).visible);
}

TEST_F(SelectionSequence, PressesWaitForTheFlightToEnd) {
  form1.lbl5MouseDown(0, buttons::left);
  form1.lbl5MouseDown(24, buttons::left);
  int ticks = 0;
  // timer1Tick stops its own timer after the last step, which ends this loop; the presses are
  // tried before each tick so that no step of the flight lets one through.
  while (state().timer1Enabled) {
    const Form1State before = state();
    EXPECT_EQ(form1.lbl5MouseDown(22, buttons::left), Changes{});
    EXPECT_EQ(form1.lbl5MouseDown(7, buttons::left), Changes{});
    EXPECT_EQ(form1.lbl5MouseDown(22, buttons::right), Changes{});
    EXPECT_TRUE(sameState(state(), before));
    form1.timer1Tick();
    ++ticks;
  }
  EXPECT_EQ(ticks, 7);  // card 0 starts in the bottom row
  form1.lbl5MouseDown(22, buttons::left);
  EXPECT_EQ(state().joutai, Joutai::waitingForSecond);
  EXPECT_EQ(state().ichimaime, 22);
}

TEST_F(SelectionSequence, PairProcessingStopsTheStopwatchAtSixtyFour) {
  // Calling goukakushori directly skips the press checks, and a count of 60 leaves two pairs to
  // go: 62 keeps timer3 running, 64 stops it, while timer1 still runs for the flight.
  arrange([](Form1State& s) { s.kesimaisuu = 60; });
  form1.goukakushori(57, 58);
  EXPECT_EQ(state().kesimaisuu, 62);
  EXPECT_TRUE(state().timer3Enabled);
  form1.goukakushori(59, 60);
  EXPECT_EQ(state().kesimaisuu, 64);
  EXPECT_FALSE(state().timer3Enabled);
  EXPECT_TRUE(state().timer1Enabled);
  EXPECT_EQ(state().joutai, Joutai::waitingForFirst);
  // The cards stay on the board until their flight ends.
  for (int i : {57, 58, 59, 60}) {
    EXPECT_TRUE(card(i).visible);
    EXPECT_FALSE(state().kage1[at(i)].visible);
    EXPECT_FALSE(state().kage2[at(i)].visible);
  }
}

}  // namespace
}  // namespace pamuroko::testing
