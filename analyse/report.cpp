/*
 * Turns the tallies of a run into a text table, CSV or JSON. The three writers walk the results by
 * index, and results[s] belongs to shuffles[s], so both must keep the same order. The finished
 * share, the Wilson interval and the mean come from the same calls in each format. The table
 * rounds its figures for reading, while CSV and JSON pass them through plainNumber and add the
 * counts of deals by pairs taken.
 */
#include "report.h"

#include <string>

#include "number_text.h"
#include "statistics.h"
#include "text_table.h"

namespace pamuroko::analyse {

namespace {

// An empty whole gives 0 instead of a division by zero, which happens when one shuffle has no
// unclearable deals but another has.
double share(std::uint64_t part, std::uint64_t whole) {
  return whole == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(whole);
}

// A deal the perfect player does not finish cannot be finished by anyone, so the rest of the deals
// are the unclearable ones.
std::uint64_t unclearable(const Tally& tally) { return tally.deals - tally.finished(Way::perfectPlayer); }

// The finished share and its interval, with the decimals the interval needs.
std::vector<std::string> finishedCells(const Tally& tally, Way way) {
  const Interval interval = wilson95(tally.finished(way), tally.deals);
  // The share is printed with as many decimals as its interval, so both cells of a row show the
  // same precision.
  const int decimals = intervalDecimals(interval.low, interval.high);
  return {percent(share(tally.finished(way), tally.deals), decimals), percentRange(interval.low, interval.high)};
}

void printWays(std::ostream& out, const Results& results) {
  using Align = TextTable::Align;
  TextTable table({Align::left, Align::right, Align::right, Align::right});
  table.addRow({"", "finished", "95 % interval (Wilson)", "mean pairs taken"});
  for (std::size_t s = 0; s < results.size(); ++s) {
    // An empty row sets each shuffle's block apart from the one before it.
    if (s > 0) table.addRow({});
    table.addRow({std::string(nameOf(shuffles[s]))});
    for (Way way : ways) {
      std::vector<std::string> cells = finishedCells(results[s], way);
      // The name goes in front of the two cells from finishedCells and the mean behind them, which
      // makes the four cells the columns expect.
      cells.insert(cells.begin(), "  " + std::string(nameOf(way)));
      cells.push_back(fixed(results[s].meanPairs(way), 2));
      table.addRow(std::move(cells));
    }
  }
  table.print(out);
}

// Breaks the unclearable deals down by the pairs the perfect player took, with a count and a share
// for each shuffle.
void printUnclearable(std::ostream& out, const Results& results) {
  out << "the most pairs a perfect player can take on a deal that cannot be cleared\n";
  bool anyStuck = false;
  // One shuffle with an unclearable deal is enough to print the table; the others then show zeros.
  for (const Tally& tally : results) anyStuck = anyStuck || unclearable(tally) != 0;
  if (!anyStuck) {
    out << "  none: every deal can be cleared\n";
    return;
  }
  std::vector<std::string> heading{""};
  std::vector<std::string> total{"  deals"};
  for (std::size_t s = 0; s < results.size(); ++s) {
    // Each shuffle fills two columns, so its name and its total are followed by a blank cell. Two
    // shuffles give 1 + 2 * 2 = 5 cells, as many as each row below has.
    heading.insert(heading.end(), {std::string(nameOf(shuffles[s])), ""});
    total.insert(total.end(), {std::to_string(unclearable(results[s])), ""});
  }
  // A column of deals and one of their share of the unclearable deals, for each shuffle.
  std::vector<TextTable::Align> columns(heading.size(), TextTable::Align::right);
  // The columns were sized from the heading, so this must come before the heading is moved into
  // the table.
  columns[0] = TextTable::Align::left;
  TextTable table(std::move(columns));
  table.addRow(std::move(heading));
  table.addRow(std::move(total));
  // Stops short of pairCount, because a deal that ends with all 32 pairs taken is a cleared one.
  for (std::size_t pairs = 0; pairs < pairCount; ++pairs) {
    bool seen = false;
    // A number of pairs is left out only when no shuffle has a deal that ended there, so a printed
    // row may still hold a zero.
    for (const Tally& tally : results) seen = seen || tally.endsOf(Way::perfectPlayer)[pairs] != 0;
    if (!seen) continue;
    std::vector<std::string> row{"  " + counted(pairs, "pair")};
    for (const Tally& tally : results) {
      const std::uint64_t deals = tally.endsOf(Way::perfectPlayer)[pairs];
      // The share is of this shuffle's unclearable deals, not of all its deals: 5 of 20
      // unclearable deals give 25 %, however many were dealt.
      row.insert(row.end(), {std::to_string(deals), percent(share(deals, unclearable(tally)), 1)});
    }
    table.addRow(std::move(row));
  }
  table.print(out);
}

// Text without a comma or quote passes unchanged. Otherwise it is wrapped in quotes and each inner
// quote is doubled, so a "b" becomes "a ""b""".
std::string quotedCsv(std::string_view text) {
  if (text.find_first_of(",\"") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + '"';
}

std::string jsonString(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    // The backslash must be escaped as well as the quote, or it would change the meaning of the
    // character after it.
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace

// The number of deals is read from the first tally and stated for every shuffle, so the shuffles
// must have been dealt equally often.
void printTable(std::ostream& out, const Results& results, std::uint64_t seed) {
  out << "pamuroko-analyse: " << counted(results[0].deals, "deal") << " per shuffle, seed " << seed << "\n\n";
  printWays(out, results);
  out << '\n';
  printUnclearable(out, results);
}

void writeCsv(std::ostream& out, const Results& results) {
  out << "shuffle,way,name,deals,finished,share,interval_low,interval_high,mean_pairs";
  // Runs up to and including pairCount, giving 33 columns from ended_at_0 to ended_at_32; the data
  // rows append the counts of endsOf in the same order.
  for (int pairs = 0; pairs <= pairCount; ++pairs) out << ",ended_at_" << pairs;
  out << '\n';
  for (std::size_t s = 0; s < results.size(); ++s) {
    const Tally& tally = results[s];
    for (Way way : ways) {
      const Interval interval = wilson95(tally.finished(way), tally.deals);
      out << keyOf(shuffles[s]) << ',' << keyOf(way) << ',' << quotedCsv(nameOf(way)) << ',' << tally.deals << ','
          << tally.finished(way) << ',' << plainNumber(share(tally.finished(way), tally.deals)) << ','
          << plainNumber(interval.low) << ',' << plainNumber(interval.high) << ',' << plainNumber(tally.meanPairs(way));
      for (std::uint64_t deals : tally.endsOf(way)) out << ',' << deals;
      out << '\n';
    }
  }
}

void writeJson(std::ostream& out, const Results& results, std::uint64_t seed) {
  out << "{\n  \"seed\": " << seed << ",\n  \"dealsPerShuffle\": " << results[0].deals << ",\n  \"shuffles\": [";
  for (std::size_t s = 0; s < results.size(); ++s) {
    const Tally& tally = results[s];
    // The separator is written before each element but the first, since JSON allows no comma after
    // the last one. The ways and the counts below do the same.
    out << (s == 0 ? "\n" : ",\n") << "    {\n      \"shuffle\": " << jsonString(keyOf(shuffles[s]))
        << ",\n      \"name\": " << jsonString(nameOf(shuffles[s])) << ",\n      \"ways\": [";
    for (std::size_t w = 0; w < ways.size(); ++w) {
      const Way way = ways[w];
      const Interval interval = wilson95(tally.finished(way), tally.deals);
      out << (w == 0 ? "\n" : ",\n") << "        {\"way\": " << jsonString(keyOf(way))
          << ", \"name\": " << jsonString(nameOf(way)) << ", \"finished\": " << tally.finished(way)
          << ", \"share\": " << plainNumber(share(tally.finished(way), tally.deals))
          << ", \"interval\": {\"low\": " << plainNumber(interval.low) << ", \"high\": " << plainNumber(interval.high)
          << "}, \"meanPairs\": " << plainNumber(tally.meanPairs(way)) << ",\n         \"endedAt\": [";
      // The position in the array is the number of pairs, so zeros are written too.
      for (std::size_t pairs = 0; pairs <= pairCount; ++pairs)
        out << (pairs == 0 ? "" : ", ") << tally.endsOf(way)[pairs];
      out << "]}";
    }
    out << "\n      ]\n    }";
  }
  out << "\n  ]\n}\n";
}

}  // namespace pamuroko::analyse
