#include "system_sources.h"

#include <chrono>
#include <ctime>

namespace pamuroko {

DateTime SystemClock::now() {
  const std::time_t utc = std::time(nullptr);
  // Zones move their clocks only at a quarter hour of universal time, so the
  // offset is looked up once a quarter hour, not on every stopwatch tick.
  constexpr std::time_t quarterHour = 900;
  if (utc / quarterHour != offsetQuarter_) {
    std::tm local{};
    localtime_r(&utc, &local);
    offset_ = local.tm_gmtoff;
    offsetQuarter_ = utc / quarterHour;
  }
  return DateTime{static_cast<std::int64_t>(utc) + offset_};
}

void StandardRandom::reseed(DateTime now) {
  const auto fine = std::chrono::steady_clock::now().time_since_epoch().count();
  std::seed_seq seed{static_cast<std::uint64_t>(now.seconds), static_cast<std::uint64_t>(fine)};
  generator_.seed(seed);
}

double StandardRandom::next() {
  // 53 random bits scaled into [0, 1); never 1.
  return static_cast<double>(generator_() >> 11) * 0x1.0p-53;
}

}  // namespace pamuroko
