/*
 * Turns the changed parts of a scene into one flat run of 32-bit words. Each field-list macro is
 * handed PAMUROKO_PUT, which makes a put call of each field, and overload resolution on the
 * field's type picks its encoding. Windows come first, each followed by its changed elements, then
 * the scene-wide records.
 */
#include "records.h"

#include <cmath>
#include <type_traits>

#include "interface.h"

namespace pamuroko::web {

namespace {

using Words = std::vector<std::int32_t>;

void put(Words& out, int value) { out.push_back(value); }
void put(Words& out, bool value) { out.push_back(value ? 1 : 0); }
void put(Words& out, Colour value) { out.push_back(static_cast<std::int32_t>(value)); }
void put(Words& out, std::size_t value) { out.push_back(static_cast<std::int32_t>(value)); }
// Hundredths of a point, rounded because a product can land just under the whole number: 0.29 *
// 100 would truncate to 28.
void put(Words& out, double points) { out.push_back(static_cast<std::int32_t>(std::lround(points * 100))); }
// A character outside the BMP counts as two units; an empty text is the single word 0.
void put(Words& out, const Text& text) {
  out.push_back(static_cast<std::int32_t>(text.size()));
  for (char16_t unit : text) out.push_back(unit);
}
void put(Words& out, const std::vector<Text>& lines) {
  put(out, lines.size());
  for (const Text& line : lines) put(out, line);
}
template <typename Enum>
requires std::is_enum_v<Enum>
void put(Words& out, Enum value) { out.push_back(static_cast<std::int32_t>(value)); }

void tag(Words& out, Record record) { put(out, record); }

// Only the value is used, so changing a field's type can silently change its words.
#define PAMUROKO_PUT(name, kind, value) put(out, value);

}  // namespace

void writeRecords(Words& out, const Scene& scene, const SceneChanges& changes, const PixelCanvas::Area& painted) {
  out.clear();
  for (std::size_t w = 0; w < windowCount; ++w) {
    const auto window = static_cast<WindowId>(w);
    const WindowScene& s = scene.windows[w];
    if (changes.windows[w]) {
      tag(out, Record::window);
      PAMUROKO_WINDOW_FIELDS(PAMUROKO_PUT, window, s)
    }
    // An element can change without its window, so its record carries both window and index.
    for (std::size_t i : changes.elements[w]) {
      const Element& e = s.elements[i];
      tag(out, Record::element);
      PAMUROKO_ELEMENT_FIELDS(PAMUROKO_PUT, window, i, e)
    }
  }
  if (changes.warning) {
    tag(out, Record::warning);
    PAMUROKO_WARNING_FIELDS(PAMUROKO_PUT, scene.warning)
  }
  if (changes.speech) {
    tag(out, Record::speech);
    PAMUROKO_SPEECH_FIELDS(PAMUROKO_PUT, scene.speech)
  }
  if (changes.focus) {
    tag(out, Record::focus);
    PAMUROKO_FOCUS_FIELDS(PAMUROKO_PUT, scene.focus)
  }
  if (changes.timers) {
    tag(out, Record::timers);
    PAMUROKO_TIMER_FIELDS(PAMUROKO_PUT, scene.timers)
  }
  if (changes.ended) {
    tag(out, Record::ended);
    PAMUROKO_ENDED_FIELDS(PAMUROKO_PUT, scene.ended)
  }
  if (!painted.empty()) {
    tag(out, Record::clockPainted);
    PAMUROKO_PAINTED_FIELDS(PAMUROKO_PUT, painted)
  }
  // Written even when nothing changed, so the block is never empty.
  tag(out, Record::end);
}

}  // namespace pamuroko::web
