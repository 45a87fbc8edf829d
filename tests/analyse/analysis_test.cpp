/*
 * Tests the analysis of many deals and the four forms its figures are written in: text table, CSV,
 * JSON and SVG chart. The first tests run analyseDeals itself and compare whole results across
 * thread counts and seeds. The report and chart tests play no deals: resultsOf builds tallies from
 * chosen counts, so the percentages, intervals and means in the expected text follow from numbers
 * written beside them. Those tests compare exact text, spaces included, so a change of wording or
 * column width in the output has to be made here as well.
 */
#include "analysis.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "chart.h"
#include "report.h"
#include "test_name.h"

namespace pamuroko::analyse {
namespace {

TEST(Analysis, FiguresDependOnTheSeedNotOnTheThreads) {
  const Results one = analyseDeals(42, 300, 1);
  EXPECT_EQ(analyseDeals(42, 300, 4), one);
  // 300 is not a multiple of 7 (7 × 42 = 294, 6 over), so this run also covers threads that cannot
  // all have equal shares.
  EXPECT_EQ(analyseDeals(42, 300, 7), one);
  // Equal results could all be short by the same deals; this makes sure that each shuffle's tally
  // counted the full 300.
  for (const Tally& tally : one) EXPECT_EQ(tally.deals, 300U);
}

TEST(Analysis, RandomChildsGamesAreTheSameOnOneAndFourThreads) {
  // And they follow the seed: another seed changes them, so the draws come
  // from the seed, not from a shared generator that happened to agree.
  const Results first = analyseDeals(42, 300, 4);
  const Results again = analyseDeals(42, 300, 1);
  // Same deal count and threads as the first run, so that only the seed can account for a
  // difference.
  const Results other = analyseDeals(43, 300, 4);
  for (Way way : {Way::randomPair, Way::randomCareful}) {
    EXPECT_EQ(first[0].endsOf(way), again[0].endsOf(way)) << nameOf(way);
    EXPECT_NE(first[0].endsOf(way), other[0].endsOf(way)) << nameOf(way);
  }
}

// The count passed to the callback may repeat but not fall, and it ends at the number of deals per
// shuffle: 50 here, not 100, although the results hold a tally for each of two shuffles.
TEST(Analysis, ProgressEndsWithEveryDeal) {
  std::uint64_t last = 0;
  analyseDeals(1, 50, 2, [&](std::uint64_t done) {
    EXPECT_GE(done, last);
    last = done;
  });
  EXPECT_EQ(last, 50U);
}

// A shuffle's deals on which each way of playing finishes `finished` deals
// and stops at `stuckAt` pairs on the others.
Tally tallyOf(std::uint64_t deals, const std::array<std::uint64_t, ways.size()>& finished, int stuckAt) {
  Tally tally;
  tally.deals = deals;
  for (Way way : ways) {
    // The slots are indexed by pairs taken, so a finished deal counts in slot pairCount, the last
    // one.
    tally.endsOf(way)[pairCount] = finished[indexOf(way)];
    // This assigns and does not add, so stuckAt must differ from pairCount or the finished count
    // would be overwritten. The counts are unsigned: finished must not exceed deals, or the
    // difference wraps round.
    tally.endsOf(way)[static_cast<std::size_t>(stuckAt)] = deals - finished[indexOf(way)];
  }
  return tally;
}

// Both shuffles get the same tally, the game's shuffle first and the uniform one second, which is
// the order the reports print them in.
Results resultsOf(std::uint64_t deals, const std::array<std::uint64_t, ways.size()>& finished, int stuckAt) {
  return {tallyOf(deals, finished, stuckAt), tallyOf(deals, finished, stuckAt)};
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// One case of the table test: made-up results and the exact lines they must print as.
struct Layout {
  const char* name;
  Results results;
  std::vector<std::string> lines;  // from the column heads to the last way of the first shuffle
};

class Layouts : public ::testing::TestWithParam<Layout> {};

// The decimals shown follow the width of the interval: at 20,000 deals about 0.7 points either
// side of 48.9 % leaves one decimal, while about 0.3 either side of 94.33 % leaves two. The
// columns widen to fit the longest cell, so the heads move from case to case.
TEST_P(Layouts, ColumnsFitTheirCellsAndIntervalsTheirDecimals) {
  std::ostringstream table;
  printTable(table, GetParam().results, 7);
  const std::vector<std::string> lines = linesOf(table.str());
  const std::vector<std::string>& expected = GetParam().lines;
  // Stops the test before the iterators below could run past the end of a table that is too short.
  ASSERT_GE(lines.size(), expected.size() + 2);
  // The two lines above the column heads are skipped, and whatever follows the first shuffle's
  // rows is not compared.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 2 + static_cast<long>(expected.size())),
            expected);
}

// The finished counts stand in the order of ways, the same as the printed rows. A mean weighs both
// ends: 18,866 deals at 32 pairs and 1,134 at 27 give 634,330 / 20,000 = 31.7165, shown as 31.72.
const Layout layouts[] = {
    {"one deal",
     resultsOf(1, {1, 1, 0, 0, 1}, 28),
     {"                                                     finished  95 % interval (Wilson)  mean pairs taken",
      "game's shuffle",
      "  perfect player                                        100 %             21 to 100 %             32.00",
      "  upper cards first                                     100 %             21 to 100 %             32.00",
      "  bottom first, in index order                            0 %               0 to 79 %             28.00",
      "  any pair, at random                                     0 %               0 to 79 %             28.00",
      "  at random, never leaving a card under its partner     100 %             21 to 100 %             32.00"}},
    {"twenty thousand deals",
     resultsOf(20'000, {20'000, 18'866, 2'908, 9'780, 15'640}, 27),
     {"                                                      finished  95 % interval (Wilson)  mean pairs taken",
      "game's shuffle",
      "  perfect player                                     100.000 %     99.981 to 100.000 %             32.00",
      "  upper cards first                                    94.33 %        94.00 to 94.64 %             31.72",
      "  bottom first, in index order                         14.54 %        14.06 to 15.04 %             27.73",
      "  any pair, at random                                   48.9 %          48.2 to 49.6 %             29.45",
      "  at random, never leaving a card under its partner     78.2 %          77.6 to 78.8 %             30.91"}},
    {"a million deals",
     resultsOf(1'000'000, {999'999, 943'300, 143'200, 490'000, 1'000'000}, 31),
     {"                                                        finished   95 % interval (Wilson)  mean pairs taken",
      "game's shuffle",
      "  perfect player                                      99.99990 %   99.99943 to 99.99998 %             32.00",
      "  upper cards first                                     94.330 %       94.285 to 94.375 %             31.94",
      "  bottom first, in index order                           14.32 %         14.25 to 14.39 %             31.14",
      "  any pair, at random                                    49.00 %         48.90 to 49.10 %             31.49",
      "  at random, never leaving a card under its partner  100.00000 %  99.99962 to 100.00000 %             32.00"}},
};

INSTANTIATE_TEST_SUITE_P(Report, Layouts, ::testing::ValuesIn(layouts),
                         [](const auto& layout) { return testing::testNameOf(layout.param.name); });

TEST(Report, ListsTheUnclearableDealsByTheMostPairsLeft) {
  Results results = resultsOf(1'000'000, {999'999, 943'300, 143'200, 490'000, 1'000'000}, 31);
  results[1] = tallyOf(1'000'000, {999'997, 943'300, 143'200, 490'000, 1'000'000}, 31);
  // tallyOf put all 3 unfinished deals at 31 pairs. Spreading them as 1 at 31 and 2 at 12 keeps
  // the total at a million.
  results[1].endsOf(Way::perfectPlayer)[31] = 1;
  results[1].endsOf(Way::perfectPlayer)[12] = 2;
  std::ostringstream table;
  printTable(table, results, 7);
  const std::string text = table.str();
  EXPECT_NE(text.find("pamuroko-analyse: 1000000 deals per shuffle, seed 7\n"), std::string::npos);
  // The percentages are shares of the deals that cannot be cleared, not of all deals: 2 of 3 is
  // 66.7 %. The row for 12 pairs appears although only the uniform shuffle has such deals.
  EXPECT_NE(text.find("\n"
                      "the most pairs a perfect player can take on a deal that cannot be cleared\n"
                      "            game's shuffle           uniform shuffle\n"
                      "  deals                  1                         3\n"
                      "  12 pairs               0    0.0 %                2  66.7 %\n"
                      "  31 pairs               1  100.0 %                1  33.3 %\n"),
            std::string::npos)
      << text;
}

TEST(Report, SaysWhenEveryDealCanBeCleared) {
  std::ostringstream table;
  printTable(table, resultsOf(20, {20, 19, 3, 10, 15}, 27), 7);
  EXPECT_NE(table.str().find("cannot be cleared\n  none: every deal can be cleared\n"), std::string::npos);
}

TEST(Report, CsvHasARowForEachShuffleAndWayOfPlaying) {
  std::ostringstream csv;
  writeCsv(csv, resultsOf(20'000, {20'000, 18'866, 2'908, 9'780, 15'640}, 27));
  const std::vector<std::string> lines = linesOf(csv.str());
  // One line of heads, then the ways of the game's shuffle, then those of the uniform one.
  ASSERT_EQ(lines.size(), 1 + 2 * ways.size());
  EXPECT_EQ(
      lines[0].rfind("shuffle,way,name,deals,finished,share,interval_low,interval_high,mean_pairs,ended_at_0,", 0), 0U);
  EXPECT_EQ(lines[0].substr(lines[0].size() - 23), "ended_at_31,ended_at_32");
  // The slots for 0 to 26 pairs, all empty because the unfinished deals stop at 27.
  const std::string zeros = ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
  EXPECT_EQ(lines[3],
            "game,bottom_first,\"bottom first, in index order\",20000,2908,0.1454,0.1405827286,0.1503534634,"
            "27.727" +
                zeros + ",17092,0,0,0,0,2908");
  EXPECT_EQ(lines[6].rfind("uniform,perfect_player,perfect player,20000,20000,1,0.9998079639,1,32,0,", 0), 0U);
}

TEST(Report, JsonNamesEveryShuffleAndWayOfPlaying) {
  std::ostringstream json;
  writeJson(json, resultsOf(20, {20, 19, 3, 10, 15}, 27), 7);
  const std::string text = json.str();
  EXPECT_EQ(text.rfind("{\n  \"seed\": 7,\n  \"dealsPerShuffle\": 20,\n  \"shuffles\": [\n", 0), 0U);
  EXPECT_EQ(text.substr(text.size() - 13), "\n    }\n  ]\n}\n");
  for (const char* key : {"\"shuffle\": \"game\"", "\"shuffle\": \"uniform\"", "\"name\": \"game's shuffle\""})
    EXPECT_NE(text.find(key), std::string::npos) << key;
  for (Way way : ways)
    EXPECT_NE(
        text.find("{\"way\": \"" + std::string(keyOf(way)) + "\", \"name\": \"" + std::string(nameOf(way)) + "\""),
        std::string::npos)
        << nameOf(way);
  // 19 of 20 is a share of 0.95; JSON gives shares as fractions of one, where the table and chart
  // give percentages.
  EXPECT_NE(text.find("\"way\": \"upper_cards_first\", \"name\": \"upper cards first\", \"finished\": 19, "
                      "\"share\": 0.95, \"interval\": {\"low\": 0.7638688066, \"high\": 0.9911185512}"),
            std::string::npos);
}

TEST(Chart, IsOneSvgDocumentWithAPanelForEachWayOfPlaying) {
  std::ostringstream svg;
  writeChart(svg, resultsOf(20'000, {20'000, 18'866, 2'908, 9'780, 15'640}, 27));
  const std::string text = svg.str();
  EXPECT_EQ(text.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0U);
  EXPECT_EQ(text.substr(text.size() - 7), "</svg>\n");
  for (Way way : ways) EXPECT_NE(text.find(">" + std::string(nameOf(way)) + "</text>"), std::string::npos);
  // 18,866 of 20,000 deals is 94.33 %, rounded and given its interval just as in the table.
  EXPECT_NE(text.find(">finishes <tspan fill=\"#d9480f\">94.33 % (94.00 to 94.64 %)</tspan> with the game's shuffle, "),
            std::string::npos);
  // Every game ended at 27 pairs or more: the axis starts at 24.
  EXPECT_NE(text.find(">pairs taken (no game ended with fewer than 24)</text>"), std::string::npos);
}

}  // namespace
}  // namespace pamuroko::analyse
