#include "spoken_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "instructions.h"

namespace pamuroko::testing {
namespace {

TEST(SpokenText, JoinsTheLinesBrokenByHand) {
  struct Case {
    std::u16string_view caption;
    std::u16string_view spoken;
  };
  const Case cases[] = {
      {u"", u""},
      {u"１２÷３", u"１２÷３"},
      {u"ただし、り\r\n     ょうがわに", u"ただし、りょうがわに"},
      {u"いけませ\n      ん。\n", u"いけません。"},
      {u"うえのカードか\r\n    \u3000ら、けす", u"うえのカードから、けす"},
      // A paragraph after an empty line, or a line without padding, starts anew.
      {u"ひとつ。\r\n\r\nふたつ。 \r\n", u"ひとつ。\nふたつ。"},
      {u"ひとつ\nふたつ", u"ひとつ\nふたつ"},
      // Padding after an empty line carries nothing on.
      {u"ひとつ\n\n   ふたつ", u"ひとつ\nふたつ"},
  };
  for (const Case& c : cases) EXPECT_EQ(spokenText(c.caption), c.spoken);
}

// The instructions read as seven points, one a line, no word broken.
TEST(SpokenText, TheInstructionsReadAsSevenPoints) {
  Text caption;
  for (std::u16string_view line : instructionLines()) (caption += line) += u"\r\n";
  const Text spoken = spokenText(caption);
  EXPECT_EQ(std::count(spoken.begin(), spoken.end(), u'\n'), 6);
  EXPECT_NE(spoken.find(u"ただし、りょうがわにカードがあると"), Text::npos);
  EXPECT_NE(spoken.find(u"してはいけません。"), Text::npos);
  EXPECT_NE(spoken.find(u"うえのカードから、けす"), Text::npos);
  EXPECT_EQ(spoken.find(u"  "), Text::npos);
}

}  // namespace
}  // namespace pamuroko::testing
