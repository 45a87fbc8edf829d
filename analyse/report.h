#pragma once

#include <cstdint>
#include <ostream>

#include "analysis.h"

namespace pamuroko::analyse {

// The figures for people: for each shuffle and way of playing, the share of
// the deals finished with its 95 % interval and the mean pairs taken; then
// how far a perfect player gets on the deals that cannot be cleared.
void printTable(std::ostream& out, const Results& results, std::uint64_t seed);

// One row per shuffle and way of playing: the same figures, then the deals
// that ended at each number of pairs 0 to 32.
void writeCsv(std::ostream& out, const Results& results);

// The same as one JSON object, with the seed.
void writeJson(std::ostream& out, const Results& results, std::uint64_t seed);

}  // namespace pamuroko::analyse
