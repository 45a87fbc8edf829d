#include "visited_set.h"

namespace pamuroko::analyse {

namespace {
constexpr std::size_t initialSlots = std::size_t{1} << 12;
}  // namespace

VisitedSet::VisitedSet() : slots_(initialSlots) {}

void VisitedSet::clear() {
  size_ = 0;
  if (++generation_ == 0) {
    // After four billion deals the stamps wrap; start them afresh.
    for (Slot& slot : slots_) slot = Slot{};
    generation_ = 1;
  }
}

std::size_t VisitedSet::slotOf(CardSet key) const {
  // A multiplicative hash spreads the few changing bits over the whole word.
  const CardSet mixed = (key ^ key >> 29) * 0xBF58476D1CE4E5B9ULL;
  return static_cast<std::size_t>(mixed >> 17) & (slots_.size() - 1);
}

bool VisitedSet::insert(CardSet remaining) {
  if (2 * (size_ + 1) > slots_.size()) grow();
  for (std::size_t i = slotOf(remaining);; i = (i + 1) & (slots_.size() - 1)) {
    Slot& slot = slots_[i];
    if (slot.generation != generation_) {
      slot = Slot{remaining, generation_};
      ++size_;
      return true;
    }
    if (slot.key == remaining) return false;
  }
}

void VisitedSet::grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  size_ = 0;
  for (const Slot& slot : old)
    if (slot.generation == generation_) insert(slot.key);
}

}  // namespace pamuroko::analyse
