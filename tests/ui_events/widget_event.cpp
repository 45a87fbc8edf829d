/*
 * Turns the events of a run into the text of a failure report. One overload words a single event,
 * and the other calls it for each entry of a list and puts an index in front.
 */
#include "widget_event.h"

namespace pamuroko::ui::clicks {

namespace {
const char* nameOf(Window w) {
  switch (w) {
    case Window::menu:
      return "menu";
    case Window::game:
      return "game";
    case Window::instructions:
      return "instructions";
  }
  // Reached only with a value outside the three enumerators.
  return "?";
}
}  // namespace

std::string describe(const WidgetEvent& e) {
  switch (e.kind) {
    case WidgetEvent::Kind::click:
    case WidgetEvent::Kind::doubleClick:
      return std::string(e.kind == WidgetEvent::Kind::click ? "click" : "double click") + " button " +
             std::to_string(e.button) + " on the " + nameOf(e.window) + " window at (" + std::to_string(e.at.x()) +
             ", " + std::to_string(e.at.y()) + ")";
    case WidgetEvent::Kind::menuItem:
      return "menu item " + std::to_string(e.item);
    case WidgetEvent::Kind::close:
      return std::string("close box of the ") + nameOf(e.window) + " window";
    case WidgetEvent::Kind::tick:
      return "Timer" + std::to_string(e.item) + " timeout";
    case WidgetEvent::Kind::clock:
      return "clock " + std::to_string(e.seconds) + " s";
    case WidgetEvent::Kind::key:
      return std::string(e.button == 1 ? "Shift+" : "") + "key 0x" + std::to_string(e.item);
  }
  return "?";
}

std::string describe(const std::vector<WidgetEvent>& events) {
  std::string text;
  // Counting starts at 0 within the list given, so in a shortened list an index is no longer the
  // event's place in the run it came from.
  for (std::size_t i = 0; i < events.size(); ++i) text += "  " + std::to_string(i) + ": " + describe(events[i]) + "\n";
  return text;
}

}  // namespace pamuroko::ui::clicks
