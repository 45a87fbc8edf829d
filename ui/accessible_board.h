#pragma once

#include "scene.h"

class QAccessibleInterface;

namespace pamuroko::ui {

class Board;

// Tells assistive technology what the windows hold: the board's elements as
// its own children, with the roles, names, descriptions and states the scene
// gives them, and the warning as a notification; the instructions' text;
// the windows as frames. Safe to call more than once.
void installAccessibleControls();

// Tells assistive technology how what it hears of an element changed.
void tellChange(Board& board, int element, const Accessible& before, const Accessible& now);
void tellWarning(Board& board, const Announcement& before, const Announcement& now);
// Tells assistive technology that the element has the keyboard focus.
void tellFocus(Board& board, int element);
// What assistive technology meets of the element; of the warning, at one
// past the last element.
QAccessibleInterface* accessibleElement(Board& board, int element);

}  // namespace pamuroko::ui
