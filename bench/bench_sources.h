#pragma once

#include <cstdint>

#include "canvas.h"
#include "date_time.h"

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

// Takes every drawing command and draws nothing, so that only the core's
// own work is timed.
class NullCanvas final : public Canvas {
 public:
  void setDrawWidth(int) override {}
  void setFillStyle(FillStyle) override {}
  void setFillColour(Colour) override {}
  void circle(Point, int, Colour) override {}
  void line(Point, Point, Colour) override {}
  void point(Point, Colour) override {}
};

}  // namespace pamuroko::bench
