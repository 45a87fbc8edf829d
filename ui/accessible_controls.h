#pragma once

namespace pamuroko::ui {

// Tells assistive technology what the windows hold: the game window's board
// (accessible_board.h), the announcers' words as notifications, the labels'
// texts, the game and instructions windows as frames. Safe to call more than
// once.
void installAccessibleControls();

}  // namespace pamuroko::ui
