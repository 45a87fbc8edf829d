#pragma once

#include <cstdint>
#include <ctime>
#include <random>

#include "date_time.h"

namespace pamuroko {

// The real local clock: the wall clock shifted by the local time zone.
class SystemClock final : public LocalClock {
 public:
  DateTime now() override;

 private:
  // The zone's offset from universal time, in seconds, and the quarter hour
  // it was looked up in.
  std::int64_t offset_ = 0;
  std::time_t offsetQuarter_ = -1;
};

// A standard 64-bit Mersenne Twister. The clock's whole second is mixed with
// a finer reading so that two deals in the same second still differ.
class StandardRandom final : public RandomSource {
 public:
  void reseed(DateTime now) override;
  double next() override;

 private:
  std::mt19937_64 generator_;
};

}  // namespace pamuroko
