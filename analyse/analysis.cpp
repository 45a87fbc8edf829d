#include "analysis.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "child.h"
#include "quick_random.h"

namespace pamuroko::analyse {

namespace {

constexpr std::uint64_t chunk = 64;  // deals a thread takes at a time

// A child's draws on a deal come from a stream of their own, one for each
// shuffle and way of playing, so no child's choices depend on another's.
std::uint64_t childStream(std::size_t shuffle, Way way) { return 16 * (shuffle + 1) + indexOf(way); }

PairsTaken play(Search& search, const Board& board, std::uint64_t seed, std::uint64_t number, std::size_t shuffle) {
  PairsTaken pairs{};
  for (Way way : ways) {
    if (way == Way::perfectPlayer) {
      pairs[indexOf(way)] = search.solve(board).mostPairs;
    } else {
      QuickRandom random(seed, number, childStream(shuffle, way));
      pairs[indexOf(way)] = childPairs(way, board, random);
    }
  }
  return pairs;
}

// Deals are handed out in chunks; a thread sums its own verdicts, and sums
// do not depend on who added what.
void work(std::uint64_t seed, std::uint64_t deals, std::atomic<std::uint64_t>& next, std::atomic<std::uint64_t>& done,
          Results& results) {
  Search search;
  for (std::uint64_t first; (first = next.fetch_add(chunk)) < deals;) {
    const std::uint64_t last = std::min(deals, first + chunk);
    for (std::uint64_t number = first; number < last; ++number) {
      for (std::size_t s = 0; s < shuffles.size(); ++s)
        results[s].add(play(search, boardOf(deal(shuffles[s], seed, number)), seed, number, s));
    }
    done.fetch_add(last - first);
  }
}

}  // namespace

Results analyseDeals(std::uint64_t seed, std::uint64_t deals, unsigned threads, const ProgressListener& progress) {
  std::atomic<std::uint64_t> next = 0;
  std::atomic<std::uint64_t> done = 0;
  std::vector<Results> perThread(std::max(1U, threads));
  {
    std::vector<std::jthread> workers;
    for (Results& results : perThread)
      workers.emplace_back([&, mine = &results] { work(seed, deals, next, done, *mine); });
    if (progress) {
      while (done.load() < deals) {
        progress(done.load());
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
      progress(deals);
    }
  }
  Results total{};
  for (const Results& results : perThread)
    for (std::size_t s = 0; s < total.size(); ++s) total[s] += results[s];
  return total;
}

}  // namespace pamuroko::analyse
