#pragma once

// Every list the page and the core share, written once. The binding writes
// its records by these lists, and web/interface_gen.cpp prints the page's
// side of them (web/interface.js at build time), so the two cannot differ.

#include <cstddef>
#include <tuple>

#include "buttons.h"
#include "program.h"
#include "scene.h"

namespace pamuroko::web {

// The scene's enumerations, by name in the order of their values.
#define PAMUROKO_ELEMENT_KINDS(X) X(card) X(shadow) X(label) X(button) X(clockBox) X(menuItem)
#define PAMUROKO_ROLES(X) X(none) X(button) X(text) X(clock) X(menuItem)
#define PAMUROKO_ALIGNMENTS(X) X(left) X(centre)
#define PAMUROKO_FACES(X) X(gothic) X(mincho)
#define PAMUROKO_FOCUS_HOLDERS(X) X(window) X(card) X(label1) X(lblmoto)
#define PAMUROKO_KEYS(X) \
  X(tab) X(backTab) X(left) X(right) X(up) X(down) X(home) X(end) X(press) X(pressRight) X(cancel) X(time)
#define PAMUROKO_TIMERS(X) X(timer1) X(timer2) X(timer3)
#define PAMUROKO_WINDOW_IDS(X) X(main) X(form1) X(form2)
#define PAMUROKO_CARD_STATUSES(X) X(takeable) X(chosen) X(flying) X(gone) X(covered) X(blockedOnBothSides)
#define PAMUROKO_ENUMS(E)                \
  E(ElementKind, PAMUROKO_ELEMENT_KINDS) \
  E(Role, PAMUROKO_ROLES)                \
  E(Alignment, PAMUROKO_ALIGNMENTS)      \
  E(Face, PAMUROKO_FACES)                \
  E(FocusHolder, PAMUROKO_FOCUS_HOLDERS) \
  E(Key, PAMUROKO_KEYS)                  \
  E(Timer, PAMUROKO_TIMERS)              \
  E(WindowId, PAMUROKO_WINDOW_IDS)       \
  E(CardStatus, PAMUROKO_CARD_STATUSES)

#define PAMUROKO_NAME(name) name,
// What a block of records after an input holds, each record its tag first.
#define PAMUROKO_RECORDS(X) \
  X(end)                    \
  X(element)                \
  X(window)                 \
  X(warning)                \
  X(speech)                 \
  X(focus)                  \
  X(timers)                 \
  X(ended)                  \
  X(clockPainted)
enum class Record { PAMUROKO_RECORDS(PAMUROKO_NAME) };
#undef PAMUROKO_NAME

// The fields of each record after its tag: name, kind, value. A kind is
// number, flag, text (its length, then its UTF-16 units), lines (their
// count, then each as a text), points (times 100) or the name of one of the
// enumerations above.
#define PAMUROKO_ELEMENT_FIELDS(X, w, i, e)      \
  X(window, WindowId, w)                         \
  X(index, number, i)                            \
  X(kind, ElementKind, e.kind)                   \
  X(card, number, e.card)                        \
  X(left, number, e.box.left)                    \
  X(top, number, e.box.top)                      \
  X(width, number, e.box.width)                  \
  X(height, number, e.box.height)                \
  X(fill, number, e.fill)                        \
  X(filled, flag, e.filled)                      \
  X(textColour, number, e.textColour)            \
  X(bordered, flag, e.bordered)                  \
  X(borderColour, number, e.borderColour)        \
  X(alignment, Alignment, e.alignment)           \
  X(face, Face, e.font.face)                     \
  X(points, points, e.font.points)               \
  X(italic, flag, e.font.italic)                 \
  X(bold, flag, e.font.bold)                     \
  X(linePitch, number, e.linePitch)              \
  X(lineTop, number, e.lineTop)                  \
  X(lines, lines, e.lines)                       \
  X(drawn, flag, e.drawn)                        \
  X(role, Role, e.accessible.role)               \
  X(inTree, flag, e.accessible.inTree)           \
  X(focusable, flag, e.accessible.focusable)     \
  X(caption, text, e.caption)                    \
  X(name, text, e.accessible.name)               \
  X(description, text, e.accessible.description) \
  X(value, text, e.accessible.value)

#define PAMUROKO_WINDOW_FIELDS(X, w, s)     \
  X(window, WindowId, w)                    \
  X(caption, text, s.caption)               \
  X(left, number, s.frame.left)             \
  X(top, number, s.frame.top)               \
  X(width, number, s.frame.width)           \
  X(height, number, s.frame.height)         \
  X(background, number, s.background)       \
  X(menuBarHeight, number, s.menuBarHeight) \
  X(shown, flag, s.shown)

#define PAMUROKO_WARNING_FIELDS(X, a) \
  X(spoken, flag, a.spoken)           \
  X(text, text, a.text)

#define PAMUROKO_SPEECH_FIELDS(X, u) \
  X(text, text, u.text)              \
  X(count, number, u.count)

#define PAMUROKO_FOCUS_FIELDS(X, f)             \
  X(holder, FocusHolder, f.focus.target.holder) \
  X(card, number, f.focus.target.card)          \
  X(keyboardInUse, flag, f.focus.keyboardInUse) \
  X(ringShown, flag, f.ringShown)               \
  X(element, number, f.element)                 \
  X(left, number, f.ring.left)                  \
  X(top, number, f.ring.top)                    \
  X(width, number, f.ring.width)                \
  X(height, number, f.ring.height)              \
  X(outerBand, number, f.bands[0].width)        \
  X(outerColour, number, f.bands[0].colour)     \
  X(innerBand, number, f.bands[1].width)        \
  X(innerColour, number, f.bands[1].colour)     \
  X(ringAfter, number, f.ringAfter)

#define PAMUROKO_TIMER_FIELDS(X, t)          \
  X(timer1Interval, number, t[0].intervalMs) \
  X(timer1, flag, t[0].enabled)              \
  X(timer2Interval, number, t[1].intervalMs) \
  X(timer2, flag, t[1].enabled)              \
  X(timer3Interval, number, t[2].intervalMs) \
  X(timer3, flag, t[2].enabled)

#define PAMUROKO_ENDED_FIELDS(X, over) X(ended, flag, over)

#define PAMUROKO_PAINTED_FIELDS(X, p) \
  X(left, number, p.left)             \
  X(top, number, p.top)               \
  X(right, number, p.right)           \
  X(bottom, number, p.bottom)

// Where the elements stand in their windows' lists, by name, for the page
// to know which element is which control.
#define PAMUROKO_SLOTS(X)                 \
  X(label1, elements::label1)             \
  X(lbltyuui, elements::lbltyuui)         \
  X(lblmoto, elements::lblmoto)           \
  X(lbltime, elements::lbltime)           \
  X(pictokei, elements::pictokei)         \
  X(form1Count, elements::form1Count)     \
  X(mnuasobikata, elements::mnuasobikata) \
  X(mnugame, elements::mnugame)           \
  X(mnuend, elements::mnuend)             \
  X(lbl1, elements::lbl1)                 \
  X(command1, elements::command1)

// The elements the page's nodes and the tests know by id, by window; every
// element of the menu and the instructions has one.
#define PAMUROKO_ELEMENT_IDS(X) \
  X(form1, label1)              \
  X(form1, lbltyuui)            \
  X(form1, lblmoto)             \
  X(form1, lbltime)             \
  X(form1, pictokei)            \
  X(main, mnuasobikata)         \
  X(main, mnugame)              \
  X(main, mnuend)               \
  X(form2, lbl1)                \
  X(form2, command1)

// The mouse buttons, as a press reports them.
#define PAMUROKO_BUTTONS(X) X(left, buttons::left) X(right, buttons::right) X(middle, buttons::middle)

// The enumerations' values run from 0 in the order the lists give.
template <typename Enum, std::size_t count>
constexpr bool inOrder(const Enum (&values)[count]) {
  for (std::size_t i = 0; i < count; ++i)
    if (static_cast<std::size_t>(values[i]) != i) return false;
  return true;
}

// Each list names every value of its enumeration, in order: a value
// renamed or moved does not compile, and one added to the enumeration and
// not to its list leaves the switch below short of a case, which the
// warnings make an error.
#define PAMUROKO_ENUM_VALUE(name) Enum::name,
#define PAMUROKO_ENUM_CASE(name) case Enum::name:
#define PAMUROKO_ENUM_CHECK(Type, LIST)                              \
  namespace check_##Type {                                           \
    using Enum = ::pamuroko::Type;                                   \
    inline constexpr Enum values[] = {LIST(PAMUROKO_ENUM_VALUE)};    \
    static_assert(inOrder(values), #Type " is listed out of order"); \
    constexpr bool listed(Enum value) {                              \
      switch (value) { LIST(PAMUROKO_ENUM_CASE) return true; }       \
      return false;                                                  \
    }                                                                \
    static_assert(listed(values[0]));                                \
  }
PAMUROKO_ENUMS(PAMUROKO_ENUM_CHECK)
#undef PAMUROKO_ENUM_CHECK
#undef PAMUROKO_ENUM_CASE
#undef PAMUROKO_ENUM_VALUE

// Where the core counts an enumeration's values, the lists hold as many.
template <typename Enum, std::size_t count>
constexpr std::size_t listed(const Enum (&)[count]) {
  return count;
}
static_assert(listed(check_Key::values) == keyCount);
static_assert(listed(check_Timer::values) == timerCount);
static_assert(listed(check_Timer::values) == std::tuple_size_v<decltype(Scene::timers)>);
static_assert(listed(check_WindowId::values) == windowCount);

// Every element of the menu and the instructions has its id.
#define PAMUROKO_ID_COUNT(window, name) +(WindowId::window == WindowId::main ? 1 : 0)
static_assert(0 PAMUROKO_ELEMENT_IDS(PAMUROKO_ID_COUNT) == elements::mainCount);
#undef PAMUROKO_ID_COUNT
#define PAMUROKO_ID_COUNT(window, name) +(WindowId::window == WindowId::form2 ? 1 : 0)
static_assert(0 PAMUROKO_ELEMENT_IDS(PAMUROKO_ID_COUNT) == elements::form2Count);
#undef PAMUROKO_ID_COUNT

}  // namespace pamuroko::web
