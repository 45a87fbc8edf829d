#pragma once

#include <cstdint>
#include <ostream>

#include "analysis.h"

namespace pamuroko::analyse {

// The figures for people: clearable share, the greedy child's share, and how
// far a perfect player gets on the deals that cannot be cleared.
void printTable(std::ostream& out, const Results& results, std::uint64_t seed);

// One row per number of pairs 0 to 32, one column per shuffle and player.
void writeCsv(std::ostream& out, const Results& results);

}  // namespace pamuroko::analyse
