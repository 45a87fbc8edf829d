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
  EXPECT_NEAR(interval.low, GetParam().low, 5e-5);
  EXPECT_NEAR(interval.high, GetParam().high, 5e-5);
}

INSTANTIATE_TEST_SUITE_P(Statistics, WilsonCases,
                         ::testing::Values(WilsonCase{50, 100, 0.40383, 0.59617}, WilsonCase{0, 10, 0.0, 0.27753},
                                           WilsonCase{10, 10, 0.72247, 1.0}, WilsonCase{100000, 100000, 0.99996, 1.0},
                                           WilsonCase{0, 0, 0.0, 1.0}),
                         [](const ::testing::TestParamInfo<WilsonCase>& c) {
                           return std::to_string(c.param.successes) + "of" + std::to_string(c.param.trials);
                         });

TEST(PercentRange, ShowsEnoughDecimalsThatNoEndLooksWholeWhenItIsNot) {
  EXPECT_EQ(percentRange(0.141013, 0.145355), "14.1013 to 14.5355 %");
  EXPECT_EQ(percentRange(0.9999996, 1.0), "99.99996 to 100.00000 %");
  EXPECT_EQ(percentRange(0.0, 0.0000004), "0.00000 to 0.00004 %");
  EXPECT_EQ(percentRange(0.0, 1.0), "0.0000 to 100.0000 %");
}

}  // namespace
}  // namespace pamuroko::analyse
