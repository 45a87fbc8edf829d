// One measured session of a program under X: start it, wait for its menu
// window, optionally open the game from the menu, watch its CPU time while
// it sits there, read its peak memory, end it. Prints one line of
// key=value figures, "na" for what was not measured.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "layout.h"
#include "problems.h"
#include "process_stats.h"
#include "x_watch.h"

namespace pamuroko::bench {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Options {
  std::string title;      // of the menu window
  std::string gameTitle;  // of the window "ゲーム" opens; empty: not opened
  double cpuSeconds = 0;
  int settleMs = 500;
  pid_t serverPid = 0;
  std::vector<char*> command;
};

[[noreturn]] void usage() {
  std::cerr << "usage: pamuroko-session-probe --title T [--game-title G] [--cpu-seconds S] [--settle-ms M]\n"
               "       [--server-pid P] -- PROGRAM [ARGS]\n";
  std::exit(2);
}

Options parse(int argc, char* argv[]) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string key = argv[i];
    if (key == "--") {
      options.command.assign(argv + i + 1, argv + argc);
      break;
    }
    if (i + 1 >= argc) usage();
    const char* value = argv[++i];
    if (key == "--title")
      options.title = value;
    else if (key == "--game-title")
      options.gameTitle = value;
    else if (key == "--cpu-seconds")
      options.cpuSeconds = std::atof(value);
    else if (key == "--settle-ms")
      options.settleMs = std::atoi(value);
    else if (key == "--server-pid")
      options.serverPid = std::atoi(value);
    else
      usage();
  }
  if (options.title.empty() || options.command.empty()) usage();
  options.command.push_back(nullptr);
  return options;
}

// The dealt cards are on screen once the background of the top tier shows
// in the pixel column through the middle of its cards, on a 96-dpi screen
// (15 twips a pixel) and a window at its designed size.
struct PixelProbe {
  int column;
  unsigned long rgb;
};

PixelProbe dealtCardsProbe() {
  constexpr int twipsPerPixel = 15;
  constexpr int topCard = cardCount - 1;
  const Colour colour = tierColours(tierOf(topCard)).background;
  return PixelProbe{(layout::cardLeft(topCard) + layout::cardWidth / 2) / twipsPerPixel,
                    static_cast<unsigned long>(redOf(colour) << 16 | greenOf(colour) << 8 | blueOf(colour))};
}

pid_t started = 0;

// A probe that is stopped ends its program with it.
void endProgram(int signal) {
  if (started > 0) kill(started, SIGTERM);
  _exit(128 + signal);
}

pid_t start(std::vector<char*>& command) {
  const pid_t pid = fork();
  if (pid == 0) {
    // The programs print nothing; what they might is kept off the figures.
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    execvp(command[0], command.data());
    std::perror(command[0]);
    _exit(127);
  }
  return pid;
}

double millisecondsSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

std::string figure(std::optional<double> value) {
  if (!value) return "na";
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", *value);
  return text;
}

int run(const Options& options) {
  XWatch watch;
  std::vector<char*> command = options.command;
  const Clock::time_point launched = Clock::now();
  const pid_t pid = start(command);
  started = pid;
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, endProgram);

  std::optional<double> startup, gameMapped, gameShown, cpuPercent, serverCpuPercent, wakeUpsPerSecond;
  int status = 0;
  const auto menu = watch.waitForMap(options.title, launched + 20s);
  if (menu) startup = millisecondsSince(launched);

  if (menu && !options.gameTitle.empty()) {
    const auto items = watch.menuItems(*menu, 3, Clock::now() + 10s);
    if (!items) {
      std::cerr << "no menu bar of three items found\n";
      status = 1;
    } else {
      // Hover first, as a hand would, then time the click alone.
      watch.movePointer((*items)[1]);
      std::this_thread::sleep_for(300ms);
      const Clock::time_point clicked = Clock::now();
      watch.clickLeft();
      if (const auto game = watch.waitForMap(options.gameTitle, clicked + 10s)) {
        gameMapped = millisecondsSince(clicked);
        const PixelProbe probe = dealtCardsProbe();
        while (!watch.columnShows(*game, probe.column, probe.rgb) && millisecondsSince(clicked) < 10000)
          std::this_thread::sleep_for(200us);
        if (millisecondsSince(clicked) < 10000) gameShown = millisecondsSince(clicked);
      }
      if (!gameShown) status = 1;
    }
  }

  if (menu) {
    std::this_thread::sleep_for(std::chrono::milliseconds(options.settleMs));
    if (options.cpuSeconds > 0) {
      const auto before = cpuNanoseconds(pid);
      const auto timesBefore = timesScheduled(pid);
      const auto serverBefore = options.serverPid ? cpuNanoseconds(options.serverPid) : std::nullopt;
      const Clock::time_point from = Clock::now();
      std::this_thread::sleep_for(std::chrono::duration<double>(options.cpuSeconds));
      const double wallNs = std::chrono::duration<double, std::nano>(Clock::now() - from).count();
      const auto after = cpuNanoseconds(pid);
      const auto timesAfter = timesScheduled(pid);
      const auto serverAfter = options.serverPid ? cpuNanoseconds(options.serverPid) : std::nullopt;
      if (before && after) cpuPercent = (*after - *before) / wallNs * 100;
      if (timesBefore && timesAfter)
        wakeUpsPerSecond = static_cast<double>(*timesAfter - *timesBefore) / (wallNs / 1e9);
      if (serverBefore && serverAfter) serverCpuPercent = (*serverAfter - *serverBefore) / wallNs * 100;
    }
  } else {
    std::cerr << "no window \"" << options.title << "\" was mapped\n";
    status = 1;
  }
  const auto peak = peakResidentKiB(pid);

  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  std::cout << "startup_ms=" << figure(startup) << " game_mapped_ms=" << figure(gameMapped)
            << " game_shown_ms=" << figure(gameShown) << " cpu_percent=" << figure(cpuPercent)
            << " server_cpu_percent=" << figure(serverCpuPercent) << " wakeups_per_s=" << figure(wakeUpsPerSecond)
            << " peak_kib=" << (peak ? std::to_string(*peak) : "na") << '\n';
  return status;
}

}  // namespace
}  // namespace pamuroko::bench

int main(int argc, char* argv[]) {
  try {
    return pamuroko::bench::run(pamuroko::bench::parse(argc, argv));
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
