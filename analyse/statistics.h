#pragma once

#include <cstdint>

namespace pamuroko::analyse {

struct Interval {
  double low = 0;
  double high = 0;
};

// The Wilson score interval at 95 % for `successes` out of `trials`; it stays
// inside [0, 1] and is sound also near 0 and 1, where the normal
// approximation is not.
Interval wilson95(std::uint64_t successes, std::uint64_t trials);

}  // namespace pamuroko::analyse
