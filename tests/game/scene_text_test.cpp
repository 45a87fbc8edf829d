/*
 * Checks how captions are broken into lines, whether those lines fit their boxes, and whether the
 * focus ring keeps clear of them. The helpers rebuild, from an element's box, border, alignment
 * and line pitch, the rectangles its text takes up, and the ring tests compare these with the ring
 * in the scene. Each test brings an App into some state, builds a scene from it and measures that
 * scene; nothing is painted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "buttons.h"
#include "caption_lines.h"
#include "game_fixture.h"
#include "instructions.h"
#include "scene.h"

namespace pamuroko::testing {
namespace {

// What the scene says of the captions' lines and the focus ring around them.
class SceneText : public ::testing::Test {
 protected:
  // The deal must be scripted before the click that opens the game, as that click uses it.
  void SetUp() override {
    random.scriptIdentityDeal();
    app.mnugameClick();
  }
  // Without an argument the focus is on the window itself and no ring is shown.
  Scene scene(const Focus& focus = {}) const { return buildScene(app, focus); }

  FakeClock clock;
  ScriptedRandom random;
  RecordingCanvas canvas;
  App app{clock, random, canvas};
};

// The box less its border on all four sides, so width and height lose the border twice. An element
// without a border keeps its whole box.
Rect inside(const Element& e) {
  const int border = e.bordered ? layout::borderWidth : 0;
  return {e.box.left + border, e.box.top + border, e.box.width - 2 * border, e.box.height - 2 * border};
}

// Boxes that do not meet give a width or height of zero or less: spans 0 to 10 and 20 to 25 give
// left 20 and width -10. Check overlap first where that matters.
Rect intersection(const Rect& a, const Rect& b) {
  const int left = std::max(a.left, b.left);
  const int top = std::max(a.top, b.top);
  return {left, top, std::min(a.left + a.width, b.left + b.width) - left,
          std::min(a.top + a.height, b.top + b.height) - top};
}

// The boxes the caption's lines take: as wide as each line, placed as the
// element aligns it, and drawn inside its border only.
std::vector<Rect> drawnLines(const Element& e) {
  std::vector<Rect> boxes;
  const Rect area = inside(e);
  for (std::size_t i = 0; i < e.lines.size(); ++i) {
    // Rounds a fractional width up, so the box is not narrower than its text: 100.2 becomes 101,
    // while 100.0 stays 100.
    const auto width = static_cast<int>(lineWidth(e.lines[i], e.font) + 0.999);
    const int left = e.alignment == Alignment::left ? area.left : area.left + (area.width - width) / 2;
    boxes.push_back(
        intersection(area, {left, area.top + e.lineTop + static_cast<int>(i) * e.linePitch, width, e.linePitch}));
  }
  return boxes;
}

// Boxes that only share an edge do not overlap, so text may touch the ring's outer edge.
bool overlap(const Rect& a, const Rect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}

// Edges may coincide here: a box contains itself.
bool contains(const Rect& outer, const Rect& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
         inner.top + inner.height <= outer.top + outer.height;
}

TEST_F(SceneText, TheWarningShowsOnTwoLinesBrokenAfterTheCard) {
  app.lbl5MouseDown(8, buttons::left);  // blocked on both sides
  const Scene s = scene();
  const Element& warning = s.window(WindowId::form1).elements[elements::lbltyuui];
  EXPECT_EQ(warning.caption, u"そのカードはえらべません");
  EXPECT_EQ(warning.lines, (std::vector<Text>{u"そのカードは", u"えらべません"}));
  EXPECT_LE(warning.lineTop + 2 * warning.linePitch, inside(warning).height);
}

TEST_F(SceneText, TheInstructionsShowTheirTwentyLinesAsTyped) {
  // A second App, because the fixture's has already gone on to the game and the instructions are
  // opened from the menu.
  App menu{clock, random, canvas};
  menu.mnuasobikataClick();
  const Scene s = buildScene(menu, {});
  const Element& text = s.window(WindowId::form2).elements[elements::lbl1];
  const auto& typed = instructionLines();
  EXPECT_EQ(text.lines, std::vector<Text>(typed.begin(), typed.end()));
  EXPECT_EQ(text.linePitch, layout::lbl1LinePitch);
  // The 20 is written out, so this check has to follow any change in the number of lines.
  EXPECT_LE(text.lineTop + 20 * text.linePitch, inside(text).height);
  for (const Text& line : text.lines) EXPECT_LE(lineWidth(line, text.font), inside(text).width);
}

TEST_F(SceneText, EveryCaptionOfTheBoardHasItsLinePitchAndFitsItsBoxAcross) {
  app.lbl5MouseDown(8, buttons::left);
  app.timeAsked();
  const Scene s = scene();
  for (const Element& e : s.window(WindowId::form1).elements) {
    // Elements without text, such as the shadows, have no pitch or width to check.
    if (e.lines.empty()) continue;
    EXPECT_GT(e.linePitch, 0);
    for (const Text& line : e.lines) EXPECT_LE(lineWidth(line, e.font), inside(e).width) << e.box.left;
  }
}

// Which elements take the ring: every card, とりけし and もとにもどす.
std::vector<Focus> everyFocus() {
  // Covered cards are included, although on a full board they are out of the focus's reach: they
  // come within reach as the cards above them go.
  std::vector<Focus> all;
  for (int card = 0; card < cardCount; ++card) all.push_back({focusOnCard(card), true});
  all.push_back({{FocusHolder::label1, -1}, true});
  all.push_back({{FocusHolder::lblmoto, -1}, true});
  return all;
}

TEST_F(SceneText, TheRingLiesClearOfEveryCaption) {
  for (const Focus& focus : everyFocus()) {
    const Scene s = scene(focus);
    const FocusScene& f = s.focus;
    ASSERT_TRUE(f.ringShown);
    const int thickness = f.bands[0].width + f.bands[1].width;
    // What is left within the ring once both bands are taken off each side.
    const Rect clear{f.ring.left + thickness, f.ring.top + thickness, f.ring.width - 2 * thickness,
                     f.ring.height - 2 * thickness};
    const auto& list = s.window(WindowId::form1).elements;
    // The focused element's caption inside the ring; every other caption
    // drawn under the ring clear of its bands, where the focused element
    // does not cover it anyway.
    const Element& focused = list[f.element];
    for (const Rect& line : drawnLines(focused))
      EXPECT_TRUE(contains(clear, line)) << f.element << ": " << line.left << "," << line.top << " " << line.width
                                         << "x" << line.height;
    // The ring is drawn just after element ringAfter, so that one is included. Later elements lie
    // over the ring, which cannot hide their text.
    for (std::size_t at = 0; at <= f.ringAfter; ++at) {
      if (at == f.element || !list[at].drawn) continue;
      for (const Rect& line : drawnLines(list[at])) {
        // A line passes in one of three ways: it does not meet the ring's box, it lies wholly
        // within the bands, or the part of it under the ring is hidden by the focused element's
        // own box.
        const bool clearOfRing =
            !overlap(line, f.ring) || contains(clear, line) || contains(focused.box, intersection(line, f.ring));
        EXPECT_TRUE(clearOfRing) << "element " << at << " under the ring of " << f.element << ": " << line.left << ","
                                 << line.top << " " << line.width << "x" << line.height << " ring " << f.ring.left
                                 << "," << f.ring.top;
      }
    }
  }
}

// A card's ring lies within the card's box and a label's lies around its box, so the two list
// their bands in opposite order.
TEST_F(SceneText, TheRingIsAWhiteBandAndABlackLineAwayFromTheBox) {
  const FocusScene card = scene({focusOnCard(30), true}).focus;
  EXPECT_EQ(card.bands[0], (RingBand{layout::ringBand, colours::white}));
  EXPECT_EQ(card.bands[1], (RingBand{layout::ringLine, colours::black}));
  const FocusScene label = scene({{FocusHolder::label1, -1}, true}).focus;
  EXPECT_EQ(label.bands[0], (RingBand{layout::ringLine, colours::black}));
  EXPECT_EQ(label.bands[1], (RingBand{layout::ringBand, colours::white}));
  const int around = layout::ringBand + layout::ringLine;
  // The ring starts one full thickness before the label and ends one after it, so the size grows
  // by twice that: a thickness of 5 moves left by 5 and adds 10 to the width.
  EXPECT_EQ(label.ring, (Rect{layout::label1.left - around, layout::label1.top - around,
                              layout::label1.width + 2 * around, layout::label1.height + 2 * around}));
}

}  // namespace
}  // namespace pamuroko::testing
