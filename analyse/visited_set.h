#pragma once

#include <cstdint>
#include <vector>

#include "card_set.h"

namespace pamuroko::analyse {

// The boards a search has found to lead nowhere, keyed by the cards still on
// them. Emptied in constant time between deals, so one set serves a whole
// thread. Past a few million boards it forgets old ones instead of growing:
// a forgotten board is only searched again.
class VisitedSet {
 public:
  VisitedSet();

  void clear();
  bool contains(CardSet remaining) const;
  void insert(CardSet remaining);

 private:
  struct Slot {
    CardSet key = 0;
    std::uint32_t generation = 0;
  };

  void grow();
  std::size_t slotOf(CardSet key) const;

  std::vector<Slot> slots_;
  std::size_t size_ = 0;
  std::uint32_t generation_ = 1;
};

}  // namespace pamuroko::analyse
