#pragma once

#include "colour.h"
#include "topology.h"

namespace pamuroko {

// A rectangle in twips, from the top-left corner of a client area.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
};

// The game window as designed. Everything is in twips and 0xBBGGRR colours.
namespace layout {

inline constexpr Rect form1Client{1530, 1995, 8235, 6525};  // screen position, client size
inline constexpr Colour form1ForeColour = colours::grey;

inline constexpr Rect label1{105, 105, 1800, 330};
inline constexpr Rect lbltyuui{105, 630, 1800, 855};
inline constexpr Rect pictokei{105, 1680, 1800, 1800};
inline constexpr Rect lbltime{105, 3570, 1800, 435};
inline constexpr Rect lblmoto{1995, 105, 1800, 330};

inline constexpr int cardWidth = 1905;
inline constexpr int cardHeight = 750;
inline constexpr Colour cardDesignBackground = colours::white;
inline constexpr Colour shadowColour = 0x400040;
inline constexpr int rightShadowWidth = 120;
inline constexpr int rightShadowHeight = 960;
inline constexpr int bottomShadowHeight = 225;

// Rows of the design layout lie 735 apart, those laid out again 750 apart.
inline constexpr int designRowPitch = 735;
inline constexpr int reLaidRowPitch = 750;

constexpr int cardLeft(int card) { return 210 + 1890 * columnOf(card) - 105 * tierOf(card); }
constexpr int designCardTop(int card) { return 945 + designRowPitch * rowOf(card) - 210 * tierOf(card); }
constexpr int reLaidCardTop(int card) { return 945 + reLaidRowPitch * rowOf(card) - 210 * tierOf(card); }
// Laid out again, the cards' tops run from the top tier's first row down to
// the bottom row of tier 0.
inline constexpr int reLaidTopOfTier3 = 315;
static_assert(reLaidCardTop(57) == reLaidTopOfTier3);
static_assert(reLaidCardTop(21) == 5445);
constexpr int rightShadowLeft(int card) { return cardLeft(card) + 1890; }

}  // namespace layout
}  // namespace pamuroko
