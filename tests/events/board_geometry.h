#pragma once

#include <array>
#include <cstdint>

namespace pamuroko::events {

// The board worked out again from the table of tiers and columns, apart from
// the core's own index arithmetic, so that the referee does not trust what
// it checks.
struct Place {
  int tier = 0;
  int column = 0;
  int row = 0;
};

class BoardGeometry {
 public:
  BoardGeometry();

  const Place& place(int card) const { return places_[static_cast<std::size_t>(card)]; }
  // The neighbouring card, or none.
  static constexpr int none = -1;
  int left(int card) const { return left_[static_cast<std::size_t>(card)]; }
  int right(int card) const { return right_[static_cast<std::size_t>(card)]; }
  int onTop(int card) const { return onTop_[static_cast<std::size_t>(card)]; }

  // The flags a full board starts with: -1 where a neighbour lies, and the
  // harmless -1 to the right of the top tier.
  std::int16_t startUe(int card) const;
  std::int16_t startMigi(int card) const;
  std::int16_t startHidari(int card) const;

  // Card tops of the first game, and of every game after a return.
  int designTop(int card) const { return 945 + 735 * place(card).row - 210 * place(card).tier; }
  int reLaidTop(int card) const { return 945 + 750 * place(card).row - 210 * place(card).tier; }

 private:
  using Neighbours = std::array<int, 64>;

  std::array<Place, 64> places_{};
  Neighbours left_{};
  Neighbours right_{};
  Neighbours onTop_{};
};

const BoardGeometry& geometry();

}  // namespace pamuroko::events
