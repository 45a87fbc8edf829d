#pragma once

#include "date_time.h"
#include "problems.h"

namespace pamuroko {

// The exchange loop of the deal: for positions 1 to 64 in turn, one draw picks
// any of the 64 positions to swap with. The caller seeds the source.
void dealProblems(ProblemList& mondai, RandomSource& random);

}  // namespace pamuroko
