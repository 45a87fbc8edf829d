#include "memory_use.h"

#include <malloc.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace pamuroko::bench {

namespace {

// The size of the last element of the report that begins with the tag: the
// process-wide totals follow every arena's own.
std::size_t lastSize(std::string_view report, std::string_view tag) {
  const std::size_t element = report.rfind(tag);
  if (element == std::string_view::npos) return 0;
  const std::size_t value = report.find("size=\"", element);
  if (value == std::string_view::npos) return 0;
  return std::stoull(std::string(report.substr(value + 6, 24)));
}

// malloc_info's totals: what the arenas took from the system, less what lies
// free in them (the bins, the fast bins and each arena's top chunk), plus
// the blocks mapped on their own.
std::size_t heapInUse() {
  // A fixed buffer, so that the report does not grow the heap it reports.
  static std::array<char, 1 << 16> buffer;
  buffer.fill('\0');
  FILE* stream = fmemopen(buffer.data(), buffer.size() - 1, "w");
  if (!stream) return 0;
  malloc_info(0, stream);
  std::fclose(stream);
  const std::string_view report(buffer.data());
  const std::size_t system = lastSize(report, "<system type=\"current\"");
  const std::size_t free = lastSize(report, "<total type=\"fast\"") + lastSize(report, "<total type=\"rest\"");
  return system - free + lastSize(report, "<total type=\"mmap\"");
}

long residentKiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmRSS:" && status >> value) return value;
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

}  // namespace

MemoryUse memoryUseNow() { return MemoryUse{heapInUse(), residentKiB()}; }

}  // namespace pamuroko::bench
