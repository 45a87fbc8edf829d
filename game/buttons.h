#pragma once

namespace pamuroko {

// Mouse buttons as the card's mouse-down event reports them.
namespace buttons {
inline constexpr int left = 1;
inline constexpr int right = 2;
inline constexpr int middle = 4;  // reported, handled by nothing
}  // namespace buttons

}  // namespace pamuroko
