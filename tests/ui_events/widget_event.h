#pragma once

#include <QPoint>
#include <cstdint>
#include <string>
#include <vector>

namespace pamuroko::ui::clicks {

enum class Window { menu, game, instructions };

// What a child can do to the real windows, and what time does to them.
struct WidgetEvent {
  enum class Kind {
    click,        // press and release of a button at a point of a window
    doubleClick,  // two quick clicks there, the second one reported as a double click
    menuItem,     // a click on an item of the menu bar: 0 あそびかた, 1 ゲーム, 2 おわり
    close,        // the window's close box
    tick,         // timeout of an active timer 1, 2 or 3
    clock,        // the local clock moves by seconds
    key,          // a key typed into the game window: item is the Qt key, button 1 with Shift
  };
  Kind kind = Kind::clock;
  Window window = Window::menu;
  QPoint at;
  int button = 1;  // 1 left, 2 right, 4 middle, 8 back
  int item = 0;
  std::int64_t seconds = 0;
  bool operator==(const WidgetEvent&) const = default;
};

inline WidgetEvent closeBox(Window window) { return WidgetEvent{WidgetEvent::Kind::close, window, {}, 1, 0, 0}; }
inline WidgetEvent menuItem(int item) { return WidgetEvent{WidgetEvent::Kind::menuItem, Window::menu, {}, 1, item, 0}; }
inline WidgetEvent timeout(int timer) { return WidgetEvent{WidgetEvent::Kind::tick, Window::game, {}, 1, timer, 0}; }
inline WidgetEvent typed(int key, bool shift = false) {
  return WidgetEvent{WidgetEvent::Kind::key, Window::game, {}, shift ? 1 : 0, key, 0};
}
inline WidgetEvent clockMove(std::int64_t seconds) {
  return WidgetEvent{WidgetEvent::Kind::clock, Window::menu, {}, 1, 0, seconds};
}

std::string describe(const WidgetEvent& event);
std::string describe(const std::vector<WidgetEvent>& events);

}  // namespace pamuroko::ui::clicks
