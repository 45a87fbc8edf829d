#pragma once

#include <string_view>

#include "text.h"

namespace pamuroko {

// A caption as it reads aloud. A line that begins with spaces carries on the
// sentence of the line before it, which was broken by hand, often inside a
// word ("り" / "     ょうがわ"), so the two are joined without the break
// and the padding. Every other line, and each paragraph after empty lines,
// begins a new line; spaces at the ends of lines are dropped. Breaks are a
// carriage return and line feed or a line feed alone.
Text spokenText(std::u16string_view caption);

}  // namespace pamuroko
