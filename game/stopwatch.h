#pragma once

#include <cstdint>

#include "text.h"

namespace pamuroko {

// The stopwatch's reading: the elapsed time split as a clock shows it, hours
// taken modulo a day. A negative elapsed time (the clock set back below the
// start) reads as zero.
struct Elapsed {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
};
Elapsed elapsedOf(std::int64_t elapsedSeconds);

// The elapsed time as "hh:mm:ss".
Text elapsedText(const Elapsed& elapsed);
Text elapsedText(std::int64_t elapsedSeconds);

namespace hands {
inline constexpr std::int16_t secondLength = 800 - 65;
inline constexpr std::int16_t minuteLength = 800 - 180;
}  // namespace hands

}  // namespace pamuroko
