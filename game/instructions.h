#pragma once

#include <array>
#include <string_view>

#include "text.h"

namespace pamuroko {

// The twenty lines of the instructions window, empty rows included.
const std::array<std::u16string_view, 20>& instructionLines();

}  // namespace pamuroko
