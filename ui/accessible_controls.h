#pragma once

namespace pamuroko::ui {

// Tells assistive technology what the labels and the clock box are: cards
// and the two label buttons are buttons that can be pressed, the other
// labels text, the clock box a clock. Labels are named by their caption
// unless given a name of their own. Safe to call more than once.
void installAccessibleControls();

}  // namespace pamuroko::ui
