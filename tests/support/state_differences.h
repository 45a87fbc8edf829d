#pragma once

#include <string>

#include "form1_state.h"

namespace pamuroko::testing {

// The fields in which two states of the game window differ, one a line,
// "lbl5[3].top: 945, expected 1695"; empty when they are equal.
std::string differences(const Form1State& actual, const Form1State& expected);

// A caption as UTF-8, for messages.
std::string utf8(const Text& text);

}  // namespace pamuroko::testing
