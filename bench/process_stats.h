#pragma once

#include <sys/types.h>

#include <optional>

namespace pamuroko::bench {

// CPU time a process has used so far, all its threads together, in
// nanoseconds: the scheduler's own count where the kernel keeps it, else the
// clock ticks of utime + stime.
std::optional<double> cpuNanoseconds(pid_t pid);

// How often the scheduler has put any of the process's threads on a CPU so
// far: about once for every wake-up. Nothing where the kernel keeps no count.
std::optional<long> timesScheduled(pid_t pid);

// The peak resident set size of a process so far (VmHWM), in KiB.
std::optional<long> peakResidentKiB(pid_t pid);

}  // namespace pamuroko::bench
