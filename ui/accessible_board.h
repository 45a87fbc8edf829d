#pragma once

class QAccessibleInterface;

namespace pamuroko::ui {

class Board;

// What assistive technology meets of the board: its elements as its own
// children, with the roles, names, descriptions and states the scene gives
// them, and the warning as a notification.
QAccessibleInterface* boardInterface(Board* board);

// From now on tells assistive technology how what it hears of the board's
// elements and of the warning changes, and which element takes the focus.
void tellBoardChanges(Board& board);

// What assistive technology meets of the element; of the warning, at one
// past the last element.
QAccessibleInterface* accessibleElement(Board& board, int element);

}  // namespace pamuroko::ui
