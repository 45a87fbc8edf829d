#pragma once

#include <cstdint>

namespace pamuroko {

// The one conversion of a computed value to an integer: nearest, an exact
// half to the even neighbour (2.5 gives 2, 3.5 gives 4). Values beyond the
// 16-bit range saturate instead of wrapping.
std::int16_t roundedInteger(double value);

}  // namespace pamuroko
