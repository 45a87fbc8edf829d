#include "system_sources.h"

#include <chrono>
#include <ctime>

namespace pamuroko {

DateTime SystemClock::now() {
  const std::time_t utc = std::time(nullptr);
  std::tm local{};
  localtime_r(&utc, &local);
  return DateTime{static_cast<std::int64_t>(utc) + local.tm_gmtoff};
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
