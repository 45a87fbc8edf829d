#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace pamuroko::events {

struct RunStats {
  std::size_t delivered = 0;  // events that reached the program and were judged
  std::size_t gamesStarted = 0;
  std::size_t gamesCleared = 0;  // all 64 cards taken
  RunStats& operator+=(const RunStats& other) {
    delivered += other.delivered;
    gamesStarted += other.gamesStarted;
    gamesCleared += other.gamesCleared;
    return *this;
  }
};

struct RunOutcome {
  RunStats stats;
  // On a break: the seed, the broken invariant and the shortest event list
  // found that still breaks it, replayed from the seed's start.
  std::optional<std::string> failure;
};

// Sends a run of generated events from the seed's start, judging each.
RunOutcome runSeed(std::uint64_t seed, std::size_t events);

}  // namespace pamuroko::events
