/*
 * Reads a process's running totals from the text files under /proc. CPU time comes from the
 * threads' schedstat files when at least one can be read, otherwise from the process's stat file;
 * the count of times scheduled has no such fallback.
 */
#include "process_stats.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace pamuroko::bench {

namespace {

// The sums over every thread of schedstat's fields: nanoseconds run,
// nanoseconds waited to run, times run.
struct Scheduled {
  double runNanoseconds = 0;
  long times = 0;
};

std::optional<Scheduled> scheduled(pid_t pid) {
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  std::error_code error;
  Scheduled total;
  bool any = false;
  // With the error code, a process that is gone gives an empty loop instead of an exception.
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    double running = 0, waiting = 0;
    long times = 0;
    // A thread may end between the listing and this read; it is then skipped. The flag tells a sum
    // of zero from no reading at all.
    if (schedstat >> running >> waiting >> times) {
      total.runNanoseconds += running;
      total.times += times;
      any = true;
    }
  }
  if (!any) return std::nullopt;
  return total;
}

std::optional<double> tickNanoseconds(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(file, line)) return std::nullopt;
  // The command name may hold spaces; the fields after it are plain.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  double utime = 0, stime = 0;
  // Numbering starts at 3 because the pid and the name are cut off: "42 (a b) S 1" leaves "S 1",
  // and S is field 3.
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::stod(field);
    if (i == 15) stime = std::stod(field);
  }
  // At 100 ticks a second, 150 ticks give 1.5e9 ns.
  return (utime + stime) * 1e9 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

std::optional<double> cpuNanoseconds(pid_t pid) {
  if (const auto threads = scheduled(pid)) return threads->runNanoseconds;
  return tickNanoseconds(pid);
}

std::optional<long> timesScheduled(pid_t pid) {
  if (const auto threads = scheduled(pid)) return threads->times;
  return std::nullopt;
}

std::optional<long> peakResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmHWM:" && status >> value) return value;
    // Skips the rest of the line, so that the next word read is a label again.
    status.ignore(1 << 12, '\n');
  }
  return std::nullopt;
}

}  // namespace pamuroko::bench
