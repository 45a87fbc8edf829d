#pragma once

#include <ostream>

#include "analysis.h"

namespace pamuroko::analyse {

// An SVG chart of where games end: one panel for each way of playing, one
// above the other on the same axis of pairs taken 0 to 32, with a bar for
// each shuffle giving the share of the deals that ended there. Each panel's
// title gives the share the way finishes and its 95 % interval.
void writeChart(std::ostream& out, const Results& results);

}  // namespace pamuroko::analyse
