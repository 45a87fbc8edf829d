/*
 * Checks the words the program says: first two text conversions on their own, then the utterances
 * that follow from events in a running game. The fixture builds a Program over a fake clock and
 * scripted draws, and holds an event as a function from Program to Frame, so that a table row can
 * list its preparing steps and the event under test in the same form. An utterance is checked
 * through the words and count the App keeps, and against the speech flag of the frame the event
 * returns.
 */
#include "speech.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "buttons.h"
#include "game_fixture.h"
#include "keyboard_focus.h"
#include "program.h"
#include "scene.h"

namespace pamuroko::testing {
namespace {

TEST(SpokenTime, MinutesTakePunOrFunByTheirLastDigitAndZerosAreLeftOut) {
  struct Case {
    Text shown;
    Text spoken;
  };
  // Last digits 2, 5, 7 and 9 take ふん, the others ぷん: 12 gives ふん, 10 and 20 give ぷん. A part that
  // is zero is dropped, so 01:00 has no seconds, but when both are zero 0びょう remains.
  const Case cases[] = {
      {u"", u"0びょう"},  // before the stopwatch's first tick
      {u"00:00", u"0びょう"},
      {u"00:07", u"7びょう"},
      {u"00:21", u"21びょう"},
      {u"01:00", u"1ぷん"},
      {u"02:05", u"2ふん 5びょう"},
      {u"03:21", u"3ぷん 21びょう"},
      {u"04:10", u"4ぷん 10びょう"},
      {u"05:59", u"5ふん 59びょう"},
      {u"06:01", u"6ぷん 1びょう"},
      {u"07:30", u"7ふん 30びょう"},
      {u"08:08", u"8ぷん 8びょう"},
      {u"09:09", u"9ふん 9びょう"},
      {u"10:00", u"10ぷん"},
      {u"12:00", u"12ふん"},
      {u"20:40", u"20ぷん 40びょう"},
      {u"59:59", u"59ふん 59びょう"},
  };
  // The leading colons are needed: inside this namespace a plain testing would mean
  // pamuroko::testing.
  for (const Case& c : cases) EXPECT_EQ(spokenTime(c.shown), c.spoken) << ::testing::PrintToString(c.shown);
}

TEST(ReadableDigits, FullWidthDigitsAndParenthesesBecomePlainTheRestStays) {
  EXPECT_EQ(readableDigits(u"（１）メニューの「ゲーム」"), u"(1)メニューの「ゲーム」");
  EXPECT_EQ(readableDigits(u"１まいめ、２まいめ、４だん、０９"), u"1まいめ、2まいめ、4だん、09");
  // Plain and full-width forms may be mixed within one pair of parentheses; those already plain
  // stay as they are.
  EXPECT_EQ(readableDigits(u"（2）そのカード(はいいろのもじ）"), u"(2)そのカード(はいいろのもじ)");
}

// A game in table order: cards 0 ("4 わる 2", answer 2), 22 ("32 わる 4",
// 8), 24 ("10 わる 5", 2) and 63 ("81 わる 9", 9) can be taken; 1 and 16
// (answer 2) are covered with a free side; 7 and 8 are blocked on both sides.
class SpokenEvents : public ::testing::Test {
 protected:
  using Event = std::function<Frame(Program&)>;

  static Event press(int card, int button = buttons::left) {
    // Captures by value, as the event runs after this function's parameters are gone.
    return [=](Program& p) { return p.press(WindowId::form1, elements::card(card), button); };
  }
  static Event click(WindowId window, std::size_t element) {
    return [=](Program& p) { return p.click(window, element); };
  }
  // A key on the game window, the focus first put on the card when one is given.
  static Event key(Key pressed, std::optional<int> onCard = std::nullopt) {
    return [=](Program& p) {
      if (onCard) {
        p.focusTaken(WindowId::form1, elements::card(*onCard));
        // Makes sure the key will act on the intended card before it is pressed.
        EXPECT_EQ(p.scene().focus.focus.target, focusOnCard(*onCard));
      }
      return p.key(WindowId::form1, pressed);
    };
  }
  static Frame cancel(Program& p) { return p.click(WindowId::form1, elements::label1); }
  static Frame flightEnds(Program& p) {
    // Gathers the speech flag over the whole flight, so that a word said in one tick still shows
    // in the result; the frame's other fields keep their defaults.
    Frame frames;
    while (p.app().form1().state().timer1Enabled) frames.scene.speech |= p.tick(Timer::timer1).scene.speech;
    return frames;
  }
  static Frame stopwatchTick(Program& p) { return p.tick(Timer::timer3); }

  void SetUp() override { deal(); }

  // A fresh program, its game dealt.
  void deal() {
    made = std::make_unique<Program>(clock, random);
    // The draws must be queued before the menu click, which deals the cards. Draw i is (i - 0.5) /
    // 64, the middle of position i's share, so each step keeps its own card.
    random.scriptIdentityDeal();
    program().click(WindowId::main, elements::mnugame);
  }
  Program& program() const { return *made; }
  const App& app() const { return program().app(); }

  // What the event said, once; nothing when it said nothing.
  std::optional<Text> said(const Event& event) {
    // The count tells a repeated utterance from silence, since the last text stays in place when
    // nothing new is said.
    const int before = app().said().count;
    const Frame frame = event(program());
    EXPECT_EQ(frame.scene.speech, app().said().count != before);
    if (app().said().count == before) return std::nullopt;
    EXPECT_EQ(app().said().count, before + 1) << "one utterance";
    return app().said().text;
  }

  // Declared before the program that uses them, so that they are destroyed after it.
  FakeClock clock;
  ScriptedRandom random;
  std::unique_ptr<Program> made;
};

TEST_F(SpokenEvents, EachEventSaysItsWordsOrNothing) {
  struct Case {
    const char* what;
    std::vector<Event> before;
    Event event;
    std::optional<Text> words;
  };
  // The words of the preparing steps are not checked, only those of the event. Card 16 shares card
  // 0's answer, so its silence comes from being covered; after the wrong card 22, card 0 is still
  // the one chosen, so 63 is compared with it too.
  const Case cases[] = {
      {"a first card chosen", {}, press(0), u"4 わる 2 を えらびました"},
      {"the top card chosen", {}, press(63), u"81 わる 9 を えらびました"},
      {"Space on the focused card", {}, key(Key::press, 63), u"81 わる 9 を えらびました"},
      {"given back by the right button", {press(0)}, press(24, buttons::right), u"4 わる 2 を もどしました"},
      {"given back by the menu key on another card", {press(0)}, key(Key::pressRight, 63), u"4 わる 2 を もどしました"},
      {"given back by とりけし", {press(0)}, cancel, u"4 わる 2 を もどしました"},
      {"given back by Escape", {press(0)}, key(Key::cancel), u"4 わる 2 を もどしました"},
      {"とりけし with nothing chosen", {}, cancel, std::nullopt},
      {"the right button with nothing chosen", {}, press(0, buttons::right), std::nullopt},
      {"a pair taken", {press(0)}, press(24), u"そろいました。4 わる 2 と 10 わる 5。のこり 62まい"},
      {"a second card with another answer", {press(0)}, press(22), u"こたえが ちがいます"},
      {"another answer again", {press(0), press(22)}, press(63), u"こたえが ちがいます"},
      {"the chosen card pressed again", {press(0)}, press(0), std::nullopt},
      {"a covered card", {}, press(1), std::nullopt},
      {"a covered card with the first card's answer", {press(0)}, press(16), std::nullopt},
      {"a card blocked on both sides: the warning speaks", {}, press(7), std::nullopt},
      {"a blocked card while a first card waits", {press(0)}, press(8), std::nullopt},
      {"the middle button", {}, press(0, buttons::middle), std::nullopt},
      {"a press while the pair flies", {press(0), press(24)}, press(22), std::nullopt},
      {"a press once the pair has flown", {press(0), press(24), flightEnds}, press(22), u"32 わる 4 を えらびました"},
      {"the flight's ticks", {press(0), press(24)}, flightEnds, std::nullopt},
      {"T before the stopwatch's first tick", {}, key(Key::time), u"0びょう"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh deal for each row, so that no chosen card or running flight carries over.
    deal();
    for (const Event& step : c.before) step(program());
    EXPECT_EQ(said(c.event), c.words);
  }
}

TEST_F(SpokenEvents, TheTimeIsSaidAsTheStopwatchShowsItAndOnlyOnTheGameWindow) {
  clock.advance(3 * 60 + 21);
  // The stopwatch takes up the new time at its tick: 201 seconds become 03:21.
  program().tick(Timer::timer3);
  EXPECT_EQ(said(key(Key::time)), u"3ぷん 21びょう");
  // The stopwatch never speaks by itself.
  clock.advance(1);
  EXPECT_EQ(said(stopwatchTick), std::nullopt);
  EXPECT_EQ(said(key(Key::time)), u"3ぷん 22びょう");
  // Back to the menu, where the same key must stay silent.
  program().click(WindowId::form1, elements::lblmoto);
  EXPECT_EQ(said([](Program& p) { return p.key(WindowId::main, Key::time); }), std::nullopt);
}

TEST_F(SpokenEvents, TheLastPairSaysSeikouWithTheTimeTheStopwatchStoppedAt) {
  // Replaces the program from SetUp, because this test needs another deal.
  made = std::make_unique<Program>(clock, random);
  random.scriptDeal(neighbourPairsDeal());
  program().click(WindowId::main, elements::mnugame);
  // Cards 2k and 2k + 1 share an answer; from the top down they clear the board.
  for (int k = 31; k >= 1; --k) {
    press(2 * k)(program());
    press(2 * k + 1)(program());
    // A press during a flight does nothing, so the flight must end before the next pair. After 31
    // rounds 62 cards are gone and cards 0 and 1 remain.
    flightEnds(program());
  }
  EXPECT_EQ(app().said().text.substr(app().said().text.find(u"。のこり")), u"。のこり 2まい");
  clock.advance(120);  // two minutes
  program().tick(Timer::timer3);
  // Pressed outside said, which accepts one utterance only; the pair's words come with the second
  // card.
  press(0)(program());
  EXPECT_EQ(said(press(1)), u"そろいました。4 わる 2 と 6 わる 3。せいこう！ 2ふん");
  EXPECT_FALSE(app().form1().state().timer3Enabled);
}

TEST_F(SpokenEvents, TheInstructionsAreReadEachTimeTheyOpenWithPlainDigits) {
  program().click(WindowId::form1, elements::lblmoto);
  const std::optional<Text> read = said(click(WindowId::main, elements::mnuasobikata));
  // Stops the test here on silence, as the lines below dereference the text.
  ASSERT_TRUE(read);
  const Text opening = u"(1)メニューの「ゲーム」をクリックします。\n(2)";
  EXPECT_EQ(read->substr(0, opening.size()), opening);
  EXPECT_NE(read->find(u"(4)1まいめを「くろいろ」にかえたのに、2まいめがみつからないときは、"), Text::npos);
  for (char16_t c : *read) EXPECT_FALSE((c >= u'０' && c <= u'９') || c == u'（' || c == u'）');
  // What a screen reader finds in the window says the same.
  EXPECT_EQ(program().scene().window(WindowId::form2).elements[elements::lbl1].accessible.name, *read);
  // Closes the window so that the menu item opens it anew. The words are the same as before, so it
  // is the raised count that shows they were said again.
  program().click(WindowId::form2, elements::command1);
  EXPECT_EQ(said(click(WindowId::main, elements::mnuasobikata)), read);
}

TEST_F(SpokenEvents, TheSceneCarriesTheLastWordsAndTheirCount) {
  const Frame frame = press(0)(program());
  // In a frame speech is a flag for something newly said; in the program's scene it is the
  // utterance itself, compared with the App's.
  EXPECT_TRUE(frame.scene.speech);
  EXPECT_EQ(program().scene().speech, app().said());
  EXPECT_EQ(program().scene(), buildScene(app(), program().scene().focus.focus));
}

}  // namespace
}  // namespace pamuroko::testing
