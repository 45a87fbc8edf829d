/*
 * Turns a caption laid out in lines into text for speech: each line loses its padding, and an
 * indented line is joined to the one before it.
 */
#include "spoken_text.h"

namespace pamuroko {

namespace {

bool isPadding(char16_t c) { return c == u' ' || c == u'\u3000'; }

}  // namespace

Text spokenText(std::u16string_view caption) {
  Text spoken;
  bool lineOpen = false;  // the last line read had text
  while (!caption.empty()) {
    const std::size_t end = caption.find(u'\n');
    std::u16string_view line = caption.substr(0, end);
    caption = end == std::u16string_view::npos ? std::u16string_view{} : caption.substr(end + 1);
    if (!line.empty() && line.back() == u'\r') line.remove_suffix(1);
    // Must be read before the trimming below, since leading padding is what marks a continuation.
    const bool carriesOn = !line.empty() && isPadding(line.front());
    while (!line.empty() && isPadding(line.front())) line.remove_prefix(1);
    while (!line.empty() && isPadding(line.back())) line.remove_suffix(1);
    if (line.empty()) {
      // After a blank line even an indented line starts a new one.
      lineOpen = false;
      continue;
    }
    if (!spoken.empty() && !(carriesOn && lineOpen)) spoken += u'\n';
    spoken += line;
    lineOpen = true;
  }
  return spoken;
}

}  // namespace pamuroko
