#include "chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "number_text.h"
#include "statistics.h"

namespace pamuroko::analyse {

namespace {

constexpr int width = 900;
constexpr int height = 500;
constexpr int plotLeft = 80;
constexpr int plotRight = 870;
constexpr int plotTop = 120;
constexpr int plotBottom = 430;
constexpr std::array<const char*, 2> barColours{"#d9480f", "#1c7ed6"};
constexpr const char* perfectColour = "#212529";

double shareOf(std::uint64_t count, std::uint64_t deals) {
  return deals == 0 ? 0.0 : static_cast<double>(count) / static_cast<double>(deals);
}

// A round step for the vertical axis that gives at most eight lines.
double tickStep(double highest) {
  for (double step : {0.01, 0.02, 0.05, 0.1, 0.2, 0.25})
    if (highest / step <= 8) return step;
  return 0.5;
}

std::string text(double x, double y, const std::string& content, const char* anchor, int size) {
  return "<text x=\"" + fixed(x, 1) + "\" y=\"" + fixed(y, 1) + "\" font-size=\"" + std::to_string(size) +
         "\" text-anchor=\"" + anchor + "\">" + content + "</text>\n";
}

std::string line(double x1, double y1, double x2, double y2, const char* colour) {
  return "<line x1=\"" + fixed(x1, 1) + "\" y1=\"" + fixed(y1, 1) + "\" x2=\"" + fixed(x2, 1) + "\" y2=\"" +
         fixed(y2, 1) + "\" stroke=\"" + colour + "\"/>\n";
}

std::string rect(double x, double y, double w, double h, const char* colour) {
  return "<rect x=\"" + fixed(x, 1) + "\" y=\"" + fixed(y, 1) + "\" width=\"" + fixed(w, 1) + "\" height=\"" +
         fixed(h, 1) + "\" fill=\"" + colour + "\"/>\n";
}

std::string dot(double x, double y) {
  return "<circle cx=\"" + fixed(x, 1) + "\" cy=\"" + fixed(y, 1) + "\" r=\"4\" fill=\"" + perfectColour + "\"/>\n";
}

std::string clearedText(const Tally& tally) {
  const Interval interval = wilson95(tally.clearable(), tally.deals);
  return percent(shareOf(tally.clearable(), tally.deals), 3) + " (95 %: " + percentRange(interval.low, interval.high) +
         ")";
}

}  // namespace

void writeChart(std::ostream& out, const Results& results) {
  double highest = 0.01;
  for (const Tally& tally : results)
    for (int pairs = 0; pairs <= pairCount; ++pairs) {
      const auto p = static_cast<std::size_t>(pairs);
      highest = std::max(highest, shareOf(tally.greedy[p], tally.deals));
      if (pairs < pairCount) highest = std::max(highest, shareOf(tally.perfect[p], tally.deals));
    }
  const double step = tickStep(highest);
  const double top = std::ceil(highest / step) * step;
  const double slot = static_cast<double>(plotRight - plotLeft) / (pairCount + 1);
  const double barWidth = slot * 0.8 / static_cast<double>(results.size());
  const auto yOf = [&](double share) { return plotBottom - share / top * (plotBottom - plotTop); };

  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
      << "\" viewBox=\"0 0 " << width << ' ' << height << "\" font-family=\"sans-serif\">\n";
  out << rect(0, 0, width, height, "#ffffff");
  out << text(width / 2.0, 30, "Pairs taken before no pair is left to take, out of 32", "middle", 17);
  out << text(width / 2.0, 54, counted(results[0].deals, "deal") + " per shuffle. A perfect player clears", "middle",
              13);
  for (std::size_t s = 0; s < results.size(); ++s)
    out << text(width / 2.0, 72 + 16 * static_cast<double>(s),
                std::string(nameOf(shuffles[s])) + ": " + clearedText(results[s]), "middle", 13);

  for (double share = 0; share <= top + step / 2; share += step) {
    out << line(plotLeft, yOf(share), plotRight, yOf(share), "#dddddd");
    out << text(plotLeft - 8, yOf(share) + 4, percent(share, 0), "end", 12);
  }
  for (int pairs = 0; pairs <= pairCount; ++pairs) {
    const auto p = static_cast<std::size_t>(pairs);
    const double slotLeft = plotLeft + pairs * slot;
    for (std::size_t s = 0; s < results.size(); ++s) {
      const double share = shareOf(results[s].greedy[p], results[s].deals);
      const double x = slotLeft + slot * 0.1 + static_cast<double>(s) * barWidth;
      out << rect(x, yOf(share), barWidth, plotBottom - yOf(share), barColours[s]);
      if (pairs < pairCount && results[s].perfect[p] != 0)
        out << dot(x + barWidth / 2, yOf(shareOf(results[s].perfect[p], results[s].deals)));
    }
    if (pairs % 2 == 0) out << text(slotLeft + slot / 2, plotBottom + 18, std::to_string(pairs), "middle", 12);
  }
  out << line(plotLeft, plotBottom, plotRight, plotBottom, "#333333");
  out << line(plotLeft, plotTop, plotLeft, plotBottom, "#333333");
  out << text((plotLeft + plotRight) / 2.0, plotBottom + 44, "pairs taken (32: the board is cleared)", "middle", 13);
  out << "<text x=\"20\" y=\"" << (plotTop + plotBottom) / 2 << "\" font-size=\"13\" text-anchor=\"middle\" "
      << "transform=\"rotate(-90 20 " << (plotTop + plotBottom) / 2 << ")\">share of the deals</text>\n";

  double legendX = plotLeft + 20;
  for (std::size_t s = 0; s < results.size(); ++s, legendX += 260) {
    out << rect(legendX, plotTop + 6, 14, 14, barColours[s]);
    out << text(legendX + 20, plotTop + 18, "greedy child, " + std::string(nameOf(shuffles[s])), "start", 13);
  }
  out << dot(legendX + 7, plotTop + 13);
  out << text(legendX + 20, plotTop + 18, "perfect player, stuck", "start", 13);
  out << "</svg>\n";
}

}  // namespace pamuroko::analyse
