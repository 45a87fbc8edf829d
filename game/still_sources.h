#pragma once

#include "date_time.h"

namespace pamuroko {

// The sources of a program that is built to be looked at, not played: the
// lists made at build time, and the clock of the page's rehearsal. The clock
// stands still at its start; the draws are all 0.

class StillClock final : public LocalClock {
 public:
  DateTime now() override { return {}; }
};

class NoDraws final : public RandomSource {
 public:
  void reseed(DateTime) override {}
  double next() override { return 0; }
};

}  // namespace pamuroko
