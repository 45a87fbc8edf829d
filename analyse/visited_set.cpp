#include "visited_set.h"

namespace pamuroko::analyse {

namespace {
constexpr std::size_t initialSlots = std::size_t{1} << 12;
constexpr std::size_t mostSlots = std::size_t{1} << 22;  // 64 MiB
constexpr std::size_t longestProbe = 16;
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

bool VisitedSet::contains(CardSet remaining) const {
  const std::size_t home = slotOf(remaining);
  for (std::size_t probe = 0; probe < longestProbe; ++probe) {
    const Slot& slot = slots_[(home + probe) & (slots_.size() - 1)];
    if (slot.generation != generation_) return false;
    if (slot.key == remaining) return true;
  }
  return false;
}

void VisitedSet::insert(CardSet remaining) {
  if (2 * (size_ + 1) > slots_.size() && slots_.size() < mostSlots) grow();
  const std::size_t home = slotOf(remaining);
  for (std::size_t probe = 0; probe < longestProbe; ++probe) {
    Slot& slot = slots_[(home + probe) & (slots_.size() - 1)];
    if (slot.generation != generation_) {
      slot = Slot{remaining, generation_};
      ++size_;
      return;
    }
    if (slot.key == remaining) return;
  }
  if (slots_.size() < mostSlots) {
    grow();
    insert(remaining);
    return;
  }
  // Full around here: the newest board takes the place of an old one.
  slots_[home] = Slot{remaining, generation_};
}

void VisitedSet::grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  size_ = 0;
  for (const Slot& slot : old)
    if (slot.generation == generation_) insert(slot.key);
}

}  // namespace pamuroko::analyse
