/*
 * Runs captionLines over a table of captions, each row a test of its own, and compares the whole
 * list of lines returned with the expected one.
 */
#include "caption_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pamuroko::testing {
namespace {

// The widths in the table hang on this size: 3 × 2007 / 2048 × 285 is about 837.9 twips, so three
// か just fit in 838 and a fourth does not.
constexpr FontSpec gothic{.face = Face::gothic, .points = 14.25};

struct LinesCase {
  const char* what;
  Text caption;
  // When false, only line breaks in the caption split it: four characters stay on one line even at
  // width 100.
  bool wraps;
  int width;
  // A blank line between breaks counts as an empty entry, but a break at the very end adds none.
  std::vector<Text> lines;
};

class CaptionLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(CaptionLines, AreBrokenAsJapaneseTextIs) {
  const LinesCase& c = GetParam();
  EXPECT_EQ(captionLines(c.caption, gothic, c.wraps, c.width), c.lines) << c.what;
}

// At 14.25 points the em is 285 twips; かかか is 3 × 2007 units of 2048.
INSTANTIATE_TEST_SUITE_P(
    Cases, CaptionLines,
    ::testing::Values(
        LinesCase{"empty", u"", true, 1000, {}},
        LinesCase{"one line, not wrapping", u"とりけし", false, 100, {u"とりけし"}},
        LinesCase{"hand-made breaks", u"あ\r\n\r\nい\r\n", false, 1000, {u"あ", u"", u"い"}},
        LinesCase{"breaks before what passes the width", u"かかかかか", true, 838, {u"かかか", u"かか"}},
        LinesCase{"a full stop never starts a line", u"かかか。か", true, 838, {u"かか", u"か。か"}},
        LinesCase{"a comma never starts a line", u"かかか、か", true, 838, {u"かか", u"か、か"}},
        LinesCase{"a closing bracket never starts a line", u"かかか」か", true, 838, {u"かか", u"か」か"}},
        LinesCase{"an opening bracket never ends one", u"かか「かか", true, 838, {u"かか", u"「かか"}},
        LinesCase{"spaces at the end take no room", u"かかか  か", true, 838, {u"かかか  ", u"か"}},
        LinesCase{"each hand-made line wraps alone", u"かかかか\r\nか", true, 838, {u"かかか", u"か", u"か"}},
        LinesCase{"a box narrower than a character holds one a line", u"かか", true, 100, {u"か", u"か"}}),
    [](const ::testing::TestParamInfo<LinesCase>& test) { return "case" + std::to_string(test.index); });

}  // namespace
}  // namespace pamuroko::testing
