#pragma once

#include <cstddef>

#include "topology.h"

namespace pamuroko::testing {

// The core's cardSlot under the short name that code indexing arrays by card
// at every turn reads best with.
inline std::size_t at(int card) { return cardSlot(card); }

}  // namespace pamuroko::testing
