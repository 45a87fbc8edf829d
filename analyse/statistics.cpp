#include "statistics.h"

#include <algorithm>
#include <cmath>

namespace pamuroko::analyse {

Interval wilson95(std::uint64_t successes, std::uint64_t trials) {
  if (trials == 0) return Interval{0, 1};
  constexpr double z = 1.959963984540054;
  const double n = static_cast<double>(trials);
  const double p = static_cast<double>(successes) / n;
  const double denominator = 1 + z * z / n;
  const double centre = (p + z * z / (2 * n)) / denominator;
  const double halfWidth = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / denominator;
  // At none or all of the trials an end is 0 or 1 exactly; rounding must not
  // move it a hair inside.
  return Interval{successes == 0 ? 0.0 : std::max(0.0, centre - halfWidth),
                  successes == trials ? 1.0 : std::min(1.0, centre + halfWidth)};
}

}  // namespace pamuroko::analyse
