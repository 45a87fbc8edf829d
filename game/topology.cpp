#include "topology.h"

namespace pamuroko {

namespace {

using Flag = std::array<std::int16_t, cardCount>;

void fill(Flag& flag, int first, int last, std::int16_t value) {
  for (int i = first; i <= last; ++i) ofCard(flag, i) = value;
}

// One release rule: when the removed card k lies in [first, last], the flag
// of card k + offset is cleared.
void releaseRule(Flag& flag, int k, int first, int last, int offset) {
  if (k >= first && k <= last) ofCard(flag, k + offset) = 0;
}

}  // namespace

void setStartFlags(Flags& flags) {
  fill(flags.ue, 0, 63, -1);
  fill(flags.migi, 0, 63, -1);
  fill(flags.hidari, 0, 63, -1);

  flags.ue[0] = 0;
  fill(flags.ue, 22, 28, 0);
  fill(flags.ue, 43, 49, 0);
  fill(flags.ue, 57, 63, 0);

  fill(flags.hidari, 0, 6, 0);
  fill(flags.hidari, 22, 28, 0);
  fill(flags.hidari, 43, 49, 0);
  fill(flags.hidari, 57, 63, 0);

  // Cards 57 to 63 keep migi set although nothing lies to their right; their
  // free left side makes it harmless.
  fill(flags.migi, 15, 21, 0);
  fill(flags.migi, 36, 42, 0);
  fill(flags.migi, 50, 56, 0);
}

bool covered(const Flags& flags, int card) { return ofCard(flags.ue, card) != 0; }

bool blockedOnBothSides(const Flags& flags, int card) {
  return ofCard(flags.hidari, card) != 0 && ofCard(flags.migi, card) != 0;
}

bool takeable(const Flags& flags, int card) { return !covered(flags, card) && !blockedOnBothSides(flags, card); }

void releaseNeighbours(Flags& flags, int a, int b) {
  // Each rule is applied to a and then to b before the next rule.
  for (int k : {a, b}) releaseRule(flags.ue, k, 57, 63, -7);
  for (int k : {a, b}) releaseRule(flags.ue, k, 43, 56, -14);
  for (int k : {a, b}) releaseRule(flags.ue, k, 22, 42, -21);
  for (int k : {a, b}) releaseRule(flags.hidari, k, 0, 14, 7);
  for (int k : {a, b}) releaseRule(flags.hidari, k, 22, 35, 7);
  for (int k : {a, b}) releaseRule(flags.migi, k, 7, 21, -7);
  for (int k : {a, b}) releaseRule(flags.migi, k, 36, 42, -7);
}

}  // namespace pamuroko
