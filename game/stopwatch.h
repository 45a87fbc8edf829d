#pragma once

#include <cstdint>

#include "text.h"

namespace pamuroko {

// The elapsed time as "hh:mm:ss", hours taken modulo a day. A negative
// elapsed time (the clock set back below the start) reads as zero.
Text elapsedText(std::int64_t elapsedSeconds);

namespace hands {
inline constexpr std::int16_t secondLength = 800 - 65;
inline constexpr std::int16_t minuteLength = 800 - 180;
}  // namespace hands

}  // namespace pamuroko
