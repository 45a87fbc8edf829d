/*
 * Checks the points that calcclockpoint gives on a circle and the drawing commands that painting
 * the clock box records. The points are pinned to literal values; the expected face is then built
 * by calling the same function, so the face tests prove which commands are drawn and in what
 * order. The canvas appends its commands across paints, and the box keeps its width and fill style
 * from one paint to the next, so some tests paint twice.
 */
#include "clock_face.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"

namespace pamuroko::testing {
namespace {

// n counts sixtieths of a turn clockwise from the top, and s is the distance from the centre
// (900,900), with y growing downwards. So n 15 at 757 lies straight to the right, at x 900 + 757 =
// 1657.
struct PointCase {
  double n;
  std::int16_t s;
  Point expected;
};

TEST(ClockPoint, GivesTheRequiredPoints) {
  const PointCase cases[] = {
      {0, 757, {900, 143}},
      {15, 757, {1657, 900}},
      {30, 757, {900, 1657}},
      {45, 757, {143, 900}},
      // The constant 3.14159 and the single-precision angle decide these.
      {5, 757, {1279, 244}},
      {25, 757, {1279, 1556}},
      {40, 757, {244, 1279}},
      {10, 735, {1537, 533}},
      {20, 735, {1537, 1267}},
      {-1, 735, {823, 169}},
      {59, 735, {823, 169}},
      {-1, 620, {835, 283}},
      {59, 620, {835, 283}},
      {7.0, 735, {1392, 354}},
      {0, 754, {900, 146}},
      {15, 755, {1655, 900}},
      {1, 757, {979, 147}},
      {0, 735, {900, 165}},
      {0, 620, {900, 280}},
  };
  for (const PointCase& c : cases) {
    const Point p = calcclockpoint(c.n, c.s);
    EXPECT_EQ(p.x, c.expected.x) << "n " << c.n << " s " << c.s;
    EXPECT_EQ(p.y, c.expected.y) << "n " << c.n << " s " << c.s;
  }
}

TEST(ClockPoint, MinusOneIsFiftyNineAtBothHandLengths) {
  for (std::int16_t s : {std::int16_t{735}, std::int16_t{620}}) EXPECT_EQ(calcclockpoint(-1, s), calcclockpoint(59, s));
}

std::string written(Point p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

// The face as its drawing steps give it, mark by mark.
std::vector<std::string> expectedFace() {
  std::vector<std::string> face{
      "width 5", "circle (900,900) r800 0x000000", "fill colour 0x808080",          "fill solid",
      "width 2", "circle (900,900) r790 0x0000FF", "circle (900,900) r25 0x00FF00", "fill transparent",
      "width 1",
  };
  // Marks off the fives keep inner equal to outer, a line of no length. Multiples of ten record
  // both width 2 and width 3, so the order of these pushes matters as much as the final width.
  for (int i = 0; i <= 59; ++i) {
    const Point outer = calcclockpoint(i, 757);
    Point inner = outer;
    if (i % 5 == 0) {
      face.push_back("width 2");
      if (i % 10 == 0) face.push_back("width 3");
      inner = calcclockpoint(i, i % 10 == 0 ? 754 : 755);
    }
    face.push_back("line " + written(outer) + " " + written(inner) + " 0xFFFFFF");
    face.push_back("width 1");
    face.push_back("point " + written(outer) + " 0xFFFFFF");
  }
  return face;
}

// Which circles of a drawing get their inside painted, following the fill
// style from the box's initial transparent.
std::vector<bool> filledCircles(const std::vector<std::string>& commands) {
  bool solid = false;
  std::vector<bool> filled;
  for (const std::string& command : commands) {
    if (command == "fill solid") solid = true;
    if (command == "fill transparent") solid = false;
    // With a start position of 0, rfind can match only at the front, so this is a prefix test.
    if (command.rfind("circle", 0) == 0) filled.push_back(solid);
  }
  return filled;
}

class Face : public ::testing::Test, protected GameFixture {};

TEST_F(Face, DrawsRingDiscHubAndSixtyMarks) {
  const Changes changes = form1.pictokeiPaint();
  const std::vector<std::string>& drawn = canvas.commands;
  // Stops the test here if the list is short, since the slice below would otherwise run past its
  // end.
  ASSERT_GE(drawn.size(), 9u);
  const std::vector<std::string> firstNine{
      "width 5", "circle (900,900) r800 0x000000", "fill colour 0x808080",          "fill solid",
      "width 2", "circle (900,900) r790 0x0000FF", "circle (900,900) r25 0x00FF00", "fill transparent",
      "width 1",
  };
  EXPECT_EQ(std::vector<std::string>(drawn.begin(), drawn.begin() + 9), firstNine);
  EXPECT_EQ(drawn, expectedFace());

  Changes expected;
  expected.clockBox = true;
  EXPECT_EQ(changes, expected);
}

TEST_F(Face, MarksAtZeroOneAndFifteen) {
  form1.pictokeiPaint();
  const std::vector<std::string>& drawn = canvas.commands;
  const auto follows = [&](std::size_t from, const std::vector<std::string>& wanted) {
    return std::vector<std::string>(drawn.begin() + static_cast<std::ptrdiff_t>(from),
                                    drawn.begin() + static_cast<std::ptrdiff_t>(from + wanted.size())) == wanted;
  };
  EXPECT_TRUE(
      follows(9, {"width 2", "width 3", "line (900,143) (900,146) 0xFFFFFF", "width 1", "point (900,143) 0xFFFFFF"}));
  EXPECT_TRUE(follows(14, {"line (979,147) (979,147) 0xFFFFFF", "width 1", "point (979,147) 0xFFFFFF"}));
  // Marks 2 to 14 take three commands each, 5 and 10 one or two more.
  const std::size_t mark15 = 14 + 3 * 14 + 1 + 2;
  // Mark 1 starts at index 14; fourteen marks of three commands, one extra for mark 5 and two for
  // mark 10 give 14 + 42 + 3 = 59.
  EXPECT_TRUE(
      follows(mark15, {"width 2", "line (1657,900) (1655,900) 0xFFFFFF", "width 1", "point (1657,900) 0xFFFFFF"}));
  // Twelve marks are multiples of five and add a width 2, six of them are multiples of ten and add
  // a width 3: 207 commands in all.
  EXPECT_EQ(drawn.size(), 9u + 60u * 3u + 12u + 6u);
}

TEST_F(Face, RingIsAnOutlineAlsoAtTheFirstPaintAndTheDiscAndHubAreFilled) {
  EXPECT_EQ(form1.pictokei().fillStyle(), FillStyle::transparent);
  form1.pictokeiPaint();
  form1.pictokeiPaint();
  EXPECT_EQ(filledCircles(canvas.commands), (std::vector<bool>{false, true, true, false, true, true}));
}

TEST_F(Face, LeavesTheDrawingStateForTheHands) {
  form1.pictokeiPaint();
  EXPECT_EQ(form1.pictokei().drawWidth(), 1);
  EXPECT_EQ(form1.pictokei().fillStyle(), FillStyle::transparent);
  EXPECT_EQ(form1.pictokei().fillColour(), clockface::faceColour);
}

TEST_F(Face, EveryPaintDrawsTheSameFace) {
  form1.pictokeiPaint();
  const std::vector<std::string> first = canvas.commands;
  canvas.commands.clear();
  form1.pictokeiPaint();
  EXPECT_EQ(canvas.commands, first);
}

}  // namespace
}  // namespace pamuroko::testing
