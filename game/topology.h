#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace pamuroko {

inline constexpr int cardCount = 64;

// The place of a card in an array or a bit set that holds one per card.
constexpr std::size_t cardSlot(int card) { return static_cast<std::size_t>(card); }

template <typename Item>
constexpr Item& ofCard(std::array<Item, cardCount>& items, int card) {
  return items[cardSlot(card)];
}
template <typename Item>
constexpr const Item& ofCard(const std::array<Item, cardCount>& items, int card) {
  return items[cardSlot(card)];
}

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

// The cards whose text colour is recomputed. Only cards 7 to 14 (tier 0) and
// 29 to 35 (tier 1, its middle column) can ever be blocked on both sides;
// cards 22 to 28 inside the range keep whatever colour they show.
namespace recoloured {
inline constexpr int first = 7;
inline constexpr int last = 35;
inline constexpr int firstOfTier1 = 29;
}  // namespace recoloured

// The flags of a full board at the start of a game.
void setStartFlags(Flags& flags);

bool covered(const Flags& flags, int card);
bool blockedOnBothSides(const Flags& flags, int card);
bool takeable(const Flags& flags, int card);

// Frees the neighbours of the matched pair a (first) and b (second).
void releaseNeighbours(Flags& flags, int a, int b);

}  // namespace pamuroko
