/*
 * Checks that differences names exactly the unequal fields, one line each with the actual value
 * before the expected one, and returns an empty string for equal states.
 */
#include "state_differences.h"

#include <gtest/gtest.h>

namespace pamuroko::testing {
namespace {

TEST(StateDifferences, NameEachFieldThatDiffersAndNothingElse) {
  const Form1State expected;
  EXPECT_EQ(differences(expected, expected), "");
  // top is edited before caption yet reported after it: the lines do not follow the order of the
  // edits.
  Form1State actual = expected;
  actual.card(3).top += 750;
  actual.card(3).caption = u"１２÷３";
  actual.joutai = Joutai::waitingForSecond;
  actual.secondHandAt = 7;
  EXPECT_EQ(differences(actual, expected),
            "lbl5[3].caption: \"１２÷３\", expected \"\"\n"
            "lbl5[3].top: " +
                std::to_string(expected.card(3).top + 750) + ", expected " + std::to_string(expected.card(3).top) +
                "\n"
                "joutai: 2, expected 0\n"
                "secondHandAt: 7, expected none\n");
}

}  // namespace
}  // namespace pamuroko::testing
