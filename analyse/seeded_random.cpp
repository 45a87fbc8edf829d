/*
 * Starts a 64-bit Mersenne Twister from three numbers, so the same three give the same draws.
 */
#include "seeded_random.h"

namespace pamuroko::analyse {

namespace {

std::seed_seq seedOf(std::uint64_t seed, std::uint64_t deal, std::uint64_t stream) {
  // The seed sequence keeps only 32 bits of each value, so both halves are passed; otherwise seeds
  // 0 and 2^32 would start alike.
  const auto low = [](std::uint64_t v) { return static_cast<std::uint32_t>(v); };
  const auto high = [](std::uint64_t v) { return static_cast<std::uint32_t>(v >> 32); };
  return std::seed_seq{low(seed), high(seed), low(deal), high(deal), low(stream), high(stream)};
}

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed, std::uint64_t deal, std::uint64_t stream) {
  std::seed_seq sequence = seedOf(seed, deal, stream);
  generator_.seed(sequence);
}

double SeededRandom::next() {
  // 53 random bits scaled into [0, 1); never 1.
  return static_cast<double>(generator_() >> 11) * 0x1.0p-53;
}

}  // namespace pamuroko::analyse
