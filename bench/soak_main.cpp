// A long session of the whole program through its real windows: whole games
// and hours of stopwatch ticks, as fast as they go, with the program's memory
// sampled along the way. Prints the memory after the warm-up, its course over
// the ticks and over the games, and its growth per 1000 ticks and per 100
// games as the least-squares slope over the samples after the warm-up.
//
//   pamuroko-soak [--warmup-games N] [--warmup-ticks N] [--ticks N] [--games N]
//                 [--samples N] [--samples-file PATH]
#include <QApplication>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "fonts.h"
#include "memory_use.h"
#include "soak_player.h"

namespace {

using pamuroko::bench::MemoryUse;
using pamuroko::bench::memoryUseNow;
using pamuroko::bench::SoakPlayer;

struct Options {
  long warmupGames = 30;
  long warmupTicks = 20'000;
  long ticks = 200'000;
  long games = 200;
  long samples = 40;  // in each phase after the warm-up
  std::string samplesFile;
};

Options parse(int argc, char* argv[]) {
  Options o;
  for (int i = 1; i < argc; i += 2) {
    const std::string_view name = argv[i];
    if (i + 1 == argc) throw std::invalid_argument("no value for " + std::string(name));
    const char* value = argv[i + 1];
    if (name == "--samples-file") {
      o.samplesFile = value;
      continue;
    }
    long* field = name == "--warmup-games"   ? &o.warmupGames
                  : name == "--warmup-ticks" ? &o.warmupTicks
                  : name == "--ticks"        ? &o.ticks
                  : name == "--games"        ? &o.games
                  : name == "--samples"      ? &o.samples
                                             : nullptr;
    if (!field) throw std::invalid_argument("unknown option " + std::string(name));
    *field = std::stol(value);
  }
  if (o.ticks < 2 || o.games < 2 || o.samples < 2) throw std::invalid_argument("too few ticks, games or samples");
  return o;
}

// Counts what the program paints, to show that the event loop drew between
// events.
class PaintCounter final : public QObject {
 public:
  long paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

long qtWarnings = 0;

void countWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
  // The offscreen platform says so for every window feature it leaves out.
  if (message.startsWith(QStringLiteral("This plugin does not support "))) return;
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  if (++qtWarnings <= 5) std::fprintf(stderr, "Qt: %s\n", qPrintable(message));
}

// Memory as the running program would hold it: objects whose deletion was
// posted are gone once the event loop comes round.
MemoryUse settledMemory() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return memoryUseNow();
}

struct Sample {
  long count;  // ticks or games so far in the phase
  MemoryUse memory;
};

struct Series {
  const char* name;
  std::vector<Sample> samples;

  // Least-squares slope of y over the samples' counts.
  template <typename Y>
  double slope(Y y) const {
    double meanX = 0, meanY = 0;
    for (const Sample& s : samples) {
      meanX += static_cast<double>(s.count);
      meanY += y(s.memory);
    }
    meanX /= static_cast<double>(samples.size());
    meanY /= static_cast<double>(samples.size());
    double xy = 0, xx = 0;
    for (const Sample& s : samples) {
      const double dx = static_cast<double>(s.count) - meanX;
      xy += dx * (y(s.memory) - meanY);
      xx += dx * dx;
    }
    return xy / xx;
  }
  double heapSlope() const {
    return slope([](const MemoryUse& m) { return static_cast<double>(m.heapBytes); });
  }
  double residentSlope() const {
    return slope([](const MemoryUse& m) { return static_cast<double>(m.residentKiB) * 1024; });
  }
};

double kib(std::size_t bytes) { return static_cast<double>(bytes) / 1024; }

void printMemory(const char* when, const MemoryUse& m) {
  std::printf("%-34s heap %10.1f KiB   RSS %8ld KiB\n", when, kib(m.heapBytes), m.residentKiB);
}

// A few of the samples, evenly spread, and the growth per `per` counts.
void printSeries(const Series& series, long per, const char* unit) {
  const std::size_t n = series.samples.size();
  const std::size_t shown = std::min<std::size_t>(n, 9);
  for (std::size_t i = 0; i < shown; ++i) {
    const Sample& s = series.samples[i * (n - 1) / (shown - 1)];
    std::printf("  %9ld %-6s heap %10.1f KiB   RSS %8ld KiB\n", s.count, unit, kib(s.memory.heapBytes),
                s.memory.residentKiB);
  }
  std::size_t low = series.samples.front().memory.heapBytes, high = low;
  for (const Sample& s : series.samples) {
    low = std::min(low, s.memory.heapBytes);
    high = std::max(high, s.memory.heapBytes);
  }
  const double scale = static_cast<double>(per) / 1024;
  std::printf(
      "  growth per %ld %s, least squares over %zu samples: heap %+.3f KiB, RSS %+.3f KiB"
      " (heap range over the samples %.1f KiB)\n",
      per, unit, n, series.heapSlope() * scale, series.residentSlope() * scale, kib(high - low));
}

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int run(const Options& o) {
  qInstallMessageHandler(countWarning);
  PaintCounter paints;
  qApp->installEventFilter(&paints);
  if (!qEnvironmentVariable("GLIBC_TUNABLES").contains(QStringLiteral("glibc.malloc.tcache_count=0")))
    std::printf(
        "Note: malloc's per-thread cache is on, and the blocks it holds count as heap in use; run with\n"
        "GLIBC_TUNABLES=glibc.malloc.tcache_count=0, as run-soak.sh does, for the exact figure.\n");
  SoakPlayer player;
  constexpr long instructionsEvery = 10;  // games between visits to the instructions

  const auto playGames = [&](long games, const std::function<void(long)>& afterGame) {
    for (long g = 1; g <= games; ++g) {
      player.playGame();
      if (g % instructionsEvery == 0) player.visitInstructions();
      afterGame(g);
    }
  };

  auto start = std::chrono::steady_clock::now();
  playGames(o.warmupGames, [](long) {});
  player.runStopwatch(o.warmupTicks, [](std::int64_t) {});
  const MemoryUse warm = settledMemory();
  std::printf("Warm-up: %ld games and %ld stopwatch ticks in %.1f s\n", o.warmupGames, o.warmupTicks,
              secondsSince(start));
  printMemory("after warm-up", warm);

  Series ticks{"ticks", {{0, warm}}};
  const long tickStride = std::max(1L, o.ticks / o.samples);
  start = std::chrono::steady_clock::now();
  player.runStopwatch(o.ticks, [&](std::int64_t n) {
    if (n % tickStride == 0 || n == o.ticks) ticks.samples.push_back({static_cast<long>(n), settledMemory()});
  });
  const double tickSeconds = secondsSince(start);
  const double gameHours = static_cast<double>(o.ticks) * 0.2 / 3600;
  std::printf("\nStopwatch: %ld ticks of 200 ms (%.1f h of game time) in %.1f s, %.1f µs a tick\n", o.ticks, gameHours,
              tickSeconds, tickSeconds * 1e6 / static_cast<double>(o.ticks));
  printMemory("after the ticks", settledMemory());
  printSeries(ticks, 1000, "ticks");

  const std::int64_t pairsBefore = player.pairsTaken(), clearedBefore = player.boardsCleared();
  const std::int64_t visitsBefore = player.instructionVisits();
  const std::array<std::int64_t, 3> ticksBefore{player.ticks(1), player.ticks(2), player.ticks(3)};
  Series games{"games", {{0, settledMemory()}}};
  const long gameStride = std::max(1L, o.games / o.samples);
  start = std::chrono::steady_clock::now();
  playGames(o.games, [&](long g) {
    if (g % gameStride == 0 || g == o.games) games.samples.push_back({g, settledMemory()});
  });
  const double gameSeconds = secondsSince(start);
  const auto since = [&](int timer) {
    return static_cast<long long>(player.ticks(timer) - ticksBefore[static_cast<std::size_t>(timer - 1)]);
  };
  std::printf(
      "\nGames: %ld in %.1f s, %.1f ms a game: %lld boards cleared, %lld pairs taken, %lld visits to the"
      " instructions; ticks of Timer1 %lld, Timer2 %lld, Timer3 %lld\n",
      o.games, gameSeconds, gameSeconds * 1e3 / static_cast<double>(o.games),
      static_cast<long long>(player.boardsCleared() - clearedBefore),
      static_cast<long long>(player.pairsTaken() - pairsBefore),
      static_cast<long long>(player.instructionVisits() - visitsBefore), since(1), since(2), since(3));
  printMemory("after the games", settledMemory());
  printSeries(games, 100, "games");

  std::printf("\nPaint events: %ld; Qt warnings: %ld\n", paints.paints, qtWarnings);
  std::printf(
      "result heap_per_1000_ticks_kib=%.3f heap_per_100_games_kib=%.3f rss_per_1000_ticks_kib=%.3f"
      " rss_per_100_games_kib=%.3f qt_warnings=%ld\n",
      ticks.heapSlope() * 1000 / 1024, games.heapSlope() * 100 / 1024, ticks.residentSlope() * 1000 / 1024,
      games.residentSlope() * 100 / 1024, qtWarnings);

  if (!o.samplesFile.empty()) {
    std::ofstream file(o.samplesFile);
    file << "phase,count,heap_bytes,rss_kib\n";
    for (const Series* series : {&ticks, &games})
      for (const Sample& s : series->samples)
        file << series->name << ',' << s.count << ',' << s.memory.heapBytes << ',' << s.memory.residentKiB << '\n';
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Offscreen unless told otherwise, so that it runs without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  pamuroko::ui::installFontSubstitutions();
  try {
    return run(parse(argc, argv));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pamuroko-soak: %s\n", e.what());
    return 1;
  }
}
