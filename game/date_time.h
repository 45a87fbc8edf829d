#pragma once

#include <cstdint>

namespace pamuroko {

// A local date and time read to the whole second, as seconds since a fixed
// origin. Differences are exact, unlike a floating count of days.
struct DateTime {
  std::int64_t seconds = 0;
  bool operator==(const DateTime&) const = default;
};

// The local clock, injected so that tests can set it.
class LocalClock {
 public:
  virtual ~LocalClock() = default;
  virtual DateTime now() = 0;
};

// One uniform draw in [0, 1) at a time, seeded anew from the clock at
// every deal.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void reseed(DateTime now) = 0;
  virtual double next() = 0;
};

}  // namespace pamuroko
