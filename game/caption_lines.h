#pragma once

#include <vector>

#include "layout.h"
#include "text.h"

namespace pamuroko {

// A caption's lines as every front end draws them, worked out once at the
// layout's size from the faces' own advances: "\r\n" ends a line (a last
// one ends the caption, no empty line after it), and a caption that wraps
// breaks before the character that would pass the width. A closing mark
// (。、」 and the like) never starts a line, nor an opening one ends it:
// the character before goes down with it. Spaces at a line's end take no room.
std::vector<Text> captionLines(const Text& caption, const FontSpec& font, bool wraps, int width);

// The width a line takes, in twips at the layout's size, spaces at its end left out.
double lineWidth(const Text& line, const FontSpec& font);

}  // namespace pamuroko
