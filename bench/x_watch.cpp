/*
 * Finds windows and colours on the screen by asking the X server, and sends pointer input back
 * through XTest. The constructor subscribes to windows being mapped, and waitForMap then picks one
 * out by its title. Its window can be handed to menuItems, which reads the captions' places from
 * the pixels and gives screen points fit for movePointer, with clickLeft to follow. All calls
 * share one connection, whose event queue is emptied only by waitForMap.
 */
#include "x_watch.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <thread>

namespace pamuroko::bench {

namespace {

// A window that goes away while it is looked at is no reason to stop.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// XDestroyImage is a macro, so it needs a function object around it to serve as a deleter.
struct ImageDeleter {
  void operator()(XImage* image) const { XDestroyImage(image); }
};
using Image = std::unique_ptr<XImage, ImageDeleter>;

// Empty if the server refuses, for instance because the window is no longer viewable; callers test
// for that.
Image grab(Display* display, Window window, int x, int y, unsigned width, unsigned height) {
  return Image(XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap));
}

// The weights add up to 10, so white gives 2550 and the limit lies at about 39% of it: grey 99
// gives 990 and is dark, grey 100 gives 1000 and is not.
bool dark(unsigned long pixel) {
  const unsigned long r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
  return r * 3 + g * 6 + b < 1000;
}

bool mostlyLight(XImage* image, int width, int height) {
  int darkCount = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) darkCount += dark(XGetPixel(image, x, y)) ? 1 : 0;
  return darkCount * 10 < width * height;
}

// Never negative, since poll would take that as waiting without end. The last fraction of a
// millisecond counts as 0, the deadline reached.
int millisecondsUntil(Deadline deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

}  // namespace

XWatch::XWatch() : display_(XOpenDisplay(nullptr)) {
  if (display_ == nullptr) throw std::runtime_error("cannot open the X display");
  // Xlib's default handler ends the process on an error. The handler is set for the whole process,
  // not just this connection.
  XSetErrorHandler(ignoreErrors);
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display_, &event, &error, &major, &minor))
    throw std::runtime_error("the X server has no XTest");
  XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
  // Waits until the server has taken the request in, so a window mapped after the constructor
  // returns is not missed.
  XSync(display_, False);
}

XWatch::~XWatch() { XCloseDisplay(display_); }

std::string XWatch::titleOf(Window window) {
  for (const char* name : {"_NET_WM_NAME", "WM_NAME"}) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The length is counted in units of four bytes, so up to 4096 bytes of a title are read.
    if (XGetWindowProperty(display_, window, XInternAtom(display_, name, False), 0, 1024, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) == Success &&
        data != nullptr) {
      std::string title(reinterpret_cast<const char*>(data), count);
      XFree(data);
      if (!title.empty()) return title;
    }
  }
  return {};
}

std::optional<Window> XWatch::waitForMap(const std::string& title, Deadline deadline) {
  pollfd connection{ConnectionNumber(display_), POLLIN, 0};
  for (;;) {
    // Xlib may already have read events off the socket, where poll would not see them, so its
    // queue is emptied before each wait. This also finds a map already queued when the deadline
    // has passed.
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type == MapNotify && titleOf(event.xmap.window) == title) return event.xmap.window;
    }
    const int left = millisecondsUntil(deadline);
    if (left == 0) return std::nullopt;
    poll(&connection, 1, left);
  }
}

// Looks at least once, whatever the deadline, and gives up early if the window is gone. count must
// be at least 1.
std::optional<std::vector<XPoint>> XWatch::menuItems(Window window, int count, Deadline deadline) {
  do {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display_, window, &attributes) == 0) return std::nullopt;
    const int width = attributes.width;
    const int height = std::min(attributes.height, 60);
    const Image image = grab(display_, window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height));
    // Until the window is painted it shows black, no captions on a light bar.
    if (image && mostlyLight(image.get(), width, height)) {
      // The first band of rows with dark pixels is the line of captions.
      int top = -1, bottom = -1;
      // One blank row inside the band is bridged, two end it: with bottom at 10, ink in row 12
      // extends the band, but if rows 11 and 12 are blank the loop stops at 13.
      for (int y = 0; y < height && (bottom < 0 || y - bottom <= 2); ++y) {
        bool any = false;
        for (int x = 0; x < width && !any; ++x) any = dark(XGetPixel(image.get(), x, y));
        if (any) {
          if (top < 0) top = y;
          bottom = y;
        }
      }
      std::vector<int> inked;
      for (int x = 0; top >= 0 && x < width; ++x)
        for (int y = top; y <= bottom; ++y)
          if (dark(XGetPixel(image.get(), x, y))) {
            inked.push_back(x);
            break;
          }
      // Fewer columns mean the captions are not all drawn yet, so it looks again. It also ensures
      // that there are count - 1 gaps to pick.
      if (static_cast<int>(inked.size()) >= count) {
        // The count - 1 widest gaps between inked columns part the items.
        std::vector<std::size_t> gaps;
        // A gap is named by the index of the inked column to its right. With columns 5 6 7 20 21
        // 22 40 41 and a count of 3, the widest gaps are at indices 6 and 3, the starts become 0 3
        // 6 8, and the centres 6, 21 and 40.
        for (std::size_t i = 1; i < inked.size(); ++i) gaps.push_back(i);
        std::partial_sort(gaps.begin(), gaps.begin() + (count - 1), gaps.end(), [&](std::size_t a, std::size_t b) {
          return inked[a] - inked[a - 1] > inked[b] - inked[b - 1];
        });
        std::vector<std::size_t> starts{0};
        starts.insert(starts.end(), gaps.begin(), gaps.begin() + (count - 1));
        // The gaps came in order of width; sorting puts the items back from left to right.
        std::sort(starts.begin(), starts.end());
        starts.push_back(inked.size());
        std::vector<XPoint> centres;
        for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
          const int x = (inked[starts[i]] + inked[starts[i + 1] - 1]) / 2;
          int rootX = 0, rootY = 0;
          Window child = None;
          XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, (top + bottom) / 2, &rootX, &rootY,
                                &child);
          centres.push_back(XPoint{static_cast<short>(rootX), static_cast<short>(rootY)});
        }
        return centres;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  } while (millisecondsUntil(deadline) > 0);
  return std::nullopt;
}

void XWatch::movePointer(XPoint to) {
  // Screen -1 stands for the one the pointer is on.
  XTestFakeMotionEvent(display_, -1, to.x, to.y, CurrentTime);
  XFlush(display_);
}

void XWatch::clickLeft() {
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  // No reply is awaited here, so without the flush the click could stay in Xlib's buffer.
  XFlush(display_);
}

// A column beyond the right edge, a lost window and a failed grab all count as not showing the
// colour.
bool XWatch::columnShows(Window window, int x, unsigned long rgb) {
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display_, window, &attributes) == 0 || x >= attributes.width) return false;
  const Image image = grab(display_, window, x, 0, 1, static_cast<unsigned>(attributes.height));
  if (!image) return false;
  // The mask drops the bits above the 24 of the colour, which may be set in a 32-bit pixel.
  for (int y = 0; y < attributes.height; ++y)
    if ((XGetPixel(image.get(), 0, y) & 0xFFFFFF) == rgb) return true;
  return false;
}

}  // namespace pamuroko::bench
