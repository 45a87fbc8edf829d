#include "quick_random.h"

namespace pamuroko::analyse {

namespace {

constexpr std::uint64_t golden = 0x9e3779b97f4a7c15;

std::uint64_t mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

}  // namespace

// Each number is mixed into the state in turn, so nearby seeds, deals and
// streams start far apart.
QuickRandom::QuickRandom(std::uint64_t seed, std::uint64_t deal, std::uint64_t stream)
    : state_(mix((mix(mix(seed + golden) ^ deal) + golden) ^ stream)) {}

std::uint64_t QuickRandom::nextBits() {
  state_ += golden;
  return mix(state_);
}

double QuickRandom::next() {
  // 53 random bits scaled into [0, 1); never 1.
  return static_cast<double>(nextBits() >> 11) * 0x1.0p-53;
}

}  // namespace pamuroko::analyse
