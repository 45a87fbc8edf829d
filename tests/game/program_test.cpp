/*
 * Feeds a whole Program the inputs a player could give it and checks the Frame each one returns
 * against the scene the program then keeps. Nearly all inputs in the fixture's tests go through
 * send, which holds every one to the same two rules, while the test itself states what is special
 * to the case. The fixture deals a scripted board, so card numbers and answers can be written into
 * the tests. Tests that need an untouched game call deal again, which replaces the program but
 * keeps the clock and the random source. The last test works without the fixture, as it needs a
 * program whose game has not yet been opened.
 */
#include "program.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "buttons.h"
#include "card_status.h"
#include "fakes.h"
#include "keyboard_focus.h"

namespace pamuroko::testing {
namespace {

using elements::card;

// Turns a window into its index in the per-window arrays of SceneChanges.
constexpr std::size_t slot(WindowId window) { return windowSlot(window); }

// The clock box at the design size.
constexpr int clockWidth = layout::pictokei.width / layout::twipsPerDesignPixel;
// Whole-number division, so the box comes out in whole design pixels, as clockShown takes its
// width and height.
constexpr int clockHeight = layout::pictokei.height / layout::twipsPerDesignPixel;
// The 1.0 keeps this a fraction; with whole numbers the division would give 0. It belongs with
// clockWidth and clockHeight: a test that doubles the size doubles this too.
constexpr double designPixelsPerTwip = 1.0 / layout::twipsPerDesignPixel;

// Text for failure messages. Each part brings its own leading space, so it can follow other output
// directly: element 12 changed in window slot 1 together with the focus gives " element 1:12
// focus".
std::string describe(const SceneChanges& c) {
  std::string out;
  for (std::size_t w = 0; w < windowCount; ++w) {
    if (c.windows[w]) out += " window " + std::to_string(w);
    for (std::size_t i : c.elements[w]) out += " element " + std::to_string(w) + ":" + std::to_string(i);
  }
  for (const auto& [flag, name] :
       {std::pair{c.warning, "warning"}, std::pair{c.speech, "speech"}, std::pair{c.focus, "focus"},
        std::pair{c.timers, "timers"}, std::pair{c.ended, "ended"}})
    if (flag) out += std::string(" ") + name;
  // An empty change still prints a word, so that a failure on an input that did nothing can be
  // read.
  return out.empty() ? " nothing" : out;
}

// The program with its first game dealt in table order: card i shows the
// problem at position i + 1 and has answer i mod 8 + 2.
class ProgramInAGame : public ::testing::Test {
 protected:
  // The work sits in deal rather than here so that a test can start over in the middle of its
  // body.
  void SetUp() override { deal(); }

  // A fresh program, its game dealt.
  void deal() {
    made = std::make_unique<Program>(clock, random);
    // The script has to be in place before the click below, because that click is what deals the
    // cards.
    random.scriptIdentityDeal();
    program().click(WindowId::main, elements::mnugame);
    // A failed ASSERT leaves only this function. Called from SetUp it also keeps the test body
    // from running; called from inside a test, the body goes on after it.
    ASSERT_TRUE(program().scene().window(WindowId::form1).shown);
  }
  // Const, yet it hands out a changeable Program, since constness does not pass through the
  // pointer. That lets the const helpers below use it.
  Program& program() const { return *made; }

  // Sends one input and checks what every input owes: the frame names just
  // what differs from the scene returned before, and the scene kept is the
  // scene of the program's state.
  Frame send(const std::function<Frame(Program&)>& input) {
    // This must be a copy: the input changes the program's scene, and the comparison needs the
    // scene as it was.
    const Scene before = program().scene();
    Frame frame = input(program());
    EXPECT_EQ(frame.scene, compareScenes(before, program().scene())) << describe(frame.scene);
    // The focus is handed back in because buildScene takes it as an argument beside the app. A
    // wrong focus therefore passes this check, and tests that care about it compare focus()
    // themselves.
    EXPECT_TRUE(program().scene() == buildScene(program().app(), program().scene().focus.focus));
    return frame;
  }

  // Gives the lowest-numbered card with the status. When there is none the test is marked as
  // failed but runs on with card 0, so later failures may only be a result of this one.
  int cardWith(CardStatus status) const {
    for (int k = 0; k < cardCount; ++k)
      if (cardStatus(program().app().form1().state(), k) == status) return k;
    ADD_FAILURE() << "no such card";
    return 0;
  }

  const FocusScene& focus() const { return program().scene().focus; }

  // Declared before the program, and so destroyed after it: the program goes on reading this clock
  // once made, which is how clock.advance reaches a later tick.
  FakeClock clock;
  ScriptedRandom random;
  std::unique_ptr<Program> made;
};

// One row of the table below: an input for a fresh game, the exact scene changes it should report,
// and who holds the focus afterwards, with or without the ring.
struct InputCase {
  const char* what;
  std::function<Frame(Program&)> input;
  SceneChanges changed;
  Focus focusAfter;
};

// Builds an expected SceneChanges from what should differ, leaving the rest unset. Elements are
// those of the game window alone. They are compared as a list, so their order counts.
SceneChanges changes(std::vector<std::size_t> form1Elements, std::initializer_list<bool SceneChanges::*> flags,
                     std::initializer_list<WindowId> windows = {}) {
  SceneChanges c;
  c.elements[slot(WindowId::form1)] = std::move(form1Elements);
  // Each flag is a pointer to a member, so a row names the field itself: &SceneChanges::focus sets
  // c.focus.
  for (bool SceneChanges::*flag : flags) c.*flag = true;
  for (WindowId w : windows) c.windows[slot(w)] = true;
  return c;
}

TEST_F(ProgramInAGame, EachInputChangesJustWhatItShould) {
  // These cards are looked up once, on the deal made by SetUp. They stay right for every row
  // because each later deal follows the same script and gives the same board.
  const int free = cardWith(CardStatus::takeable);
  const int blocked = cardWith(CardStatus::blockedOnBothSides);
  // The state after a fresh deal: the window itself holds the focus and no ring is shown.
  const Focus onWindow{};
  // Holders that are not cards carry -1 as their card number, and it takes part in the comparison.
  const Focus label1{{FocusHolder::label1, -1}, false};
  const int first = *firstCard(program().app().form1().state());
  const int last = *lastCard(program().app().form1().state());
  // Every row starts from onWindow. The keys sent to the game window all expect the focus flag,
  // even Space and T, which leave the focus where it is: turning the ring on is itself a change of
  // focus.
  const std::vector<InputCase> table{
      {"a left press on a free card chooses it and gives it the focus",
       [&](Program& p) { return p.press(WindowId::form1, card(free), buttons::left); },
       changes({card(free)}, {&SceneChanges::speech, &SceneChanges::focus}), Focus{focusOnCard(free), false}},
      // The first deal's blocked cards all lie under the tier above: they
      // cannot hold the focus.
      {"a press on a blocked card shows the warning",
       [&](Program& p) { return p.press(WindowId::form1, card(blocked), buttons::left); },
       changes({elements::lbltyuui}, {&SceneChanges::warning, &SceneChanges::timers}), onWindow},
      {"a press on とりけし gives it the focus and does nothing more",
       [](Program& p) { return p.press(WindowId::form1, elements::label1, buttons::left); },
       changes({}, {&SceneChanges::focus}), label1},
      {"a press on the time label does nothing",
       [](Program& p) { return p.press(WindowId::form1, elements::lbltime, buttons::left); }, changes({}, {}),
       onWindow},
      {"a click on the warning label does nothing",
       [](Program& p) { return p.click(WindowId::form1, elements::lbltyuui); }, changes({}, {}), onWindow},
      {"Tab shows the ring on the first card", [](Program& p) { return p.key(WindowId::form1, Key::tab); },
       changes({}, {&SceneChanges::focus}), Focus{focusOnCard(first), true}},
      {"End shows the ring on the last card", [](Program& p) { return p.key(WindowId::form1, Key::end); },
       changes({}, {&SceneChanges::focus}), Focus{focusOnCard(last), true}},
      {"Space on the window itself shows the ring there", [](Program& p) { return p.key(WindowId::form1, Key::press); },
       changes({}, {&SceneChanges::focus}), Focus{{}, true}},
      {"T says the time", [](Program& p) { return p.key(WindowId::form1, Key::time); },
       changes({}, {&SceneChanges::speech, &SceneChanges::focus}), Focus{{}, true}},
      {"a key held down says the time once", [](Program& p) { return p.key(WindowId::form1, Key::time, true); },
       changes({}, {&SceneChanges::focus}), Focus{{}, true}},
      {"a key on the menu window, which is hidden, does nothing",
       [](Program& p) { return p.key(WindowId::main, Key::press); }, changes({}, {}), onWindow},
      {"a click on わかりました, hidden, does nothing",
       [](Program& p) { return p.click(WindowId::form2, elements::command1); }, changes({}, {}), onWindow},
      {"a click on ゲーム, hidden, does nothing", [](Program& p) { return p.click(WindowId::main, elements::mnugame); },
       changes({}, {}), onWindow},
      {"the menu's close box, hidden, does nothing", [](Program& p) { return p.close(WindowId::main); },
       changes({}, {}), onWindow},
      {"a stopwatch tick in the start second changes nothing", [](Program& p) { return p.tick(Timer::timer3); },
       changes({}, {}), onWindow},
      {"a tick of a timer that is off changes nothing", [](Program& p) { return p.tick(Timer::timer1); },
       changes({}, {}), onWindow},
      {"a screen reader on a card moves the focus there without the ring",
       [](Program& p) { return p.focusTaken(WindowId::form1, card(cardCount - 1)); },
       changes({}, {&SceneChanges::focus}), Focus{focusOnCard(cardCount - 1), false}},
      {"a screen reader on the warning label leaves the focus",
       [](Program& p) { return p.focusTaken(WindowId::form1, elements::lbltyuui); }, changes({}, {}), onWindow},
  };
  for (const InputCase& c : table) {
    SCOPED_TRACE(c.what);
    // A new game for each row, so that neither the focus nor a chosen card carries over from the
    // row before.
    deal();
    const Frame frame = send(c.input);
    // send has shown that the frame matches the real difference; this shows that the difference is
    // the one wanted.
    EXPECT_EQ(frame.scene, c.changed) << describe(frame.scene);
    EXPECT_EQ(focus().focus, c.focusAfter);
    // No row has called clockShown, and even the timer3 tick leaves nothing of the clock image to
    // repaint.
    EXPECT_TRUE(frame.clock.empty());
  }
}

// Follows one card through choosing, cancelling and a press elsewhere. focusTaken gives it the
// focus without the ring, and the first key both acts on it and turns the ring on, hence the focus
// flag with an unchanged holder.
TEST_F(ProgramInAGame, AKeyActsOnWhatHoldsTheFocusWithTheRingShown) {
  const int free = cardWith(CardStatus::takeable);
  send([&](Program& p) { return p.focusTaken(WindowId::form1, card(free)); });
  const Frame frame = send([](Program& p) { return p.key(WindowId::form1, Key::press); });
  EXPECT_EQ(frame.scene, changes({card(free)}, {&SceneChanges::speech, &SceneChanges::focus})) << describe(frame.scene);
  EXPECT_TRUE(focus().ringShown);
  EXPECT_EQ(program().app().form1().state().ichimaime, free);
  // Escape is とりけし wherever the focus is; the card stays focused.
  const Frame cancelled = send([](Program& p) { return p.key(WindowId::form1, Key::cancel); });
  // Only the element list is compared: the card changes its look back, and nothing else in the
  // game window does.
  EXPECT_EQ(cancelled.scene.elements[slot(WindowId::form1)], std::vector<std::size_t>{card(free)});
  EXPECT_EQ(focus().focus, (Focus{focusOnCard(free), true}));
  // A press elsewhere, on the board's background, takes the ring away.
  const Frame pressed = send([](Program& p) { return p.press(WindowId::form1, elements::form1Count, buttons::left); });
  // form1Count is one past the highest element number, so the press meets no element. The focus
  // flag here stands for the ring alone, as the card remains the holder.
  EXPECT_EQ(pressed.scene, changes({}, {&SceneChanges::focus})) << describe(pressed.scene);
  EXPECT_EQ(focus().focus, (Focus{focusOnCard(free), false}));
}

// A key presses what holds the focus as a press or a click there would:
// the right button on a label button does nothing.
TEST_F(ProgramInAGame, AKeyPressesWhatHoldsTheFocusAsAPressOrAClickThere) {
  struct Case {
    std::optional<std::size_t> focused;  // the element given the focus; none: the window keeps it
    Key key;
    CardStatus chosenCardAfter;  // card 57, chosen before the key
    bool gameShownAfter;
  };
  // Card 57 is chosen when each key arrives. Cards 49 and 57 both leave 1 when divided by 8, so
  // both have answer 3 and fly off as a pair. The right button on 57 itself, or the left on とりけし,
  // gives the choice up. もとにもどす hides the game but leaves 57 chosen in its state.
  const Case cases[] = {
      {card(49), Key::press, CardStatus::flying, true},  // its pair
      {card(57), Key::pressRight, CardStatus::takeable, true},
      {elements::label1, Key::press, CardStatus::takeable, true},
      {elements::label1, Key::pressRight, CardStatus::chosen, true},
      {elements::lblmoto, Key::press, CardStatus::chosen, false},
      {elements::lblmoto, Key::pressRight, CardStatus::chosen, true},
      {std::nullopt, Key::press, CardStatus::chosen, true},
  };
  send([](Program& p) { return p.press(WindowId::form1, card(57), buttons::left); });
  // A copy taken with 57 chosen. Putting it into a fresh deal gives a chosen card while the window
  // still has the focus; pressing 57 there would have moved the focus to the card.
  const Form1State chosen = program().app().form1().state();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.focused ? static_cast<int>(*c.focused) : -1) << " key "
                                      << static_cast<int>(c.key));
    // A game just shown has the focus on the window itself.
    deal();
    program().replaceGameState(chosen);
    if (c.focused) {
      send([&](Program& p) { return p.focusTaken(WindowId::form1, *c.focused); });
      // Makes sure the element really took the focus; otherwise the key would act on the window
      // and the case would test something else.
      ASSERT_NE(focus().focus.target.holder, FocusHolder::window);
    }
    send([&](Program& p) { return p.key(WindowId::form1, c.key); });
    EXPECT_EQ(cardStatus(program().app().form1().state(), 57), c.chosenCardAfter);
    EXPECT_EQ(program().scene().window(WindowId::form1).shown, c.gameShownAfter);
  }
}

// The expected target is read from the scene's own table, so this proves that keys and table
// agree, not that a direction is sensible. The true argument marks the key as held down.
TEST_F(ProgramInAGame, AFocusKeyHeldDownMovesOnAndTheArrowsFollowTheScene) {
  send([](Program& p) { return p.key(WindowId::form1, Key::home); });
  for (const Key key : {Key::right, Key::right, Key::down, Key::left, Key::up, Key::backTab}) {
    // Copied before the key is sent, because afterwards the table describes the moves from the new
    // place. The cast uses the key's number as the table index, so the focus keys in Key must keep
    // the numbering of that table.
    const FocusTarget expected = focus().next[static_cast<std::size_t>(key)];
    send([&](Program& p) { return p.key(WindowId::form1, key, true); });
    EXPECT_EQ(focus().focus.target, expected);
  }
}

TEST_F(ProgramInAGame, TheInstructionsAnswerEnterAndEscape) {
  for (const Key key : {Key::press, Key::cancel}) {
    SCOPED_TRACE(static_cast<int>(key));
    // Leads from the game to the menu on the first pass. On the second the game is already hidden,
    // so this click does nothing and the menu is still up from the first.
    send([](Program& p) { return p.click(WindowId::form1, elements::lblmoto); });
    send([](Program& p) { return p.click(WindowId::main, elements::mnuasobikata); });
    ASSERT_TRUE(program().scene().window(WindowId::form2).shown);
    // The arrows mean nothing there, and a key held down answers nothing.
    EXPECT_FALSE(send([](Program& p) { return p.key(WindowId::form2, Key::left); }).any());
    EXPECT_FALSE(send([&](Program& p) { return p.key(WindowId::form2, key, true); }).any());
    const Frame frame = send([&](Program& p) { return p.key(WindowId::form2, key); });
    EXPECT_TRUE(frame.scene.windows[slot(WindowId::form2)]);
    EXPECT_TRUE(program().scene().window(WindowId::main).shown);
    EXPECT_FALSE(program().scene().window(WindowId::form2).shown);
  }
}

TEST_F(ProgramInAGame, EachCloseBoxDoesWhatItsWindowsWayOutDoes) {
  // The label and the close box each get a fresh game and must lead to the same result.
  for (const auto& back : std::vector<std::function<Frame(Program&)>>{
           [](Program& p) { return p.click(WindowId::form1, elements::lblmoto); },
           [](Program& p) { return p.close(WindowId::form1); },
       }) {
    deal();
    const Frame frame = send(back);
    // Both windows count as changed, one for appearing and the other for disappearing.
    EXPECT_TRUE(frame.scene.windows[slot(WindowId::main)] && frame.scene.windows[slot(WindowId::form1)]);
    EXPECT_TRUE(program().scene().window(WindowId::main).shown);
    EXPECT_FALSE(program().scene().window(WindowId::form1).shown);
  }
  // The loop ended with the game closed, so the menu is shown and its items can be clicked.
  send([](Program& p) { return p.click(WindowId::main, elements::mnuasobikata); });
  send([](Program& p) { return p.close(WindowId::form2); });
  EXPECT_TRUE(program().scene().window(WindowId::main).shown);
  const Frame frame = send([](Program& p) { return p.close(WindowId::main); });
  // The frame reports that the end has just come; the scene below keeps it as a lasting state.
  EXPECT_TRUE(frame.scene.ended);
  EXPECT_TRUE(program().scene().ended);
  // Once over, the program takes nothing more.
  EXPECT_FALSE(send([](Program& p) { return p.click(WindowId::main, elements::mnugame); }).any());
  EXPECT_FALSE(send([](Program& p) { return p.tick(Timer::timer3); }).any());
}

TEST_F(ProgramInAGame, TheClockShownPaintsItsWholeImageOnceAndEachNewSecondPaintsAHand) {
  // The first showing has no earlier image to build on, so the area to repaint runs from 0, 0 to
  // the full size.
  const Frame shown = send([](Program& p) { return p.clockShown(clockWidth, clockHeight, designPixelsPerTwip); });
  EXPECT_EQ(shown.clock.left, 0);
  EXPECT_EQ(shown.clock.top, 0);
  EXPECT_EQ(shown.clock.right, clockWidth);
  EXPECT_EQ(shown.clock.bottom, clockHeight);
  EXPECT_EQ(program().clockImage().width(), clockWidth);
  // Shown again at the same size, the face is drawn over itself, no more.
  const Frame again = send([](Program& p) { return p.clockShown(clockWidth, clockHeight, designPixelsPerTwip); });
  EXPECT_FALSE(again.scene.any());
  // A left edge above 0 shows that the repainted area is smaller than the whole image.
  EXPECT_GT(again.clock.left, 0);
  // The first ticks draw the hands; then a tick within the same second, nothing.
  EXPECT_FALSE(send([](Program& p) { return p.tick(Timer::timer3); }).clock.empty());
  // Its frame is not checked, since drawing the hands may take more than one tick. The tick after
  // it, still in the same second, has to be silent.
  send([](Program& p) { return p.tick(Timer::timer3); });
  EXPECT_FALSE(send([](Program& p) { return p.tick(Timer::timer3); }).any());
  clock.advance(1);
  const Frame second = send([](Program& p) { return p.tick(Timer::timer3); });
  EXPECT_FALSE(second.clock.empty());
  // A new second repaints an area narrower than the clock, while the scene reports the time label
  // and the clock as changed.
  EXPECT_LT(second.clock.right - second.clock.left, clockWidth);
  EXPECT_EQ(second.scene.elements[slot(WindowId::form1)],
            (std::vector<std::size_t>{elements::lbltime, elements::pictokei}));
  // At twice the size, the whole image is new again.
  const Frame larger =
      send([](Program& p) { return p.clockShown(2 * clockWidth, 2 * clockHeight, 2 * designPixelsPerTwip); });
  EXPECT_EQ(larger.clock.right, 2 * clockWidth);
  EXPECT_EQ(larger.clock.bottom, 2 * clockHeight);
}

// No deal is scripted because none may happen: the game window stays closed throughout.
TEST(ProgramAtTheStart, ShowsTheMenuAndTakesNoInputOnTheOtherWindows) {
  FakeClock clock;
  ScriptedRandom random;
  Program program(clock, random);
  EXPECT_TRUE(program.scene() == buildScene(program.app(), Focus{}));
  EXPECT_TRUE(program.scene().window(WindowId::main).shown);
  // All these inputs go to the same program in turn, without a restart, since each must leave it
  // as it was.
  for (const auto& input : std::vector<std::function<Frame()>>{
           [&] { return program.press(WindowId::form1, card(0), buttons::left); },
           [&] { return program.click(WindowId::form1, elements::lblmoto); },
           [&] { return program.key(WindowId::form1, Key::tab); },
           [&] { return program.focusTaken(WindowId::form1, card(0)); },
           [&] { return program.close(WindowId::form2); },
           [&] { return program.key(WindowId::form2, Key::press); },
       }) {
    EXPECT_FALSE(input().any());
    // Looks at the app's own flags too, so a window opened without being reported in the frame
    // would still be noticed.
    EXPECT_FALSE(program.app().state().form1Visible || program.app().state().form2Visible);
  }
}

}  // namespace
}  // namespace pamuroko::testing
