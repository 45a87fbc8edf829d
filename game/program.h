#pragma once

#include <cstddef>

#include "app.h"
#include "pixel_canvas.h"
#include "scene.h"

namespace pamuroko {

// The keys the program acts on, whatever a toolkit calls them. A front end
// maps its own key events to these and sends them to the window that has
// the keyboard; a key means nothing on a window that does not use it.
enum class Key {
  // The game window's focus moves.
  tab,
  backTab,
  left,
  right,
  up,
  down,
  home,
  end,
  // The game window's actions: Space or Enter presses what holds the focus,
  // the menu key or Shift+F10 presses it with the right button, Escape is
  // "とりけし", T says the time. On the instructions window press and
  // cancel are "わかりました".
  press,
  pressRight,
  cancel,
  time,
};
inline constexpr std::size_t keyCount = 12;

enum class Timer { timer1, timer2, timer3 };
inline constexpr std::size_t timerCount = 3;

// What one input changed: the scene's values that differ from the scene the
// program last returned, and the clock's pixels drawn over. The scene
// itself, whole, is Program::scene().
struct Frame {
  SceneChanges scene;
  PixelCanvas::Area clock;  // device pixels of the clock image; empty when none changed
  bool any() const { return scene.any() || !clock.empty(); }
};

// The whole program behind a front end: the three windows' state, the
// keyboard focus, the clock's pixels and the scene as last returned. It takes
// one input at a time, runs its handler, the focus rules and every step
// after it once, and returns what changed. A front end only maps its
// toolkit's input to these calls and draws and says what they return.
class Program {
 public:
  Program(LocalClock& clock, RandomSource& random, PixelCanvas::Word word = PixelCanvas::Word::abgr);

  const Scene& scene() const { return scene_; }
  const App& app() const { return app_; }
  // The clock box's image; blank until the first clockShown.
  const PixelCanvas& clockImage() const { return canvas_; }

  // A mouse button, a finger or a pen pressed on an element of a window, by
  // its place in the window's list of elements, with the button as the
  // card's mouse-down reports it (buttons.h). A card is pressed; a label
  // button takes the focus. The keyboard ring goes. A place past the end of
  // the list is the window's own background.
  Frame press(WindowId window, std::size_t element, int button);
  // A click, the button released where it was pressed, on a label button,
  // a menu item or "わかりました".
  Frame click(WindowId window, std::size_t element);
  // The toolkit moved its focus onto an element by itself (a screen reader
  // did): the program's focus follows where it can hold.
  Frame focusTaken(WindowId window, std::size_t element);
  // A key pressed on the window that has the keyboard. A key held down sends
  // its repeats too: the focus moves again, an action does not.
  Frame key(WindowId window, Key key, bool repeat = false);
  Frame tick(Timer timer);
  // The window's close box.
  Frame close(WindowId window);
  // The clock box shown at a new size or pixel ratio: a blank image of that
  // many device pixels, drawn at that many device pixels a twip, with a
  // fresh face. A window shown again calls it with the size it has.
  Frame clockShown(int width, int height, double pixelsPerTwip);

  // The game window's controls and variables made `state` behind the
  // handlers' back, as a test or a benchmark starts from; the scene is
  // worked out afresh, the clock box has drawn nothing yet.
  void replaceGameState(const Form1State& state);

 private:
  bool shown(WindowId window) const;
  Frame gameKey(Key key, bool repeat);
  Frame after(const Changes& changes);

  LocalClock* clock_;
  RandomSource* random_;
  PixelCanvas canvas_;
  double clockPixelsPerTwip_ = 0;
  App app_;
  Focus focus_;
  bool form1Shown_ = false;
  // The scene brought up to date by each input, and the scene as returned:
  // what differs between the two is the frame.
  Scene current_;
  Scene scene_;
};

}  // namespace pamuroko
