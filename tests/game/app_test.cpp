/*
 * Drives App through its menu, button and close handlers and checks which window shows, what gets
 * loaded and what the handlers report. One window is visible at a time until the program ends, and
 * none after that. Menu items act only while the menu shows, so the tests go back to it before
 * they open another window. Every test gets a new App on a fake clock, scripted random numbers and
 * a recording canvas.
 */
#include "app.h"

#include <gtest/gtest.h>

#include <vector>

#include "game_fixture.h"

namespace pamuroko::testing {
namespace {

// The instructions exactly as the child reads them, every line ended by CR LF.
// clang-format off
const Text expectedInstructions =
    u"（１）メニューの「ゲーム」をクリックします。\r\n"
    u"\r\n"
    u"（2）おなじこたえになるカードをさがして、クリックします。ただし、り\r\n"
    u"     ょうがわにカードがあると､そのカード(はいいろのもじ）はえらべ\r\n"
    u"     ません｡それぞれのれつの､はしのカードからさがしましょう｡ \r\n"
    u"\r\n"
    u"（３）うまくえらぶと、カードは「くろいろ」にかわって、うえにあがり、\r\n"
    u"      きえてしまいます。きえるまでつぎのクリックをしてはいけませ\r\n"
    u"      ん。\r\n"
    u"\r\n"
    u"（４）１まいめを「くろいろ」にかえたのに、２まいめがみつからないと\r\n"
    u"      きは、「とりけし」をクリックすると、もとにもどります。\r\n"
    u"      そのカードをみぎクリックしても、もとにもどります。\r\n"
    u"\r\n"
    u"（５）ぜんぶのカードをけしてしまったら、せいこうです。\r\n"
    u"\r\n"
    u"（６）カードは４だんにつんでありますから、なるべく、うえのカードか\r\n"
    u"    　ら、けすようにしましょう。\r\n"
    u"\r\n"
    u"（７）ストップウオッチで、じかんをはかって、きろくしましょう。\r\n";
// clang-format on

class AppTest : public ::testing::Test {
 protected:
  // The clock, random numbers and canvas are declared ahead of app because members are built in
  // this order and app is given all three.
  FakeClock clock;
  ScriptedRandom random;
  RecordingCanvas canvas;
  App app{clock, random, canvas};

  // Looks the state up through app on each call, so it stays right after a test replaces form1.
  const Form1State& game() const { return app.form1().state(); }
  int visibleWindows() const {
    return int{app.state().mainVisible} + int{app.state().form1Visible} + int{app.state().form2Visible};
  }
};

// The game's state can be read before the game is loaded; joutai is then none.
TEST_F(AppTest, StartsAtTheMenuWithNothingLoaded) {
  EXPECT_TRUE(app.state().mainVisible);
  EXPECT_EQ(visibleWindows(), 1);
  EXPECT_FALSE(app.state().form1Loaded);
  EXPECT_FALSE(app.state().form2Loaded);
  EXPECT_EQ(game().joutai, Joutai::none);
}

// Tells the load, which happens once, from the start of a game, which happens on every visit and
// reseeds the random numbers.
TEST_F(AppTest, GameLoadsOnceAndStartsAGameOnEveryVisit) {
  random.scriptIdentityDeal();
  const Changes first = app.mnugameClick();
  EXPECT_TRUE(first.windows);
  EXPECT_TRUE(app.state().form1Visible);
  EXPECT_FALSE(app.state().mainVisible);
  EXPECT_EQ(visibleWindows(), 1);
  EXPECT_TRUE(app.state().form1Loaded);
  EXPECT_EQ(game().joutai, Joutai::waitingForFirst);
  EXPECT_EQ(random.reseeds, 1);
  EXPECT_TRUE(game().timer3Enabled);
  // The first visit keeps the design positions: 945 + 735 = 1680. Going back to the menu lays the
  // cards out anew, and the second row moves to 945 + 750 = 1695.
  EXPECT_EQ(game().lbl5[1].top, 945);  // design rows, 735 apart
  EXPECT_EQ(game().lbl5[2].top, 1680);

  app.lblmotoClick();
  EXPECT_TRUE(app.state().mainVisible);
  EXPECT_FALSE(app.state().form1Visible);
  EXPECT_EQ(visibleWindows(), 1);
  EXPECT_EQ(game().lbl5[2].top, 1695);  // laid out again, 750 apart

  // A load that ran again would set the selection state back to 1.
  Form1State marked = game();
  // The marker 7 must survive the second visit, which shows that the load was skipped, while the
  // reseed count and the new start time show that a game was still started.
  marked.joutai = static_cast<Joutai>(7);
  app.form1() = Form1(clock, random, canvas, marked);
  // Without this step the start time of the first visit would equal the one expected from the
  // second.
  clock.advance(100);
  app.mnugameClick();
  EXPECT_EQ(game().joutai, static_cast<Joutai>(7));
  EXPECT_EQ(random.reseeds, 2);
  EXPECT_EQ(game().kaisi, clock.now());
  EXPECT_TRUE(app.state().form1Visible);
}

TEST_F(AppTest, InstructionsAreBuiltOnceAsTwentyLines) {
  const Changes first = app.mnuasobikataClick();
  EXPECT_TRUE(first.instructions);
  EXPECT_TRUE(first.windows);
  EXPECT_TRUE(app.state().form2Visible);
  EXPECT_EQ(visibleWindows(), 1);
  EXPECT_EQ(app.state().lbl1Caption, expectedInstructions);

  app.command1Click();
  EXPECT_TRUE(app.state().mainVisible);
  EXPECT_FALSE(app.state().form2Visible);

  const Changes second = app.mnuasobikataClick();
  // The flag reports that the text was built, so it stays off on later visits, though the caption
  // is still there.
  EXPECT_FALSE(second.instructions);
  EXPECT_EQ(app.state().lbl1Caption, expectedInstructions);
}

// Checks by code point the characters that are easily swapped for a lookalike when the text is
// edited, such as half-width punctuation and different kinds of space.
TEST_F(AppTest, InstructionsKeepTheirParticularCharacters) {
  app.mnuasobikataClick();
  const Text& text = app.state().lbl1Caption;
  std::vector<Text> lines;
  // Splits at CR LF. As the text ends with one, `from` lands on the size and no empty last line is
  // added. The assertion must leave the test when none is found, since npos + 2 would wrap round
  // to 1.
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t end = text.find(u"\r\n", from);
    ASSERT_NE(end, Text::npos) << "every line ends with CR LF";
    lines.push_back(text.substr(from, end - from));
    from = end + 2;
  }
  ASSERT_EQ(lines.size(), 20u);
  // A half-width 2 between full-width brackets.
  EXPECT_EQ(lines[2].substr(0, 3), u"（2）");
  EXPECT_EQ(lines[3].substr(0, 6), u"     \u3087");
  EXPECT_NE(lines[3].find(u'\uFF64'), Text::npos);
  // The opening bracket is half-width and the closing one full-width.
  EXPECT_NE(lines[3].find(u"(はいいろのもじ\uFF09"), Text::npos);
  EXPECT_EQ(lines[4].back(), u' ');
  EXPECT_NE(lines[4].find(u'\uFF61'), Text::npos);
  // Seven characters with the first non-space at index 6 mean an indent of exactly six spaces; the
  // line at index 3 has five.
  for (std::size_t i : {7u, 8u, 11u, 12u}) EXPECT_EQ(lines[i].substr(0, 7).find_first_not_of(u' '), 6u) << i + 1;
  // Four plain spaces and one ideographic space.
  EXPECT_EQ(lines[17].substr(0, 5), u"    \u3000");
  for (std::size_t i : {1u, 5u, 9u, 13u, 15u, 18u}) EXPECT_TRUE(lines[i].empty()) << i + 1;
}

TEST_F(AppTest, ReturnFromTheGameDropsAPendingFirstCard) {
  random.scriptIdentityDeal();
  app.mnugameClick();
  app.form1().lbl5MouseDown(0, buttons::left);
  // Stops here if the press chose no card, as the check after the return would then prove nothing.
  ASSERT_EQ(game().joutai, Joutai::waitingForSecond);
  app.lblmotoClick();
  EXPECT_EQ(game().joutai, Joutai::waitingForFirst);
}

// Closing the game or the instructions leads back to the menu; closing the menu ends the program.
TEST_F(AppTest, CloseBoxes) {
  app.mnugameClick();
  app.form1Close();
  EXPECT_TRUE(app.state().mainVisible);
  EXPECT_EQ(game().lbl5[2].top, 1695);  // like "もとにもどす"

  app.mnuasobikataClick();
  app.form2Close();
  EXPECT_TRUE(app.state().mainVisible);
  EXPECT_EQ(visibleWindows(), 1);

  app.mainClose();
  EXPECT_TRUE(app.state().ended);
  EXPECT_EQ(visibleWindows(), 0);
}

TEST_F(AppTest, EndEndsEvenWithTheStopwatchRunning) {
  app.mnugameClick();
  app.lblmotoClick();
  ASSERT_TRUE(game().timer3Enabled);
  const Changes changes = app.mnuendClick();
  EXPECT_TRUE(changes.windows);
  EXPECT_TRUE(app.state().ended);
  EXPECT_EQ(visibleWindows(), 0);
  // Nothing answers afterwards.
  const AppState ended = app.state();
  EXPECT_EQ(app.mnugameClick(), Changes{});
  EXPECT_EQ(app.mnuasobikataClick(), Changes{});
  EXPECT_EQ(app.lblmotoClick(), Changes{});
  EXPECT_TRUE(app.state() == ended);
}

TEST_F(AppTest, MenuItemsActOnlyFromTheMenu) {
  app.mnugameClick();
  EXPECT_EQ(app.mnuasobikataClick(), Changes{});
  EXPECT_EQ(app.mnugameClick(), Changes{});
  EXPECT_EQ(app.command1Click(), Changes{});
  // Still 1: the second click on the game item, made while the game was showing, started no new
  // game.
  EXPECT_EQ(random.reseeds, 1);
  EXPECT_TRUE(app.state().form1Visible);
  EXPECT_EQ(visibleWindows(), 1);
}

}  // namespace
}  // namespace pamuroko::testing
