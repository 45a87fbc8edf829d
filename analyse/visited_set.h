#pragma once

#include <cstdint>
#include <vector>

#include "card_set.h"

namespace pamuroko::analyse {

// The boards a search has already seen, keyed by the cards still on them.
// Emptied in constant time between deals, so one set serves a whole thread.
class VisitedSet {
 public:
  VisitedSet();

  void clear();
  // False when the board was already there.
  bool insert(CardSet remaining);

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
