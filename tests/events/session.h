#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "event.h"
#include "fakes.h"
#include "program.h"
#include "referee.h"

namespace pamuroko::events {

// One run of the program from its start, fed events one at a time as the
// front ends send them, each judged by the referee.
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

  // What the last event played changed, as the program returned it.
  const Frame& lastFrame() const { return lastFrame_; }
  const Program& program() const { return program_; }
  Program& program() { return program_; }
  const App& app() const { return program_.app(); }
  const Referee& referee() const { return referee_; }
  Referee& referee() { return referee_; }
  testing::FakeClock& clock() { return clock_; }
  // The game window as if its controls and variables had become `state`.
  void replaceGameState(const Form1State& state) { program_.replaceGameState(state); }

 private:
  Frame send(const Event& event);

  testing::FakeClock clock_;
  testing::SeededRandom random_;
  Program program_;
  Referee referee_;
  Frame lastFrame_;
};

struct Failure {
  std::size_t at = 0;  // index of the event after which it broke
  Violation violation;
};

// Replays the events from the seed's start and returns the first break.
std::optional<Failure> replay(std::uint64_t seed, const std::vector<Event>& events);

}  // namespace pamuroko::events
