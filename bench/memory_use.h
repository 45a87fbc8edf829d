#pragma once

#include <cstddef>

namespace pamuroko::bench {

// How much memory this process holds right now.
struct MemoryUse {
  // Bytes handed out by malloc and not yet freed, over every arena and the
  // mmapped blocks. Unlike the resident size it does not move when freed
  // memory stays with the process or pages are touched for the first time.
  // Blocks freed into malloc's per-thread cache count as in use, up to some
  // hundred KiB; with the cache off (GLIBC_TUNABLES=glibc.malloc.tcache_count=0)
  // the figure is exact to the chunk.
  std::size_t heapBytes = 0;
  // The resident set size (VmRSS), in KiB.
  long residentKiB = 0;
};

MemoryUse memoryUseNow();

}  // namespace pamuroko::bench
