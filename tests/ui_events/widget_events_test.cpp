// Random presses, clicks, close boxes, timer timeouts and clock jumps across
// the three real windows, each judged as it happens.
#include <QTest>
#include <vector>

#include "fonts.h"
#include "shrink.h"
#include "widget_run.h"

namespace pamuroko::ui::clicks {

namespace {

constexpr int eventsPerSeed = 2500;

// The first line of a failure names what broke.
std::string headOf(const std::string& failure) { return failure.substr(0, failure.find('\n')); }

// Plays a list on a fresh run made from the same seed and gives the first failure. Events the
// windows cannot take at that moment are skipped by play, so a list with its middle cut out still
// runs. The closing steps of end are not part of it.
std::optional<std::string> replay(std::uint64_t seed, const std::vector<WidgetEvent>& events) {
  WidgetRun run(seed);
  for (const WidgetEvent& e : events)
    if (auto failure = run.play(e)) return failure;
  return std::nullopt;
}

std::string report(std::uint64_t seed, std::size_t at, const std::string& failure,
                   const std::vector<WidgetEvent>& log) {
  // Only the first line has to agree: two Qt warnings with different texts both begin "Qt warned:"
  // and count as the same break, while another invariant does not.
  const auto sameBreak = [&](const std::vector<WidgetEvent>& events) {
    const auto again = replay(seed, events);
    return again && headOf(*again) == headOf(failure);
  };
  const auto shortest = pamuroko::events::shrink(log, sameBreak);
  return "seed " + std::to_string(seed) + ", event " + std::to_string(at) + ": " + failure +
         "\nshortest event list found that breaks it (" + std::to_string(shortest.size()) +
         " events, from the seed's start):\n" + describe(shortest);
}

}  // namespace

class WidgetEventsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    installFontSubstitutions();
    watchQtWarnings();
  }

  void randomEventsKeepTheWindowsTrueToTheGame_data() {
    QTest::addColumn<quint64>("seed");
    for (quint64 seed = 0; seed < 4; ++seed) QTest::newRow(std::to_string(seed).c_str()) << seed;
  }

  void randomEventsKeepTheWindowsTrueToTheGame() {
    QFETCH(quint64, seed);
    // Empties what an earlier row left behind, which the first event of this seed would otherwise
    // be blamed for.
    takeQtWarnings();
    std::vector<WidgetEvent> log;
    WidgetRun run(seed);
    for (int i = 0; i < eventsPerSeed; ++i) {
      // Logged before it is played, so the event that fails is the last in the list to be
      // shortened.
      log.push_back(run.next());
      if (const auto failure = run.play(log.back())) QFAIL(report(seed, log.size() - 1, *failure, log).c_str());
    }
    // The events end plays are not in the log, so there is no list to shorten here.
    if (const auto failure = run.end()) QFAIL(("seed " + std::to_string(seed) + ": " + *failure).c_str());
    qInfo("seed %llu: %d pairs taken, %d boards cleared", static_cast<unsigned long long>(seed), run.pairsTaken(),
          run.boardsCleared());
  }
};

}  // namespace pamuroko::ui::clicks

QTEST_MAIN(pamuroko::ui::clicks::WidgetEventsTest)
#include "widget_events_test.moc"
