#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace pamuroko::bench {

using Deadline = std::chrono::steady_clock::time_point;

// Watches the X server for what a user would see: a window mapped, a colour
// painted; and clicks as a user would, through the XTest extension.
class XWatch {
 public:
  XWatch();  // watches top-level windows from now on
  ~XWatch();
  XWatch(const XWatch&) = delete;
  XWatch& operator=(const XWatch&) = delete;

  // The top-level window with this title that is mapped next; none by the
  // deadline gives nullopt.
  std::optional<Window> waitForMap(const std::string& title, Deadline deadline);

  // The centres, in screen coordinates, of the items of the menu bar at the
  // top of the window, told apart by the widest gaps between their text,
  // once the bar has been painted.
  std::optional<std::vector<XPoint>> menuItems(Window window, int count, Deadline deadline);

  void movePointer(XPoint to);
  void clickLeft();

  // Whether some pixel of the window's column x shows the colour 0xRRGGBB.
  bool columnShows(Window window, int x, unsigned long rgb);

 private:
  std::string titleOf(Window window);
  Display* display_;
};

}  // namespace pamuroko::bench
