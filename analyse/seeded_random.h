#pragma once

#include <cstdint>
#include <random>

#include "date_time.h"

namespace pamuroko::analyse {

// A random source fixed by the run's seed and the deal's number, so a deal
// comes out the same however the deals are spread over threads. The clock
// the game reseeds from plays no part.
class SeededRandom final : public RandomSource {
 public:
  SeededRandom(std::uint64_t seed, std::uint64_t deal, std::uint64_t stream);

  void reseed(DateTime) override {}
  double next() override;

 private:
  std::mt19937_64 generator_;
};

}  // namespace pamuroko::analyse
