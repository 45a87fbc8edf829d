/*
 * Plays one seed's generated events through a session, counting what happened, until the count is
 * reached or an invariant breaks. A break ends the run: the events so far are shrunk to a shorter
 * list that still breaks the same invariant, and both go into the report.
 */
#include "random_run.h"

#include <vector>

#include "generator.h"
#include "session.h"
#include "shrink.h"

namespace pamuroko::events {

namespace {

std::string report(std::uint64_t seed, const Failure& failure, const std::vector<Event>& shortest) {
  return "seed " + std::to_string(seed) + ": " + failure.violation.invariant + " (" + failure.violation.detail +
         ") after event " + std::to_string(failure.at) + "\nshortest event list found that breaks it (" +
         std::to_string(shortest.size()) + " events, from the seed's start):\n" + describe(shortest);
}

}  // namespace

RunOutcome runSeed(std::uint64_t seed, std::size_t count) {
  Session session(seed);
  EventGenerator generator(seed);
  std::vector<Event> log;
  log.reserve(count);
  RunOutcome outcome;
  for (std::size_t i = 0; i < count; ++i) {
    const Event event = generator.next(session);
    // Logged even when it can't be delivered, so that log positions stay equal to i, the index
    // reported for the failure.
    log.push_back(event);
    if (!session.deliverable(event)) continue;
    const bool wasStart = event.kind == Kind::mnugame;
    const std::int16_t removedBefore = session.app().form1().state().kesimaisuu;
    const auto violation = session.play(event);
    ++outcome.stats.delivered;
    if (wasStart) ++outcome.stats.gamesStarted;
    // Counts only the step that reaches 64, so later events on a cleared board add nothing.
    if (removedBefore < 64 && session.app().form1().state().kesimaisuu == 64) ++outcome.stats.gamesCleared;
    if (!violation) continue;

    const Failure first{i, *violation};
    // A shorter list that breaks a different invariant is rejected, so shrinking can't drift to
    // another failure.
    const auto sameBreak = [&](const std::vector<Event>& events) {
      const auto failure = replay(seed, events);
      return failure && failure->violation.invariant == first.violation.invariant;
    };
    const auto shortest = shrink(log, sameBreak);
    outcome.failure = report(seed, first, shortest);
    break;
  }
  return outcome;
}

}  // namespace pamuroko::events
