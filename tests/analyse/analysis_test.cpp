#include "analysis.h"

#include <gtest/gtest.h>

#include <sstream>

#include "chart.h"
#include "report.h"

namespace pamuroko::analyse {
namespace {

TEST(Analysis, FiguresDependOnTheSeedNotOnTheThreads) {
  const Results one = analyseDeals(42, 300, 1);
  EXPECT_EQ(analyseDeals(42, 300, 3), one);
  EXPECT_EQ(analyseDeals(42, 300, 8), one);
  for (const Tally& tally : one) EXPECT_EQ(tally.deals, 300U);
}

TEST(Analysis, ProgressEndsWithEveryDeal) {
  std::uint64_t last = 0;
  analyseDeals(1, 50, 2, [&](std::uint64_t done) {
    EXPECT_GE(done, last);
    last = done;
  });
  EXPECT_EQ(last, 50U);
}

Results someResults() {
  Results results{};
  results[0].add(Verdict{true, 32}, 32);
  results[0].add(Verdict{false, 30}, 25);
  results[1].add(Verdict{true, 32}, 27);
  results[1].add(Verdict{true, 32}, 27);
  return results;
}

TEST(Report, CsvHasARowForEachCountOfPairs) {
  std::ostringstream csv;
  writeCsv(csv, someResults());
  const std::string text = csv.str();
  EXPECT_EQ(text.rfind("pairs,game_perfect,game_greedy,uniform_perfect,uniform_greedy\n0,0,0,0,0\n", 0), 0U);
  EXPECT_NE(text.find("\n25,0,1,0,0\n"), std::string::npos);
  EXPECT_NE(text.find("\n27,0,0,0,2\n"), std::string::npos);
  EXPECT_NE(text.find("\n30,1,0,0,0\n"), std::string::npos);
  EXPECT_NE(text.find("\n32,1,1,2,0\n"), std::string::npos);
}

TEST(Report, TableListsOnlyTheCountsThatOccur) {
  std::ostringstream table;
  printTable(table, someResults(), 7);
  const std::string text = table.str();
  EXPECT_NE(text.find("seed 7"), std::string::npos);
  EXPECT_NE(text.find("clearable by a perfect player       50.000 %"), std::string::npos);
  EXPECT_NE(text.find("  30 pairs"), std::string::npos);
  EXPECT_EQ(text.find("  29 pairs"), std::string::npos);
}

TEST(Chart, IsOneSvgDocument) {
  std::ostringstream svg;
  writeChart(svg, someResults());
  const std::string text = svg.str();
  EXPECT_EQ(text.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0U);
  EXPECT_EQ(text.substr(text.size() - 7), "</svg>\n");
  EXPECT_NE(text.find("<circle"), std::string::npos);  // the one stuck deal
}

}  // namespace
}  // namespace pamuroko::analyse
