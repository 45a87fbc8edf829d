/*
 * Searches depth first for an order of pairs that empties the board. Each step takes one pair,
 * frees its neighbours on a copy of the flags and recurses; when that fails, the pair is dropped
 * and the next one tried. The pairs on the current path become the answer once the board is empty.
 */
#include "board_solver.h"

#include <array>
#include <cstdint>
#include <unordered_set>

#include "problems.h"

namespace pamuroko::bench {

namespace {

std::size_t at(int index) { return static_cast<std::size_t>(index); }

class Search {
 public:
  explicit Search(const Form1State& dealt) {
    for (int k = 0; k < cardCount; ++k) answers_[at(k)] = answerOf(dealt.lbl5[at(k)].caption);
  }

  bool solve(const Flags& flags, std::uint64_t removed) {
    // Bit k stands for card k, so all 64 bits set means an empty board.
    if (removed == ~std::uint64_t{0}) return true;
    // A bound on the search of a deal that cannot be cleared.
    if (deadEnds_.count(removed) || ++boards_ > boardBudget) return false;
    const auto present = [&](int k) { return (removed >> k & 1) == 0; };
    for (int a = 0; a < cardCount; ++a) {
      if (!present(a) || !takeable(flags, a)) continue;
      for (int b = a + 1; b < cardCount; ++b) {
        if (!present(b) || !takeable(flags, b) || answers_[at(a)] != answers_[at(b)]) continue;
        Flags next = flags;
        releaseNeighbours(next, a, b);
        pairs.emplace_back(a, b);
        if (solve(next, removed | std::uint64_t{1} << a | std::uint64_t{1} << b)) return true;
        pairs.pop_back();
      }
    }
    // Once the budget is spent, boards land here unproven too, so the set serves this one search
    // only.
    deadEnds_.insert(removed);
    return false;
  }

  std::vector<std::pair<int, int>> pairs;

 private:
  static constexpr int boardBudget = 20'000;
  std::array<std::int16_t, cardCount> answers_{};
  std::unordered_set<std::uint64_t> deadEnds_;
  int boards_ = 0;
};

}  // namespace

std::optional<std::vector<std::pair<int, int>>> clearingPairs(const Form1State& dealt) {
  Search search(dealt);
  if (!search.solve(dealt.flags, 0)) return std::nullopt;
  return search.pairs;
}

}  // namespace pamuroko::bench
