#pragma once

#include <array>
#include <cstdint>

namespace pamuroko {

inline constexpr int cardCount = 64;

// Where a card lies: tier 0 is the bottom layer, columns run left to right,
// rows top to bottom.
constexpr int tierOf(int card) {
  if (card <= 21) return 0;
  if (card <= 42) return 1;
  if (card <= 56) return 2;
  return 3;
}

constexpr int columnOf(int card) {
  switch (tierOf(card)) {
    case 0:
      return card == 0 ? 0 : (card - 1) / 7 + 1;
    case 1:
      return (card - 22) / 7 + 1;
    case 2:
      return (card - 43) / 7 + 2;
    default:
      return 3;
  }
}

// Down each column of seven the cards run in ascending index; the lone card 0
// sits in the bottom row beside card 7.
constexpr int rowOf(int card) { return (card + 6) % 7; }

// The three blocking flags of every card, -1 (set) or 0 (clear).
struct Flags {
  std::array<std::int16_t, cardCount> ue{};      // a card lies on top
  std::array<std::int16_t, cardCount> migi{};    // a card lies to the right
  std::array<std::int16_t, cardCount> hidari{};  // a card lies to the left
  bool operator==(const Flags&) const = default;
};

// The flags of a full board at the start of a game.
void setStartFlags(Flags& flags);

bool covered(const Flags& flags, int card);
bool blockedOnBothSides(const Flags& flags, int card);
bool takeable(const Flags& flags, int card);

// Frees the neighbours of the matched pair a (first) and b (second).
void releaseNeighbours(Flags& flags, int a, int b);

}  // namespace pamuroko
