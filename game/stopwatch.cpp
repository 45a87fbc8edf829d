/*
 * Splits a count of seconds into clock fields and writes them as fixed-width text.
 */
#include "stopwatch.h"

#include <algorithm>

namespace pamuroko {

namespace {

// Needs a value from 0 to 99, since a larger one gives a first character beyond '9'.
void appendTwoDigits(Text& text, int value) {
  text += static_cast<char16_t>(u'0' + value / 10);
  text += static_cast<char16_t>(u'0' + value % 10);
}

}  // namespace

Elapsed elapsedOf(std::int64_t elapsedSeconds) {
  // Without the clamp, a negative remainder would give characters below '0'.
  const std::int64_t e = std::max<std::int64_t>(elapsedSeconds, 0);
  // 90061 seconds are 25 hours, 1 minute and 1 second, read as 01:01:01.
  return Elapsed{.hours = static_cast<int>((e / 3600) % 24),
                 .minutes = static_cast<int>((e / 60) % 60),
                 .seconds = static_cast<int>(e % 60)};
}

Text elapsedText(const Elapsed& elapsed) {
  Text text;
  appendTwoDigits(text, elapsed.hours);
  text += u':';
  appendTwoDigits(text, elapsed.minutes);
  text += u':';
  appendTwoDigits(text, elapsed.seconds);
  return text;
}

Text elapsedText(std::int64_t elapsedSeconds) { return elapsedText(elapsedOf(elapsedSeconds)); }

}  // namespace pamuroko
