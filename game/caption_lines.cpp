#include "caption_lines.h"

#include <string_view>

#include "face_metrics.h"

namespace pamuroko {

namespace {

constexpr std::u16string_view lineBreak = u"\r\n";
constexpr std::u16string_view closing = u"、。，．」』）〕］｝〉》】・：；？！ー｡､｣ｰ,.)]}:;?!";
constexpr std::u16string_view opening = u"「『（〔［｛〈《【｢([{";

bool isSpace(char16_t c) { return c == u' ' || c == u'　'; }
bool mayStartLine(char16_t c) { return closing.find(c) == std::u16string_view::npos; }
bool mayEndLine(char16_t c) { return opening.find(c) == std::u16string_view::npos; }

// Where a paragraph too wide for the width breaks, from `from`: the first
// character that would pass it, moved back over what may not be parted.
std::size_t breakAt(std::u16string_view paragraph, std::size_t from, const FontSpec& font, int width) {
  double taken = 0;
  std::size_t at = from;
  for (; at < paragraph.size(); ++at) {
    const char16_t c = paragraph[at];
    taken += unitsToTwips(font, face_metrics::advance(font.face, c));
    if (taken > width && !isSpace(c)) break;
  }
  if (at == paragraph.size()) return at;
  // A character wider than the box still takes a line of its own.
  if (at == from) return from + 1;
  std::size_t back = at;
  while (back > from + 1 && (!mayStartLine(paragraph[back]) || !mayEndLine(paragraph[back - 1]))) --back;
  // A run that cannot be parted at all is broken where it passes the width.
  return back > from ? back : at;
}

void wrap(std::u16string_view paragraph, const FontSpec& font, int width, std::vector<Text>& lines) {
  std::size_t from = 0;
  do {
    const std::size_t to = breakAt(paragraph, from, font, width);
    lines.emplace_back(paragraph.substr(from, to - from));
    from = to;
  } while (from < paragraph.size());
}

}  // namespace

double lineWidth(const Text& line, const FontSpec& font) {
  std::size_t end = line.size();
  while (end > 0 && isSpace(line[end - 1])) --end;
  int units = 0;
  for (std::size_t i = 0; i < end; ++i) units += face_metrics::advance(font.face, line[i]);
  return unitsToTwips(font, units);
}

std::vector<Text> captionLines(const Text& caption, const FontSpec& font, bool wraps, int width) {
  std::vector<Text> lines;
  std::u16string_view rest = caption;
  while (!rest.empty()) {
    const std::size_t end = rest.find(lineBreak);
    const std::u16string_view paragraph = rest.substr(0, end);
    if (wraps && !paragraph.empty())
      wrap(paragraph, font, width, lines);
    else
      lines.emplace_back(paragraph);
    rest = end == std::u16string_view::npos ? std::u16string_view{} : rest.substr(end + lineBreak.size());
  }
  return lines;
}

}  // namespace pamuroko
