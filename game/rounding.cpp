/*
 * Rounds by taking the floor and looking at the fraction above it, then clamps before the
 * narrowing cast.
 */
#include "rounding.h"

#include <cmath>
#include <limits>

namespace pamuroko {

std::int16_t roundedInteger(double value) {
  double whole = std::floor(value);
  const double fraction = value - whole;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  constexpr double lowest = std::numeric_limits<std::int16_t>::min();
  constexpr double highest = std::numeric_limits<std::int16_t>::max();
  // Written as a negated test so that NaN, which fails every comparison, also returns here.
  if (!(whole >= lowest)) return std::numeric_limits<std::int16_t>::min();
  if (whole > highest) return std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(whole);
}

}  // namespace pamuroko
