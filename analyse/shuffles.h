#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "date_time.h"
#include "problems.h"

namespace pamuroko::analyse {

enum class Shuffle {
  game,     // the game's own deal, biased
  uniform,  // every order of the 64 problems equally likely
};
inline constexpr std::array<Shuffle, 2> shuffles{Shuffle::game, Shuffle::uniform};

std::string_view nameOf(Shuffle shuffle);
// The same as one word for machines: "game" or "uniform".
std::string_view keyOf(Shuffle shuffle);

// The problem table dealt by one shuffle from the given draws.
ProblemList deal(Shuffle shuffle, RandomSource& random);

// Deal number `number` of a run: each shuffle draws from a stream of its own.
ProblemList deal(Shuffle shuffle, std::uint64_t seed, std::uint64_t number);

}  // namespace pamuroko::analyse
