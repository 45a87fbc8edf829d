#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "colour.h"
#include "text.h"
#include "topology.h"

namespace pamuroko {

// The 64 problem texts in table order: position p (1 to 64) is at [p - 1].
using ProblemList = std::array<Text, cardCount>;

// The fixed list: divisor d and quotient q give (d x q) / d at position
// 8 (d - 2) + (q - 2) + 1, written with full-width digits.
const ProblemList& problemTable();

// A division problem as a card shows it.
struct Problem {
  int dividend = 0;
  int divisor = 0;
  bool operator==(const Problem&) const = default;
};

// The problem a card's text shows: two places of full-width digits (an
// ideographic space for the tens below ten), the division sign, which is not
// read, and one digit. Nothing for any other text (a card is empty before the
// first deal).
std::optional<Problem> problemOf(const Text& caption);

// The answer of a card, read back from the text it displays. A text that is
// not a problem reads as 0.
std::int16_t answerOf(const Text& caption);

// Position 1 to 64 that one uniform draw in [0, 1) picks for the deal.
int dealPosition(double draw);

struct TierColours {
  Colour background;
  Colour text;
};
TierColours tierColours(int tier);

}  // namespace pamuroko
