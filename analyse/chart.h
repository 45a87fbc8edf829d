#pragma once

#include <ostream>

#include "analysis.h"

namespace pamuroko::analyse {

// An SVG bar chart: for each number of pairs, the share of the unclearable
// deals on which a perfect player takes that many at most, one bar per shuffle.
void writeChart(std::ostream& out, const Results& results);

}  // namespace pamuroko::analyse
