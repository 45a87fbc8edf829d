/*
 * Turns the tallies into one SVG document, written straight to the stream in painting order, so
 * what comes later lies on top. writeChart puts down the heading and legend, then finds one left
 * end for the pairs axis over all results and hands it to drawPanel for each way, which keeps the
 * slots aligned from panel to panel. The vertical axis is scaled to each panel's own highest share
 * instead, so bar heights in different panels compare only through their percent labels.
 */
#include "chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "number_text.h"
#include "statistics.h"

namespace pamuroko::analyse {

namespace {

constexpr int width = 960;
constexpr int plotLeft = 80;
constexpr int plotRight = 930;
constexpr int firstPanelTop = 96;
constexpr int panelHeight = 168;  // title, finished shares, plot and pair labels
constexpr int plotTop = 42;       // from the panel's top
constexpr int plotBottom = 138;
constexpr int height = firstPanelTop + static_cast<int>(ways.size()) * panelHeight + 40;
// Indexed by shuffle, so there must be at least as many colours as shuffles.
constexpr std::array<const char*, 2> barColours{"#d9480f", "#1c7ed6"};
constexpr const char* finishedBand = "#e6f4ea";

// No deals count as a share of 0, which keeps a division by zero out of the coordinates.
double shareOf(std::uint64_t count, std::uint64_t deals) {
  return deals == 0 ? 0.0 : static_cast<double>(count) / static_cast<double>(deals);
}

// A round step for a panel's vertical axis that gives at most four lines.
double tickStep(double highest) {
  // The first step that fits wins: a highest share of 0.37 needs 7.4 steps of 0.05 but 3.7 of 0.1,
  // so 0.1 is chosen.
  for (double step : {0.01, 0.02, 0.05, 0.1, 0.2, 0.25})
    if (highest / step <= 4) return step;
  return 0.5;
}

// The content goes in as markup, unescaped, which lets drawPanel pass text that already holds
// coloured tspans.
std::string text(double x, double y, const std::string& content, const char* anchor, int size,
                 const char* weight = "normal") {
  return "<text x=\"" + fixed(x, 1) + "\" y=\"" + fixed(y, 1) + "\" font-size=\"" + std::to_string(size) +
         "\" font-weight=\"" + weight + "\" text-anchor=\"" + anchor + "\">" + content + "</text>\n";
}

std::string coloured(const std::string& content, const char* colour) {
  return "<tspan fill=\"" + std::string(colour) + "\">" + content + "</tspan>";
}

std::string line(double x1, double y1, double x2, double y2, const char* colour) {
  return "<line x1=\"" + fixed(x1, 1) + "\" y1=\"" + fixed(y1, 1) + "\" x2=\"" + fixed(x2, 1) + "\" y2=\"" +
         fixed(y2, 1) + "\" stroke=\"" + colour + "\"/>\n";
}

std::string rect(double x, double y, double w, double h, const char* colour) {
  return "<rect x=\"" + fixed(x, 1) + "\" y=\"" + fixed(y, 1) + "\" width=\"" + fixed(w, 1) + "\" height=\"" +
         fixed(h, 1) + "\" fill=\"" + colour + "\"/>\n";
}

// The share takes its decimals from the interval, so both are shown to the same precision.
std::string finishedText(const Tally& tally, Way way) {
  const Interval interval = wilson95(tally.finished(way), tally.deals);
  return percent(shareOf(tally.finished(way), tally.deals), intervalDecimals(interval.low, interval.high)) + " (" +
         percentRange(interval.low, interval.high) + ")";
}

// The fewest pairs any game ended with, down to a multiple of four: the
// chart starts there, as no bar would stand to its left.
int firstPairsShown(const Results& results) {
  // Lowering fewest also ends the innermost loop, as pairs has then reached it.
  int fewest = pairCount;
  for (const Tally& tally : results)
    for (Way way : ways)
      for (int pairs = 0; pairs < fewest; ++pairs)
        if (tally.endsOf(way)[static_cast<std::size_t>(pairs)] != 0) fewest = pairs;
  // 22 becomes 20. The cap keeps at least the last five slots on the axis even when every game
  // cleared the board.
  return std::min(fewest, pairCount - 4) / 4 * 4;
}

void drawPanel(std::ostream& out, const Results& results, Way way, int firstPairs, double top) {
  // The floor of 0.01 keeps axisTop above zero, as yOf divides by it.
  double highest = 0.01;
  for (const Tally& tally : results)
    for (std::uint64_t deals : tally.endsOf(way)) highest = std::max(highest, shareOf(deals, tally.deals));
  const double step = tickStep(highest);
  // The axis ends on a whole step: 0.37 with a step of 0.1 gives 0.4. The tiny subtraction stops a
  // rounding error just above a whole number from adding an empty step.
  const double axisTop = std::ceil(highest / step - 1e-9) * step;
  // Both ends count, hence the + 1: from 20 to 32 there are 13 slots of about 65.4 each.
  const double slot = static_cast<double>(plotRight - plotLeft) / (pairCount - firstPairs + 1);
  const double barWidth = slot * 0.8 / static_cast<double>(results.size());
  const double bottom = top + plotBottom;
  // SVG's y grows downwards, so a larger share is subtracted from the bottom.
  const auto yOf = [&](double share) { return bottom - share / axisTop * (plotBottom - plotTop); };
  const auto slotLeft = [&](int pairs) { return plotLeft + (pairs - firstPairs) * slot; };

  out << text(plotLeft, top + 14, std::string(nameOf(way)), "start", 14, "bold");
  std::string finished = "finishes ";
  for (std::size_t s = 0; s < results.size(); ++s)
    finished += (s == 0 ? "" : ", ") + coloured(finishedText(results[s], way), barColours[s]) + " with the " +
                std::string(nameOf(shuffles[s]));
  out << text(plotLeft, top + 31, finished, "start", 12);

  // Painted before the grid and the bars, which would otherwise be hidden under it.
  out << rect(slotLeft(pairCount), top + plotTop, slot, plotBottom - plotTop, finishedBand);
  // The half step of slack keeps the top line when the repeated additions drift slightly past
  // axisTop.
  for (double share = 0; share <= axisTop + step / 2; share += step) {
    out << line(plotLeft, yOf(share), plotRight, yOf(share), "#dddddd");
    out << text(plotLeft - 8, yOf(share) + 4, percent(share, 0), "end", 11);
  }
  for (int pairs = firstPairs; pairs <= pairCount; ++pairs) {
    for (std::size_t s = 0; s < results.size(); ++s) {
      const double share = shareOf(results[s].endsOf(way)[static_cast<std::size_t>(pairs)], results[s].deals);
      if (share == 0) continue;
      // The bars of a slot fill its middle 80 %, with a tenth left free on either side.
      const double x = slotLeft(pairs) + slot * 0.1 + static_cast<double>(s) * barWidth;
      // A share too small to see still gets a hairline.
      const double y = std::min(yOf(share), bottom - 1);
      out << rect(x, y, barWidth, bottom - y, barColours[s]);
    }
    out << text(slotLeft(pairs) + slot / 2, bottom + 15, std::to_string(pairs), "middle", 11);
  }
  out << line(plotLeft, bottom, plotRight, bottom, "#333333");
}

}  // namespace

void writeChart(std::ostream& out, const Results& results) {
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
      << "\" viewBox=\"0 0 " << width << ' ' << height << "\" font-family=\"sans-serif\">\n";
  out << rect(0, 0, width, height, "#ffffff");
  out << text(width / 2.0, 30, "Where games end: pairs taken before no pair is left to take, out of 32", "middle", 17);
  // The first tally's count can speak for all, as analyseDeals plays every deal number with every
  // shuffle.
  out << text(width / 2.0, 52,
              "The same " + counted(results[0].deals, "deal") +
                  " per shuffle, played in each way below; a bar is the share of the deals that ended there",
              "middle", 13);

  // The loop leaves legendX one place past the last shuffle, where the entry for the finished band
  // goes.
  double legendX = plotLeft + 120;
  for (std::size_t s = 0; s < results.size(); ++s, legendX += 200) {
    out << rect(legendX, 64, 14, 14, barColours[s]);
    out << text(legendX + 20, 76, std::string(nameOf(shuffles[s])), "start", 13);
  }
  out << rect(legendX, 64, 14, 14, finishedBand);
  out << text(legendX + 20, 76, "32: the board is cleared", "start", 13);

  const int firstPairs = firstPairsShown(results);
  for (std::size_t w = 0; w < ways.size(); ++w)
    drawPanel(out, results, ways[w], firstPairs, firstPanelTop + static_cast<double>(w) * panelHeight);
  out << text((plotLeft + plotRight) / 2.0, height - 14,
              firstPairs == 0 ? std::string("pairs taken")
                              : "pairs taken (no game ended with fewer than " + std::to_string(firstPairs) + ")",
              "middle", 13);
  out << "</svg>\n";
}

}  // namespace pamuroko::analyse
