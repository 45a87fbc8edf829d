/*
 * Formats numbers for the reports, with the decimals of a percentage chosen from the width of its
 * interval.
 */
#include "number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pamuroko::analyse {

std::string fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string percent(double share, int decimals) { return fixed(100 * share, decimals) + " %"; }

int intervalDecimals(double low, double high) {
  constexpr int mostDecimals = 9;
  const double width = 100 * (high - low);
  // A width of 0.44 points has a logarithm of about -0.36, floored to -1, so 2 decimals; a width
  // of 12 gives 0. A width of zero has no logarithm and takes the most.
  int decimals = width > 0 ? static_cast<int>(std::max(0.0, 1 - std::floor(std::log10(width)))) : mostDecimals;
  // Captures decimals by reference, so each pass of the loop tests the new precision.
  const auto looksWhole = [&](double share, double whole) {
    return share != whole && fixed(100 * share, decimals) == fixed(100 * whole, decimals);
  };
  while (decimals < mostDecimals &&
         (looksWhole(low, 1) || looksWhole(high, 0) || looksWhole(low, 0) || looksWhole(high, 1)))
    ++decimals;
  return std::min(decimals, mostDecimals);
}

std::string percentRange(double low, double high) {
  const int decimals = intervalDecimals(low, high);
  return fixed(100 * low, decimals) + " to " + percent(high, decimals);
}

std::string counted(std::uint64_t count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

std::string plainNumber(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

}  // namespace pamuroko::analyse
