/*
 * Lays out the 64 cards from a table of full columns, then reads each card's neighbours off the
 * finished grid. The grid must be full before the lookups start, since a neighbour can have a
 * higher number. The start flags follow from those neighbours.
 */
#include "board_geometry.h"

namespace pamuroko::testing {

namespace {

// Each full column of seven: its tier, its column and its first card.
struct Column {
  int tier;
  int column;
  int first;
};
constexpr std::array<Column, 9> fullColumns{{
    {0, 1, 1},
    {0, 2, 8},
    {0, 3, 15},
    {1, 1, 22},
    {1, 2, 29},
    {1, 3, 36},
    {2, 2, 43},
    {2, 3, 50},
    {3, 3, 57},
}};

}  // namespace

BoardGeometry::BoardGeometry() {
  // [tier][column][row]: the card there, if any.
  std::array<std::array<std::array<std::optional<int>, 7>, 4>, 4> grid{};
  const auto put = [&](int card, int tier, int column, int row) {
    places_[slot(card)] = Place{.tier = tier, .column = column, .row = row};
    grid[slot(tier)][slot(column)][slot(row)] = card;
  };
  put(0, 0, 0, 6);  // the lone card in the bottom row, beside card 7
  for (const Column& c : fullColumns)
    for (int row = 0; row < 7; ++row) put(c.first + row, c.tier, c.column, row);

  // Looking past an edge must give no card instead of reading outside the grid: a card in tier 3
  // asks here for tier 4.
  const auto at = [&](int tier, int column, int row) -> std::optional<int> {
    if (tier > 3 || column < 0 || column > 3) return std::nullopt;
    return grid[slot(tier)][slot(column)][slot(row)];
  };
  for (int card = 0; card < 64; ++card) {
    const Place& p = place(card);
    left_[slot(card)] = at(p.tier, p.column - 1, p.row);
    right_[slot(card)] = at(p.tier, p.column + 1, p.row);
    onTop_[slot(card)] = at(p.tier + 1, p.column, p.row);
  }
}

std::int16_t BoardGeometry::startUe(int card) const { return onTop(card) ? -1 : 0; }

std::int16_t BoardGeometry::startMigi(int card) const { return right(card) || place(card).tier == 3 ? -1 : 0; }

// Tests whether a card is there, not its number: card 7 has card 0 on its left and gets -1.
std::int16_t BoardGeometry::startHidari(int card) const { return left(card) ? -1 : 0; }

const BoardGeometry& geometry() {
  static const BoardGeometry board;
  return board;
}

}  // namespace pamuroko::testing
