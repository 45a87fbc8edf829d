/*
 * Checks the 95 % score interval and its text form with tables of known cases. The interval is
 * compared within a small tolerance, except at its two extremes, where it must be exact; the text
 * must match character for character.
 */
#include "statistics.h"

#include <gtest/gtest.h>

#include <string>

#include "number_text.h"

namespace pamuroko::analyse {
namespace {

struct WilsonCase {
  std::uint64_t successes;
  std::uint64_t trials;
  double low;
  double high;
};

class WilsonCases : public ::testing::TestWithParam<WilsonCase> {};

// Values worked out from the formula by hand.
TEST_P(WilsonCases, MatchTheScoreInterval) {
  const Interval interval = wilson95(GetParam().successes, GetParam().trials);
  // The expected ends are rounded to five decimals, so the tolerance has to be wider than that
  // rounding.
  EXPECT_NEAR(interval.low, GetParam().low, 5e-5);
  EXPECT_NEAR(interval.high, GetParam().high, 5e-5);
}

// None of 10 and all of 10 mirror each other: 1 - 0.27753 = 0.72247. With no trials at all nothing
// is known, so the interval is the whole of 0 to 1.
INSTANTIATE_TEST_SUITE_P(Statistics, WilsonCases,
                         ::testing::Values(WilsonCase{50, 100, 0.40383, 0.59617}, WilsonCase{0, 10, 0.0, 0.27753},
                                           WilsonCase{10, 10, 0.72247, 1.0}, WilsonCase{100000, 100000, 0.99996, 1.0},
                                           WilsonCase{0, 0, 0.0, 1.0}),
                         [](const ::testing::TestParamInfo<WilsonCase>& c) {
                           return std::to_string(c.param.successes) + "of" + std::to_string(c.param.trials);
                         });

TEST(Wilson, EndsAtNoneOrAllOfTheTrialsAreExact) {
  // A hair inside would read as 99.999999999 %.
  for (std::uint64_t trials : {1ULL, 7ULL, 20'000ULL, 1'000'000ULL, 1'000'000'000ULL}) {
    EXPECT_EQ(wilson95(trials, trials).high, 1.0) << trials;
    EXPECT_EQ(wilson95(0, trials).low, 0.0) << trials;
  }
}

struct RangeCase {
  // Both ends are fractions of one; only the text is in percent.
  double low;
  double high;
  std::string text;
};

class PercentRanges : public ::testing::TestWithParam<RangeCase> {};

// Two significant digits of the width, more only while an end that is not
// whole would read as 0 or 100.
TEST_P(PercentRanges, ShowTheDecimalsTheEndsNeed) {
  EXPECT_EQ(percentRange(GetParam().low, GetParam().high), GetParam().text);
}

// The first case is 0.4342 points wide, so two significant digits mean two decimals: 14.10 to
// 14.54. In the last, a width of about 0.01 points asks for four, but 99.999996 would round to 100
// with four or five, so six are shown.
INSTANTIATE_TEST_SUITE_P(Statistics, PercentRanges,
                         ::testing::Values(RangeCase{0.141013, 0.145355, "14.10 to 14.54 %"},
                                           RangeCase{0.0, 1.0, "0 to 100 %"},
                                           RangeCase{0.2065493144, 1.0, "21 to 100 %"},
                                           RangeCase{0.99980796394, 1.0, "99.981 to 100.000 %"},
                                           RangeCase{0.9999996, 1.0, "99.999960 to 100.000000 %"},
                                           RangeCase{0.0, 0.0000004, "0.000000 to 0.000040 %"},
                                           RangeCase{0.9999, 0.99999996, "99.990000 to 99.999996 %"}));

}  // namespace
}  // namespace pamuroko::analyse
