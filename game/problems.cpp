#include "problems.h"

#include <algorithm>

#include "rounding.h"

namespace pamuroko {

namespace {

constexpr char16_t ideographicSpace = u'\u3000';
constexpr char16_t fullWidthZero = u'\uFF10';
constexpr char16_t divisionSign = u'\u00F7';

char16_t fullWidthDigit(int digit) { return static_cast<char16_t>(fullWidthZero + digit); }

Text problemText(int dividend, int divisor) {
  Text text;
  text += dividend < 10 ? ideographicSpace : fullWidthDigit(dividend / 10);
  text += fullWidthDigit(dividend % 10);
  text += divisionSign;
  text += fullWidthDigit(divisor);
  return text;
}

ProblemList buildTable() {
  ProblemList list;
  for (int d = 2; d <= 9; ++d)
    for (int q = 2; q <= 9; ++q) ofCard(list, 8 * (d - 2) + (q - 2)) = problemText(d * q, d);
  return list;
}

// Reads full-width digits as a decimal number, skipping ideographic spaces.
// Returns -1 for any other character.
int readNumber(const char16_t* first, const char16_t* last) {
  int value = 0;
  for (const char16_t* c = first; c != last; ++c) {
    if (*c == ideographicSpace) continue;
    if (*c < fullWidthZero || *c > fullWidthDigit(9)) return -1;
    value = value * 10 + (*c - fullWidthZero);
  }
  return value;
}

}  // namespace

const ProblemList& problemTable() {
  static const ProblemList table = buildTable();
  return table;
}

std::optional<Problem> problemOf(const Text& caption) {
  if (caption.size() != 4) return std::nullopt;
  const int dividend = readNumber(caption.data(), caption.data() + 2);
  const int divisor = readNumber(caption.data() + 3, caption.data() + 4);
  if (dividend < 0 || divisor <= 0) return std::nullopt;
  return Problem{.dividend = dividend, .divisor = divisor};
}

std::int16_t answerOf(const Text& caption) {
  const std::optional<Problem> problem = problemOf(caption);
  if (!problem) return 0;
  return roundedInteger(static_cast<double>(problem->dividend) / static_cast<double>(problem->divisor));
}

int dealPosition(double draw) {
  // r x 64 is exact, so its integer part is k - 1 for every draw in
  // [(k - 1) / 64, k / 64). Adding the 1 before taking the integer part would
  // round the draws just below k / 64 up to k + 1, and just below 1 to 65.
  return static_cast<int>(draw * 64.0) + 1;
}

TierColours tierColours(int tier) {
  switch (std::clamp(tier, 0, 3)) {
    case 0:
      return {.background = 0x000080, .text = 0x00C0C0};  // dark red, dark yellow
    case 1:
      return {.background = 0x808000, .text = 0xFFFF00};  // teal, cyan
    case 2:
      return {.background = 0x008080, .text = 0x00FF00};  // olive, green
    default:
      return {.background = 0x800080, .text = 0xFF00FF};  // purple, magenta
  }
}

}  // namespace pamuroko
