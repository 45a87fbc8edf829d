#include "scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "card_visibility.h"
#include "game_fixture.h"

namespace pamuroko::testing {
namespace {

// The program with its game window shown on a board dealt in table order:
// card i shows the problem at position i + 1 and has answer i mod 8 + 2.
class SceneOfTheGame : public ::testing::Test {
 protected:
  void SetUp() override {
    random.scriptIdentityDeal();
    app.mnugameClick();
  }
  Scene scene() const { return buildScene(app, focus); }
  const Element& element(std::size_t at) const {
    built = scene();
    return built.window(WindowId::form1).elements[at];
  }
  // The game window as if its state had been changed by edit.
  template <class Edit>
  void arrange(Edit edit) {
    Form1State s = app.form1().state();
    edit(s);
    app.form1() = Form1(clock, random, canvas, std::move(s));
  }

  FakeClock clock;
  ScriptedRandom random;
  RecordingCanvas canvas;
  App app{clock, random, canvas};
  Focus focus;
  mutable Scene built;
};

TEST(SceneStacking, EveryElementHasOnePlaceAndHigherCardsLieAbove) {
  std::set<std::size_t> places{elements::label1, elements::lbltyuui, elements::lblmoto, elements::lbltime,
                               elements::pictokei};
  for (int i = 0; i < cardCount; ++i)
    places.insert({elements::card(i), elements::rightShadow(i), elements::bottomShadow(i)});
  EXPECT_EQ(places.size(), elements::form1Count);
  EXPECT_EQ(*places.rbegin(), elements::form1Count - 1);
  // Card 0 lies under its own shadows; every other card over its own, and
  // the shadows of a card over every lower card.
  EXPECT_LT(elements::card(0), elements::rightShadow(0));
  EXPECT_LT(elements::rightShadow(0), elements::bottomShadow(0));
  for (int i = 1; i < cardCount; ++i) {
    EXPECT_LT(elements::bottomShadow(i), elements::rightShadow(i));
    EXPECT_LT(elements::rightShadow(i), elements::card(i));
    EXPECT_LT(elements::card(i - 1), elements::bottomShadow(i));
  }
}

TEST_F(SceneOfTheGame, TheElementsAreTheControlsAsTheyShow) {
  const Scene s = scene();
  EXPECT_TRUE(s.window(WindowId::form1).shown);
  EXPECT_FALSE(s.window(WindowId::main).shown);
  EXPECT_EQ(s.window(WindowId::form1).caption, u"ぱむろこゲーム");
  EXPECT_EQ(s.window(WindowId::main).frame, layout::mainClient);
  const auto& list = s.window(WindowId::form1).elements;
  const Element& card57 = list[elements::card(57)];
  EXPECT_EQ(card57.kind, ElementKind::card);
  EXPECT_EQ(card57.box, (Rect{5565, 315, 1905, 750}));
  EXPECT_EQ(card57.caption, app.form1().state().card(57).caption);
  EXPECT_EQ(card57.fill, tierColours(3).background);
  EXPECT_TRUE(card57.bordered);
  const Element& shadow = list[elements::bottomShadow(0)];
  EXPECT_EQ(shadow.kind, ElementKind::shadow);
  EXPECT_EQ(shadow.box, (Rect{210, 6090, 1905, 225}));
  EXPECT_EQ(shadow.fill, layout::shadowColour);
  EXPECT_FALSE(shadow.accessible.inTree);
  const Element& label1 = list[elements::label1];
  EXPECT_EQ(label1.kind, ElementKind::button);
  EXPECT_EQ(label1.caption, u"とりけし");
  EXPECT_EQ(label1.font, layout::label1Font);
  EXPECT_TRUE(label1.accessible.focusable);
  EXPECT_FALSE(list[elements::lbltyuui].drawn);
  EXPECT_EQ(list[elements::lbltyuui].alignment, Alignment::left);
  const Element& stopwatch = list[elements::pictokei];
  EXPECT_EQ(stopwatch.accessible.role, Role::clock);
  EXPECT_EQ(stopwatch.accessible.name, u"ストップウオッチ");
  EXPECT_EQ(stopwatch.accessible.value, u"00:00");
  EXPECT_FALSE(list[elements::lbltime].accessible.inTree);
  EXPECT_EQ(s.timers[0], (TimerScene{300, false}));
  EXPECT_EQ(s.timers[1], (TimerScene{300, false}));
  EXPECT_EQ(s.timers[2], (TimerScene{200, true}));
}

TEST_F(SceneOfTheGame, ACardIsInTheTreeExactlyWhenPartOfItCanBeSeen) {
  const Scene s = scene();
  int inTree = 0;
  for (int i = 0; i < cardCount; ++i) {
    const Accessible& a = s.window(WindowId::form1).elements[elements::card(i)].accessible;
    EXPECT_EQ(a.inTree, onBoard(app.form1().state(), i)) << "card " << i;
    EXPECT_EQ(a.focusable, a.inTree) << "card " << i;
    inTree += a.inTree ? 1 : 0;
  }
  EXPECT_EQ(inTree, 22);  // the rows of tiers 1 to 3 and card 0, as they read
}

// A pair on its way off the board is taken: it leaves the tree and the
// focus at once, while the cards it freed come in as it uncovers them.
TEST_F(SceneOfTheGame, AFlyingPairLeavesTheTreeAtOnce) {
  app.form1().lbl5MouseDown(57, buttons::left);
  app.form1().lbl5MouseDown(49, buttons::left);  // 57 mod 8 = 49 mod 8
  for (const int card : {57, 49}) {
    const Accessible& flying = element(elements::card(card)).accessible;
    EXPECT_FALSE(flying.inTree) << card;
    EXPECT_FALSE(flying.focusable) << card;
  }
  // Card 50, under 57, shows once 57 has moved off it.
  app.form1().timer1Tick();
  EXPECT_TRUE(element(elements::card(50)).accessible.inTree);
}

TEST(CardSpeech, ProblemsReadInPlainDigits) {
  EXPECT_EQ(spokenProblem(u"１２÷３"), u"12 わる 3");
  EXPECT_EQ(spokenProblem(u"\u3000８÷４"), u"8 わる 4");
  EXPECT_EQ(spokenProblem(u""), u"");
}

TEST(CardSpeech, EveryStatusHasItsWords) {
  const std::pair<CardStatus, Text> cases[] = {
      {CardStatus::takeable, u"えらべます"},
      {CardStatus::chosen, u"えらんでいます"},
      {CardStatus::flying, u"えらんでいます"},
      {CardStatus::gone, u"えらんでいます"},
      {CardStatus::covered, u"うえにカードがあるので、えらべません"},
      {CardStatus::blockedOnBothSides, u"りょうがわにカードがあるので、えらべません"},
  };
  for (const auto& [status, words] : cases) EXPECT_EQ(spokenStatus(status), words);
}

// The warning is spoken from its first showing to the blink's end, not at
// every blink.
TEST_F(SceneOfTheGame, TheWarningIsAnnouncedOncePerBlink) {
  app.form1().lbl5MouseDown(8, buttons::left);  // blocked on both sides
  EXPECT_FALSE(scene().warning.spoken);
  std::vector<bool> spoken;
  while (app.form1().state().timer2Enabled) {
    app.form1().timer2Tick();
    spoken.push_back(scene().warning.spoken);
  }
  EXPECT_EQ(spoken, (std::vector<bool>{true, true, true, true, true, true, true, true, false}));
  EXPECT_EQ(scene().warning.text, u"そのカードはえらべません");
}

TEST_F(SceneOfTheGame, TabGoesRoundTheCardsAndTheTwoButtons) {
  const std::vector<int> reading = cardsInReadingOrder(app.form1().state());
  std::vector<FocusTarget> round;
  FocusTarget at;
  for (std::size_t step = 0; step < reading.size() + 3; ++step) {
    at = buildScene(app, Focus{at, true}).focus.next[focusKeySlot(FocusKey::tab)];
    round.push_back(at);
  }
  std::vector<FocusTarget> expected;
  for (int card : reading) expected.push_back(focusOnCard(card));
  expected.insert(expected.end(), {{FocusHolder::label1, -1}, {FocusHolder::lblmoto, -1}, focusOnCard(reading[0])});
  EXPECT_EQ(round, expected);
  focus = {focusOnCard(reading[0]), true};
  EXPECT_EQ(scene().focus.next[focusKeySlot(FocusKey::backTab)], (FocusTarget{FocusHolder::lblmoto, -1}));
  EXPECT_EQ(scene().focus.next[focusKeySlot(FocusKey::end)], focusOnCard(reading.back()));
}

TEST_F(SceneOfTheGame, TheRingLiesOverTheFocusedCardAndItsShadowsOnly) {
  focus = {focusOnCard(30), true};
  const FocusScene f = scene().focus;
  EXPECT_TRUE(f.ringShown);
  EXPECT_EQ(f.element, elements::card(30));
  EXPECT_EQ(f.ring, cardRect(app.form1().state(), 30));
  EXPECT_EQ(f.ringAfter, elements::card(30));
  focus = {focusOnCard(0), true};
  EXPECT_EQ(scene().focus.ringAfter, elements::bottomShadow(0));
  focus = {focusOnCard(0), false};
  EXPECT_FALSE(scene().focus.ringShown);
}

// Card 32 lies where card 46 lay: taken, 46 hands the focus to it, not to
// the card after its place in reading order.
TEST_F(SceneOfTheGame, TheFocusStaysWhereTheTakenCardLay) {
  arrange([](Form1State& s) {
    s.card(60).visible = false;
    s.bottomShadow(60).visible = s.rightShadow(60).visible = false;
    s.flags.ue[46] = 0;
  });
  app.form1().lbl5MouseDown(62, buttons::left);  // answer 8, as 46
  app.form1().lbl5MouseDown(46, buttons::left);
  ASSERT_EQ(cardStatus(app.form1().state(), 46), CardStatus::flying);
  EXPECT_EQ(focusFollowingBoard(app.form1().state(), focusOnCard(46)), focusOnCard(32));
  // Until the pair has flown off the focused card stays reachable.
  focus = {focusOnCard(32), true};
  EXPECT_TRUE(element(elements::card(32)).accessible.inTree);
  while (app.form1().state().timer1Enabled) app.form1().timer1Tick();
  EXPECT_TRUE(onBoard(app.form1().state(), 32));
}

TEST_F(SceneOfTheGame, AStopwatchTickChangesTheTimeAndTheClockOnly) {
  Scene before = scene();
  clock.advance(1);
  const Changes changes = app.form1().timer3Tick();
  Scene after = before;
  updateScene(after, app, focus, changes);
  const SceneChanges changed = compareScenes(before, after);
  EXPECT_EQ(changed.elements[windowSlot(WindowId::form1)],
            (std::vector<std::size_t>{elements::lbltime, elements::pictokei}));
  EXPECT_TRUE(changed.elements[windowSlot(WindowId::main)].empty());
  EXPECT_FALSE(changed.focus || changed.warning || changed.timers);
  EXPECT_EQ(after, buildScene(app, focus));
}

}  // namespace
}  // namespace pamuroko::testing
