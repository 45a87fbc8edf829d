#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "event.h"
#include "session.h"

namespace pamuroko::events {

// The cards worth pressing now: takeable cards with the pending card's
// answer, or, with nothing pending, takeable cards that have a takeable
// partner.
std::vector<int> wantedCards(const Form1State& state, const Referee& referee);

// Makes up the next event as a restless child and a jumpy clock would, but
// mostly presses cards that can be taken and that match, so that whole
// games get played to the end.
class EventGenerator {
 public:
  explicit EventGenerator(std::uint64_t seed) : random_(seed) {}
  Event next(const Session& session);

 private:
  bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  Event anyPress();
  Event clockJump();
  Event onGameWindow(const Session& session);

  std::mt19937_64 random_;
};

}  // namespace pamuroko::events
