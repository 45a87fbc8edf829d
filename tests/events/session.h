#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "app.h"
#include "event.h"
#include "fakes.h"
#include "null_canvas.h"
#include "referee.h"

namespace pamuroko::events {

// Deals from a seed of the test's own, so that a run can be replayed.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : seed_(seed) {}
  void reseed(DateTime now) override {
    std::seed_seq seq{seed_, static_cast<std::uint64_t>(now.seconds), ++deals_};
    generator_.seed(seq);
  }
  double next() override { return static_cast<double>(generator_() >> 11) * 0x1.0p-53; }

 private:
  std::uint64_t seed_;
  std::uint64_t deals_ = 0;
  std::mt19937_64 generator_;
};

// One run of the program from its start, fed events one at a time, each
// judged by the referee.
class Session {
 public:
  explicit Session(std::uint64_t seed);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Whether the event can reach the program now: a hidden window takes no
  // clicks and a disabled timer does not tick.
  bool deliverable(const Event& event) const;
  // Sends a deliverable event and judges it; an undeliverable one is dropped.
  std::optional<Violation> play(const Event& event);

  const App& app() const { return app_; }
  App& app() { return app_; }
  const Referee& referee() const { return referee_; }
  Referee& referee() { return referee_; }
  testing::FakeClock& clock() { return clock_; }

 private:
  Changes send(const Event& event);

  testing::FakeClock clock_;
  SeededRandom random_;
  NullCanvas canvas_;
  App app_;
  Referee referee_;
};

struct Failure {
  std::size_t at = 0;  // index of the event after which it broke
  Violation violation;
};

// Replays the events from the seed's start and returns the first break.
std::optional<Failure> replay(std::uint64_t seed, const std::vector<Event>& events);

}  // namespace pamuroko::events
