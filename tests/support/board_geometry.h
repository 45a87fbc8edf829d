#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace pamuroko::testing {

// The board worked out again from the table of tiers and columns, apart from
// the core's own index arithmetic, so that a test does not trust what it
// checks.
struct Place {
  int tier = 0;
  int column = 0;
  int row = 0;
};

class BoardGeometry {
 public:
  BoardGeometry();

  const Place& place(int card) const { return places_[slot(card)]; }
  // The neighbouring card, if there is one.
  std::optional<int> left(int card) const { return left_[slot(card)]; }
  std::optional<int> right(int card) const { return right_[slot(card)]; }
  std::optional<int> onTop(int card) const { return onTop_[slot(card)]; }

  // The flags a full board starts with: -1 where a neighbour lies, and the
  // harmless -1 to the right of the top tier.
  std::int16_t startUe(int card) const;
  std::int16_t startMigi(int card) const;
  std::int16_t startHidari(int card) const;

  // Card tops of the first game, and of every game after a return.
  int designTop(int card) const { return 945 + 735 * place(card).row - 210 * place(card).tier; }
  int reLaidTop(int card) const { return 945 + 750 * place(card).row - 210 * place(card).tier; }

 private:
  static std::size_t slot(int card) { return static_cast<std::size_t>(card); }
  using Neighbours = std::array<std::optional<int>, 64>;

  std::array<Place, 64> places_{};
  Neighbours left_{};
  Neighbours right_{};
  Neighbours onTop_{};
};

const BoardGeometry& geometry();

}  // namespace pamuroko::testing
