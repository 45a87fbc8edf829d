#pragma once

#include <cstdint>

#include "date_time.h"

namespace pamuroko::analyse {

// A random source fixed, like SeededRandom, by the run's seed, the deal's
// number and a stream, but nearly free to start: a child's choices need one
// for every game, and seeding a Mersenne twister costs more than the game.
// SplitMix64 (Steele, Lea and Flood), its state the three numbers mixed.
class QuickRandom final : public RandomSource {
 public:
  QuickRandom(std::uint64_t seed, std::uint64_t deal, std::uint64_t stream);

  void reseed(DateTime) override {}
  double next() override;

 private:
  std::uint64_t nextBits();
  std::uint64_t state_;
};

}  // namespace pamuroko::analyse
