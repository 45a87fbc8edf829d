#include "chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "number_text.h"

namespace pamuroko::analyse {

namespace {

constexpr int width = 900;
constexpr int height = 480;
constexpr int plotLeft = 80;
constexpr int plotRight = 870;
constexpr int plotTop = 100;
constexpr int plotBottom = 410;
constexpr std::array<const char*, 2> barColours{"#d9480f", "#1c7ed6"};

double shareOfStuck(const Tally& tally, int pairs) {
  const std::uint64_t stuck = tally.deals - tally.clearable();
  return stuck == 0 ? 0.0
                    : static_cast<double>(tally.perfect[static_cast<std::size_t>(pairs)]) / static_cast<double>(stuck);
}

// A round step for the vertical axis that gives at most eight lines.
double tickStep(double highest) {
  for (double step : {0.01, 0.02, 0.05, 0.1, 0.2, 0.25})
    if (highest / step <= 8) return step;
  return 0.5;
}

std::string text(double x, double y, const std::string& content, const char* anchor = "middle", int size = 13) {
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

}  // namespace

void writeChart(std::ostream& out, const Results& results) {
  // Only the range of pair counts that occurs, so the bars stay wide.
  int fewest = pairCount - 1;
  int most = 0;
  double highest = 0;
  for (const Tally& tally : results)
    for (int pairs = 0; pairs < pairCount; ++pairs)
      if (tally.perfect[static_cast<std::size_t>(pairs)] != 0) {
        fewest = std::min(fewest, pairs);
        most = std::max(most, pairs);
        highest = std::max(highest, shareOfStuck(tally, pairs));
      }
  if (fewest > most) fewest = most;
  const double step = tickStep(std::max(highest, 0.01));
  const double top = std::ceil(std::max(highest, 0.01) / step) * step;
  const double slot = static_cast<double>(plotRight - plotLeft) / (most - fewest + 1);
  const double barWidth = slot * 0.8 / static_cast<double>(results.size());
  const auto yOf = [&](double share) { return plotBottom - share / top * (plotBottom - plotTop); };

  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
      << "\" viewBox=\"0 0 " << width << ' ' << height << "\" font-family=\"sans-serif\">\n";
  out << rect(0, 0, width, height, "#ffffff");
  out << text(width / 2.0, 32, "The most pairs a perfect player can take on a deal that cannot be cleared", "middle",
              17);
  std::string subtitle = std::to_string(results[0].deals) + " deals per shuffle; clearable:";
  for (std::size_t s = 0; s < results.size(); ++s)
    subtitle += std::string(s == 0 ? " " : ", ") + std::string(nameOf(shuffles[s])) + " " +
                percent(static_cast<double>(results[s].clearable()) /
                            static_cast<double>(std::max<std::uint64_t>(1, results[s].deals)),
                        1);
  out << text(width / 2.0, 56, subtitle, "middle", 13);

  for (double share = 0; share <= top + step / 2; share += step) {
    out << line(plotLeft, yOf(share), plotRight, yOf(share), "#dddddd");
    out << text(plotLeft - 8, yOf(share) + 4, percent(share, 0), "end", 12);
  }
  for (int pairs = fewest; pairs <= most; ++pairs) {
    const double slotLeft = plotLeft + (pairs - fewest) * slot;
    for (std::size_t s = 0; s < results.size(); ++s) {
      const double share = shareOfStuck(results[s], pairs);
      const double x = slotLeft + slot * 0.1 + static_cast<double>(s) * barWidth;
      out << rect(x, yOf(share), barWidth, plotBottom - yOf(share), barColours[s]);
    }
    out << text(slotLeft + slot / 2, plotBottom + 18, std::to_string(pairs), "middle", 12);
  }
  out << line(plotLeft, plotBottom, plotRight, plotBottom, "#333333");
  out << line(plotLeft, plotTop, plotLeft, plotBottom, "#333333");
  out << text((plotLeft + plotRight) / 2.0, plotBottom + 44, "most pairs taken (of 32)", "middle", 13);
  out << "<text x=\"20\" y=\"" << (plotTop + plotBottom) / 2 << "\" font-size=\"13\" text-anchor=\"middle\" "
      << "transform=\"rotate(-90 20 " << (plotTop + plotBottom) / 2 << ")\">share of the unclearable deals</text>\n";

  for (std::size_t s = 0; s < results.size(); ++s) {
    const double x = plotLeft + 20 + static_cast<double>(s) * 200;
    out << rect(x, plotTop - 24, 14, 14, barColours[s]);
    out << text(x + 20, plotTop - 12, std::string(nameOf(shuffles[s])), "start", 13);
  }
  out << "</svg>\n";
}

}  // namespace pamuroko::analyse
