/*
 * Tests how the analysis program reads its command line. Each case passes a list of arguments
 * through parse and looks at the ParsedOptions that comes back: an empty error with the options
 * filled in, or the exact message for arguments that are refused. The last test holds the usage
 * text to the options it must name.
 */
#include "options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pamuroko::analyse {
namespace {

// Takes a vector by value so that a test can write its arguments as a braced list; the views point
// at string literals, which outlive the call.
ParsedOptions parse(std::vector<std::string_view> arguments) { return parseOptions(arguments); }

TEST(Options, DefaultsWithoutArguments) {
  const ParsedOptions parsed = parse({});
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.deals, 10'000U);
  // A seed left out is kept apart from seed 0, which is a valid choice.
  EXPECT_FALSE(parsed.options.seed.has_value());
  // Zero can only mean that no thread count was given, since --threads 0 is refused.
  EXPECT_EQ(parsed.options.threads, 0U);
  EXPECT_EQ(parsed.options.format, Format::table);
  EXPECT_FALSE(parsed.options.help);
}

TEST(Options, ReadsEveryOptionInBothSpellings) {
  const ParsedOptions parsed =
      parse({"--deals", "100000", "--seed=18446744073709551615", "--threads=2", "--csv", "a.csv", "--chart=b.svg"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.deals, 100'000U);
  // The largest seed, 2^64 - 1, has to come through without loss.
  EXPECT_EQ(parsed.options.seed, 18446744073709551615ULL);
  EXPECT_EQ(parsed.options.threads, 2U);
  EXPECT_EQ(parsed.options.csvFile, "a.csv");
  EXPECT_EQ(parsed.options.chartFile, "b.svg");
  EXPECT_EQ(parse({"--format", "csv"}).options.format, Format::csv);
  EXPECT_EQ(parse({"--format=json"}).options.format, Format::json);
  // When an option is repeated the last one counts, whichever spelling each uses.
  EXPECT_EQ(parse({"--format=json", "--format", "table"}).options.format, Format::table);
  EXPECT_TRUE(parse({"-h"}).options.help);
  EXPECT_TRUE(parse({"--deals", "5", "--help"}).options.help);
}

struct BadArguments {
  std::vector<std::string_view> arguments;
  std::string error;
};

class BadArgumentsTest : public ::testing::TestWithParam<BadArguments> {};

TEST_P(BadArgumentsTest, AreRefusedWithAClearMessage) {
  EXPECT_EQ(parse(GetParam().arguments).error, GetParam().error);
}

// The numbers sit just outside the limits or are only partly numeric: 12x must not pass as 12, and
// 2^64 must not wrap round to seed 0. A value that is absent (--deals) and one that is empty
// (--seed=) get different messages. The last case shows that a valid option in front does not hide
// an unknown one.
INSTANTIATE_TEST_SUITE_P(
    Options, BadArgumentsTest,
    ::testing::Values(
        BadArguments{{"--deals", "ten"}, "--deals needs a whole number from 1 to 1000000000, not 'ten'"},
        BadArguments{{"--deals", "0"}, "--deals needs a whole number from 1 to 1000000000, not '0'"},
        BadArguments{{"--deals", "-5"}, "--deals needs a whole number from 1 to 1000000000, not '-5'"},
        BadArguments{{"--deals=12x"}, "--deals needs a whole number from 1 to 1000000000, not '12x'"},
        BadArguments{{"--deals", "1000000001"}, "--deals needs a whole number from 1 to 1000000000, not '1000000001'"},
        BadArguments{{"--deals"}, "--deals needs a value"},
        BadArguments{{"--threads", "0"}, "--threads needs a whole number from 1 to 1024, not '0'"},
        BadArguments{{"--seed", "18446744073709551616"},
                     "--seed needs a whole number from 0 to 18446744073709551615, not '18446744073709551616'"},
        BadArguments{{"--seed="}, "--seed needs a whole number from 0 to 18446744073709551615, not ''"},
        BadArguments{{"--format", "html"}, "--format needs table, csv or json, not 'html'"},
        BadArguments{{"--format"}, "--format needs a value"}, BadArguments{{"--csv="}, "--csv needs a file name"},
        BadArguments{{"--chart"}, "--chart needs a value"}, BadArguments{{"--help=yes"}, "--help takes no value"},
        BadArguments{{"--fast"}, "unknown option '--fast'"}, BadArguments{{"100"}, "unknown option '100'"},
        BadArguments{{"--deals", "10", "-x"}, "unknown option '-x'"}));

TEST(Options, UsageNamesEveryOption) {
  const std::string text = usage();
  for (const char* option :
       {"--deals N", "--seed S", "--threads T", "--format F", "--csv FILE", "--chart FILE", "--help"})
    EXPECT_NE(text.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace pamuroko::analyse
