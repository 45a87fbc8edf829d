#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "app.h"
#include "card_status.h"
#include "colour.h"
#include "keyboard_focus.h"
#include "layout.h"
#include "speech.h"
#include "text.h"

namespace pamuroko {

// What the player sees and hears, worked out once from the program's state:
// every window with every element on it, bottom to top, as plain values.
// A front end draws the elements, fills its accessible objects from them and
// forwards events; it works nothing out itself.

enum class ElementKind { card, shadow, label, button, clockBox, menuItem };

// What assistive technology is told an element is.
enum class Role {
  none,      // only drawn
  button,    // a card, "とりけし", "もとにもどす", "わかりました"
  text,      // the instructions
  clock,     // the stopwatch: its name, and the time as its value, read when asked
  menuItem,  // an item of the menu bar
};

enum class Alignment { left, centre };

struct Accessible {
  Role role = Role::none;
  Text name;
  Text description;        // a card: whether it can be taken
  Text value;              // the clock: the elapsed time
  bool inTree = false;     // reported to assistive technology at all
  bool focusable = false;  // can take the keyboard focus
  bool operator==(const Accessible&) const = default;
};

// What an element puts on the screen: every value its pixels hang on.
struct Appearance {
  ElementKind kind = ElementKind::label;
  int card = -1;  // the card a card or a shadow belongs to
  Rect box;       // twips from the top-left corner of the window's client area
  Colour fill = colours::white;
  bool filled = true;  // else the window's background shows through
  Colour textColour = colours::black;
  bool bordered = false;  // a single-line border inside the box
  Alignment alignment = Alignment::centre;
  bool wraps = false;  // the caption breaks at the box's right edge
  Text caption;        // "\r\n" breaks a line
  FontSpec font;
  int linePitch = 0;  // twips from one line's top to the next; 0: the font's own
  bool drawn = true;
  bool operator==(const Appearance&) const = default;
};

struct Element : Appearance {
  Accessible accessible;
  bool operator==(const Element&) const = default;
};

// Whether a press where the element is drawn reaches it; else it reaches
// what lies below, as through a shadow or the clock box.
inline bool takesPresses(const Element& element) {
  return element.drawn && (element.kind == ElementKind::card || element.kind == ElementKind::label ||
                           element.kind == ElementKind::button);
}

// Whether two elements look alike, whatever assistive technology is told:
// the clock's spoken time changes every second, its pixels seldom all.
inline bool looksAlike(const Element& a, const Element& b) {
  return static_cast<const Appearance&>(a) == static_cast<const Appearance&>(b);
}

enum class WindowId { main, form1, form2 };
inline constexpr std::size_t windowCount = 3;
constexpr std::size_t windowSlot(WindowId window) { return static_cast<std::size_t>(window); }

struct WindowScene {
  Text caption;
  Rect frame;  // the position on the screen and the client area's size
  Colour background = layout::defaultBackground;
  int menuBarHeight = 0;  // twips above the client area; 0 for none
  bool shown = false;
  std::vector<Element> elements;  // in stacking order, the first at the bottom
  bool operator==(const WindowScene&) const = default;
};

// Where each element stands in its window's list.
namespace elements {
// The game window: card 0 under its right shadow under its bottom shadow,
// the three label buttons and the warning, then every other card over its
// right shadow over its bottom shadow, then the time and the clock.
constexpr std::size_t card(int card) { return card == 0 ? 0 : 6 + 3 * static_cast<std::size_t>(card - 1) + 2; }
constexpr std::size_t rightShadow(int card) { return card == 0 ? 1 : 6 + 3 * static_cast<std::size_t>(card - 1) + 1; }
constexpr std::size_t bottomShadow(int card) { return card == 0 ? 2 : 6 + 3 * static_cast<std::size_t>(card - 1); }
inline constexpr std::size_t label1 = 3;  // "とりけし"
inline constexpr std::size_t lbltyuui = 4;
inline constexpr std::size_t lblmoto = 5;  // "もとにもどす"
inline constexpr std::size_t lbltime = 6 + 3 * (cardCount - 1);
inline constexpr std::size_t pictokei = lbltime + 1;
inline constexpr std::size_t form1Count = pictokei + 1;
// The menu window's menu bar.
inline constexpr std::size_t mnuasobikata = 0;
inline constexpr std::size_t mnugame = 1;
inline constexpr std::size_t mnuend = 2;
inline constexpr std::size_t mainCount = 3;
// The instructions window.
inline constexpr std::size_t lbl1 = 0;
inline constexpr std::size_t command1 = 1;
inline constexpr std::size_t form2Count = 2;
}  // namespace elements

// The warning as assistive technology hears it: once, from the blink's first
// showing to the blink's end, not each time it blinks. A front end speaks
// `text` when `spoken` turns true.
struct Announcement {
  bool spoken = false;
  Text text;
  bool operator==(const Announcement&) const = default;
};

// The keyboard focus on the game window and where each key sends it.
struct FocusScene {
  Focus focus;
  // The focused element of the game window and whether the ring shows on it.
  bool ringShown = false;
  std::size_t element = 0;  // valid when focus.target is not the window
  Rect ring;                // the focused element's box
  int ringBand = 45;        // twips of the ring's white band
  // The ring is drawn right after this element: over the focused card and
  // its own shadows, under everything stacked above them.
  std::size_t ringAfter = 0;
  // Where each key sends the focus, by FocusKey.
  std::array<FocusTarget, focusKeyCount> next{};
  bool operator==(const FocusScene&) const = default;
};

struct TimerScene {
  int intervalMs = 0;
  bool enabled = false;
  bool operator==(const TimerScene&) const = default;
};

struct Scene {
  std::array<WindowScene, windowCount> windows;
  Announcement warning;
  // Said once each time its count grows: a front end hands the text to the
  // screen reader, after what the reader says of a focus moved by the same event.
  Utterance speech;
  FocusScene focus;
  std::array<TimerScene, 3> timers;  // Timer1, Timer2, Timer3
  bool ended = false;                // the program is over

  WindowScene& window(WindowId id) { return windows[windowSlot(id)]; }
  const WindowScene& window(WindowId id) const { return windows[windowSlot(id)]; }
  bool operator==(const Scene&) const = default;
};

// The element of the game window that holds the focus; none when the window
// itself does.
std::optional<std::size_t> focusedElement(FocusTarget target);
// What holds the focus once an element of the game window takes it: a card
// on the board, "とりけし" or "もとにもどす"; none for an element that cannot.
std::optional<FocusTarget> focusHolderOf(const WindowScene& form1, std::size_t element);

// The scene of the program as it is, with the keyboard focus as given.
Scene buildScene(const App& app, const Focus& focus);

// The parts of a scene that updateScene worked out again; the others are
// as they were.
struct ScenePart {
  bool board = false;    // the cards, their shadows and the focus
  bool warning = false;  // the warning label and its announcement
  bool time = false;     // the time label and the clock box
  bool timers = false;
  bool windows = false;       // which windows show, and the end
  bool instructions = false;  // the instructions text
  bool speech = false;
  bool operator==(const ScenePart&) const = default;
};

// Brings a scene built for the state before a handler up to date, working
// out again only what the handler's changes, or a new focus, can have
// touched; which parts those were. The result equals buildScene(app, focus).
ScenePart updateScene(Scene& scene, const App& app, const Focus& focus, const Changes& changes);

// Which values differ between two scenes.
struct SceneChanges {
  std::array<std::vector<std::size_t>, windowCount> elements;  // indices, ascending
  std::array<bool, windowCount> windows{};                     // caption, frame, background or shown
  bool warning = false;
  bool speech = false;
  bool focus = false;
  bool timers = false;
  bool ended = false;
  bool any() const;
  bool operator==(const SceneChanges&) const = default;
};

SceneChanges compareScenes(const Scene& before, const Scene& after);
// The same, looking only at the parts given: those updateScene worked out
// again after `before`.
SceneChanges compareScenes(const Scene& before, const Scene& after, const ScenePart& parts);

// Makes `shown` hold `scene`, given which values differ between the two.
void adoptChanges(Scene& shown, const Scene& scene, const SceneChanges& changes);

// The warning's announcement in the game window's state.
Announcement warningAnnouncement(const Form1State& state);

// What assistive technology says for a card: its problem in plain digits
// ("１２÷３" as "12 わる 3") and whether it can be taken.
Text spokenProblem(const Text& caption);
Text spokenStatus(CardStatus status);

}  // namespace pamuroko
