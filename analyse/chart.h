#pragma once

#include <ostream>

#include "analysis.h"

namespace pamuroko::analyse {

// An SVG bar chart of where games end: for each number of pairs 0 to 32, the
// share of the deals on which the greedy child stops there, one bar per
// shuffle, and a dot for the deals on which even a perfect player stops
// there. The subtitle gives the share a perfect player clears.
void writeChart(std::ostream& out, const Results& results);

}  // namespace pamuroko::analyse
