#pragma once

#include "board_item.h"

namespace pamuroko::ui {

class Board;

// Tells assistive technology what the windows hold: the board's items as
// its own children, with the roles, names, descriptions and states the scene
// gives them; the instructions' text read as sentences; the windows as
// frames. Safe to call more than once.
void installAccessibleControls();

// Tells assistive technology how an item of the board changed.
void tellChange(Board& board, int item, const BoardItem& before, const BoardItem& now);
// Tells assistive technology that the item has the keyboard focus.
void tellFocus(Board& board, int item);
// What assistive technology meets of the item.
QAccessibleInterface* accessibleItem(Board& board, int item);

}  // namespace pamuroko::ui
