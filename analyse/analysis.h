#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "shuffles.h"
#include "tally.h"

namespace pamuroko::analyse {

// The verdicts of every shuffle, in the order of `shuffles`.
using Results = std::array<Tally, shuffles.size()>;

// Hears now and then how many deals of each shuffle are done.
using ProgressListener = std::function<void(std::uint64_t done)>;

// Deals `deals` games with every shuffle and plays each in every way. The
// results depend only on the seed and the number of deals, not on the
// threads: even a random child's draws are fixed by the seed and the deal.
Results analyseDeals(std::uint64_t seed, std::uint64_t deals, unsigned threads, const ProgressListener& progress = {});

}  // namespace pamuroko::analyse
