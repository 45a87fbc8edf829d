/*
 * Checks the 64 division problems and the small conversions around them against literal expected
 * values. A text of the table is read back in two ways, as its dividend and divisor or as its
 * rounded quotient, so the tests cover both the stored texts and the rule that reads them. Further
 * tests pin rounding to nearest with ties to even, the mapping of a random draw in [0, 1) to a
 * table position from 1 to 64, and the colour pair of each tier. Positions are one-based in
 * messages and draws, while the arrays are indexed from zero.
 */
#include "problems.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>

#include "rounding.h"

namespace pamuroko {
namespace {

// The problem list as the child sees it, row by row of divisors 2 to 9,
// answers 2 to 9 from left to right.
const std::array<Text, 64> expectedTable{
    u"　４÷２", u"　６÷２", u"　８÷２", u"１０÷２", u"１２÷２", u"１４÷２", u"１６÷２", u"１８÷２",
    u"　６÷３", u"　９÷３", u"１２÷３", u"１５÷３", u"１８÷３", u"２１÷３", u"２４÷３", u"２７÷３",
    u"　８÷４", u"１２÷４", u"１６÷４", u"２０÷４", u"２４÷４", u"２８÷４", u"３２÷４", u"３６÷４",
    u"１０÷５", u"１５÷５", u"２０÷５", u"２５÷５", u"３０÷５", u"３５÷５", u"４０÷５", u"４５÷５",
    u"１２÷６", u"１８÷６", u"２４÷６", u"３０÷６", u"３６÷６", u"４２÷６", u"４８÷６", u"５４÷６",
    u"１４÷７", u"２１÷７", u"２８÷７", u"３５÷７", u"４２÷７", u"４９÷７", u"５６÷７", u"６３÷７",
    u"１６÷８", u"２４÷８", u"３２÷８", u"４０÷８", u"４８÷８", u"５６÷８", u"６４÷８", u"７２÷８",
    u"１８÷９", u"２７÷９", u"３６÷９", u"４５÷９", u"５４÷９", u"６３÷９", u"７２÷９", u"８１÷９",
};

TEST(ProblemTable, HoldsEveryProblemAtItsPosition) {
  const ProblemList& table = problemTable();
  EXPECT_EQ(table[0], u"\u3000４÷２");
  EXPECT_EQ(table[63], u"８１÷９");
  for (std::size_t i = 0; i < 64; ++i) EXPECT_EQ(table[i], expectedTable[i]) << "position " << i + 1;
}

TEST(ProblemTable, TextsAreDistinctAndEightShareEachAnswer) {
  const ProblemList& table = problemTable();
  // The set drops duplicates, so 64 entries left means that no two texts are equal.
  EXPECT_EQ(std::set<Text>(table.begin(), table.end()).size(), 64u);
  std::array<int, 10> perAnswer{};
  for (const Text& text : table) {
    const std::int16_t answer = answerOf(text);
    // The bounds are asserted, not just expected, because the answer indexes the ten counters
    // below: a negative one would turn into a huge index in the cast.
    ASSERT_GE(answer, 2) << "text at answer " << answer;
    ASSERT_LE(answer, 9);
    ++perAnswer[static_cast<std::size_t>(answer)];
  }
  for (int answer = 2; answer <= 9; ++answer) EXPECT_EQ(perAnswer[static_cast<std::size_t>(answer)], 8) << answer;
}

TEST(ProblemTable, TextsAreFourWideCharactersWithIdeographicSpacesOnlyBelowTen) {
  // One-based positions of the dividends below ten: 4, 6 and 8 over 2, 6 and 9 over 3, and 8 over
  // 4. From divisor 5 on, the smallest dividend is already 10.
  const std::set<std::size_t> startingWithSpace{1, 2, 3, 9, 10, 17};
  const ProblemList& table = problemTable();
  for (std::size_t i = 0; i < 64; ++i) {
    const Text& text = table[i];
    // Stops here on a wrong length, since the checks below index characters 0 to 3.
    ASSERT_EQ(text.size(), 4u) << "position " << i + 1;
    EXPECT_EQ(text[0] == u'\u3000', startingWithSpace.count(i + 1) == 1) << "position " << i + 1;
    EXPECT_EQ(text[2], u'\u00F7');
    // Character 2 is the division sign checked above; the rest must be full-width digits, save for
    // a leading ideographic space.
    for (std::size_t c : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
      if (c == 0 && text[0] == u'\u3000') continue;
      EXPECT_TRUE(text[c] >= u'\uFF10' && text[c] <= u'\uFF19') << "position " << i + 1 << " character " << c;
    }
    for (char16_t ch : text) EXPECT_NE(ch, u' ') << "position " << i + 1;
  }
}

TEST(ProblemTable, AnswerIsTheColumnOfTheTable) {
  EXPECT_EQ(answerOf(u"　４÷２"), 2);
  EXPECT_EQ(answerOf(u"２４÷３"), 8);
  EXPECT_EQ(answerOf(u"８１÷９"), 9);
  // Each row holds answers 2 to 9, so index 14, which is 24÷3, gives 14 % 8 + 2 = 8.
  for (std::size_t i = 0; i < 64; ++i) EXPECT_EQ(answerOf(expectedTable[i]), static_cast<int>(i % 8) + 2) << i + 1;
}

TEST(ProblemTable, AnswerIsReadBackFromTheDisplayedText) {
  // Not a problem of the table, so only the reading rule can give these.
  EXPECT_EQ(answerOf(u"　９÷２"), 4);  // 4.5 goes to the even neighbour
  EXPECT_EQ(answerOf(u"１５÷２"), 8);  // 7.5 likewise
  // The answer is not limited to the table's range of 2 to 9.
  EXPECT_EQ(answerOf(u"９９÷１"), 99);
  EXPECT_EQ(answerOf(u"０７÷７"), 1);
}

TEST(ProblemTable, AProblemIsReadAsItsDividendAndDivisor) {
  EXPECT_EQ(problemOf(u"１２÷３"), (Problem{.dividend = 12, .divisor = 3}));
  EXPECT_EQ(problemOf(u"\u3000８÷４"), (Problem{.dividend = 8, .divisor = 4}));
  // No problem comes back for an empty text, a zero divisor or, in the last case, a half-width
  // first digit.
  EXPECT_EQ(problemOf(u""), std::nullopt);
  EXPECT_EQ(problemOf(u"１２÷０"), std::nullopt);
  EXPECT_EQ(problemOf(u"1２÷３"), std::nullopt);
}

struct RoundingCase {
  double value;
  std::int16_t expected;
};

TEST(RoundedInteger, RoundsToNearestAndHalvesToEven) {
  // Covers ties on both sides of zero, values just off a tie, and both ends of the 16-bit range.
  const RoundingCase cases[] = {
      {0.0, 0},     {0.5, 0},     {1.5, 2},   {2.5, 2},         {3.5, 4},           {2.4999, 2},
      {2.5001, 3},  {-0.5, 0},    {-1.5, -2}, {-2.5, -2},       {-2.6, -3},         {757.15, 757},
      {900.5, 900}, {901.5, 902}, {-0.4, 0},  {32767.0, 32767}, {-32768.0, -32768},
  };
  for (const RoundingCase& c : cases) EXPECT_EQ(roundedInteger(c.value), c.expected) << c.value;
}

TEST(DealPosition, EveryDrawInAPositionsSixtyFourthPicksIt) {
  // Adding the 1 before taking the integer part rounds the last draw below
  // each k / 64 up to k + 1 in double arithmetic.
  ASSERT_EQ(static_cast<int>(std::nextafter(1 / 64.0, 0.0) * 64.0 + 1.0), 2);
  EXPECT_EQ(dealPosition(0.0), 1);
  for (int k = 1; k <= 64; ++k) {
    // Position k owns the draws from (k - 1) / 64 up to but not including k / 64: for k = 3, from
    // 0.03125 to just below 0.046875. Both bounds are exact in binary, so nextafter gives the very
    // last draw of the interval.
    const double low = (k - 1) / 64.0;
    const double high = k / 64.0;
    EXPECT_EQ(dealPosition(low), k) << k;
    EXPECT_EQ(dealPosition(std::nextafter(high, 0.0)), k) << k;
    EXPECT_EQ(dealPosition((low + high) / 2.0), k) << k;
  }
}

TEST(DealPosition, DrawJustBelowOneGivesTheLastPosition) {
  const double justBelowOne = std::nextafter(1.0, 0.0);
  // The plain formula rounds up to 65 in double arithmetic: the case to mend.
  ASSERT_EQ(static_cast<int>(justBelowOne * 64.0 + 1.0), 65);
  EXPECT_EQ(dealPosition(justBelowOne), 64);
}

struct TierCase {
  int tier;
  Colour background;
  Colour text;
};

TEST(TierColours, EachTierHasItsOwnPair) {
  const TierCase cases[] = {
      {0, 0x000080, 0x00C0C0},
      {1, 0x808000, 0xFFFF00},
      {2, 0x008080, 0x00FF00},
      {3, 0x800080, 0xFF00FF},
  };
  for (const TierCase& c : cases) {
    EXPECT_EQ(tierColours(c.tier).background, c.background) << c.tier;
    EXPECT_EQ(tierColours(c.tier).text, c.text) << c.tier;
  }
  // The tier-0 text is not the grey of a blocked card.
  EXPECT_NE(tierColours(0).text, colours::grey);
}

}  // namespace
}  // namespace pamuroko
