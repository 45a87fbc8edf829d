#include "report.h"

#include <iomanip>
#include <string>

#include "number_text.h"
#include "statistics.h"

namespace pamuroko::analyse {

namespace {

constexpr int labelWidth = 36;
constexpr int columnWidth = 24;

double share(std::uint64_t part, std::uint64_t whole) {
  return whole == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(whole);
}

std::string intervalText(std::uint64_t successes, std::uint64_t trials) {
  const Interval interval = wilson95(successes, trials);
  return percentRange(interval.low, interval.high);
}

// A label and one cell for each shuffle.
template <typename Cell>
void row(std::ostream& out, const std::string& label, const Results& results, Cell cell) {
  out << std::left << std::setw(labelWidth) << label;
  for (std::size_t s = 0; s < results.size(); ++s) out << std::setw(columnWidth) << cell(shuffles[s], results[s]);
  out << '\n';
}

std::uint64_t unclearable(const Tally& tally) { return tally.deals - tally.clearable(); }

// The mean of the pairs taken over `deals` deals, up to `most` pairs.
double meanPairs(const PairCounts& counts, std::uint64_t deals, int most = pairCount) {
  double sum = 0;
  for (int pairs = 0; pairs <= most; ++pairs)
    sum += pairs * static_cast<double>(counts[static_cast<std::size_t>(pairs)]);
  return deals == 0 ? 0.0 : sum / static_cast<double>(deals);
}

}  // namespace

void printTable(std::ostream& out, const Results& results, std::uint64_t seed) {
  out << "pamuroko-analyse: " << counted(results[0].deals, "deal") << " per shuffle, seed " << seed << "\n\n";
  row(out, "", results, [](Shuffle shuffle, const Tally&) { return std::string(nameOf(shuffle)); });
  row(out, "clearable by a perfect player", results,
      [](Shuffle, const Tally& t) { return percent(share(t.clearable(), t.deals), 3); });
  row(out, "  95 % interval (Wilson)", results,
      [](Shuffle, const Tally& t) { return intervalText(t.clearable(), t.deals); });
  row(out, "finished by the greedy child", results,
      [](Shuffle, const Tally& t) { return percent(share(t.finishedByGreedy(), t.deals), 3); });
  row(out, "  95 % interval (Wilson)", results,
      [](Shuffle, const Tally& t) { return intervalText(t.finishedByGreedy(), t.deals); });
  row(out, "  mean pairs the greedy child takes", results,
      [](Shuffle, const Tally& t) { return fixed(meanPairs(t.greedy, t.deals), 2); });
  row(out, "unclearable deals", results, [](Shuffle, const Tally& t) { return std::to_string(unclearable(t)); });
  row(out, "  mean of the most pairs", results, [](Shuffle, const Tally& t) {
    return unclearable(t) == 0 ? std::string("-") : fixed(meanPairs(t.perfect, unclearable(t), pairCount - 1), 2);
  });

  out << "\nthe most pairs a perfect player can take on an unclearable deal\n";
  out << "(deals, and their share of the unclearable deals)\n";
  bool anyStuck = false;
  for (const Tally& tally : results) anyStuck = anyStuck || unclearable(tally) != 0;
  if (!anyStuck) out << "  none: every deal can be cleared\n";
  for (int pairs = 0; pairs < pairCount; ++pairs) {
    const auto p = static_cast<std::size_t>(pairs);
    bool seen = false;
    for (const Tally& tally : results) seen = seen || tally.perfect[p] != 0;
    if (!seen) continue;
    row(out, "  " + std::to_string(pairs) + (pairs == 1 ? " pair" : " pairs"), results, [p](Shuffle, const Tally& t) {
      return std::to_string(t.perfect[p]) + "  " + percent(share(t.perfect[p], unclearable(t)), 2);
    });
  }
}

void writeCsv(std::ostream& out, const Results& results) {
  out << "pairs";
  for (Shuffle shuffle : shuffles) {
    const std::string name = shuffle == Shuffle::game ? "game" : "uniform";
    out << ',' << name << "_perfect," << name << "_greedy";
  }
  out << '\n';
  for (std::size_t pairs = 0; pairs <= pairCount; ++pairs) {
    out << pairs;
    for (const Tally& tally : results) out << ',' << tally.perfect[pairs] << ',' << tally.greedy[pairs];
    out << '\n';
  }
}

}  // namespace pamuroko::analyse
