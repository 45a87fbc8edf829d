#pragma once

#include <cstdint>

namespace pamuroko {

// A 24-bit colour written 0xBBGGRR: blue in the high byte, red in the low one.
using Colour = std::uint32_t;

namespace colours {
inline constexpr Colour black = 0x000000;
inline constexpr Colour white = 0xFFFFFF;
inline constexpr Colour red = 0x0000FF;
inline constexpr Colour green = 0x00FF00;
inline constexpr Colour cyan = 0xFFFF00;
inline constexpr Colour magenta = 0xFF00FF;
inline constexpr Colour grey = 0xC0C0C0;  // text of a card blocked on both sides
}  // namespace colours

constexpr int redOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

}  // namespace pamuroko
