#pragma once

#include <cstdint>

#include "date_time.h"
#include "null_canvas.h"

namespace pamuroko::bench {

// A clock the benchmark sets and moves; reading it costs nothing.
class SteppedClock final : public LocalClock {
 public:
  DateTime now() override { return now_; }
  void advance(std::int64_t seconds) { now_.seconds += seconds; }

 private:
  DateTime now_{1'000'000};
};

// A small linear congruential generator: uniform enough to deal varied
// boards, cheap enough not to weigh in the measured time.
class CheapRandom final : public RandomSource {
 public:
  void reseed(DateTime now) override { state_ = static_cast<std::uint64_t>(now.seconds) * 2654435761u + 1; }
  double next() override {
    state_ = state_ * 6364136223846793005u + 1442695040888963407u;
    return static_cast<double>(state_ >> 11) * 0x1.0p-53;
  }

 private:
  std::uint64_t state_ = 1;
};

}  // namespace pamuroko::bench
