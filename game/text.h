#pragma once

#include <string>

namespace pamuroko {

// Captions are UTF-16, the same code units the toolkit shows, so a card's
// text is exactly four units and its characters can be read one by one.
using Text = std::u16string;

}  // namespace pamuroko
