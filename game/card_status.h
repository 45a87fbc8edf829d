#pragma once

#include "form1_state.h"

namespace pamuroko {

// Whether a card can be taken right now, and if not, why not.
enum class CardStatus {
  takeable,
  chosen,              // the pending first card
  flying,              // one of the pair on its way off the board
  gone,                // removed: off the board
  covered,             // a card lies on top
  blockedOnBothSides,  // cards lie to its left and to its right
};

// The one answer to "can this card be taken?" that the press handler, the
// text greying and the screen reader all share. A card both covered and
// blocked reports blocked, as its grey text and the warning say.
CardStatus cardStatus(const Form1State& state, int card);

// Whether the card has left the board: taken, or flying off with its pair.
bool leftTheBoard(const Form1State& state, int card);

}  // namespace pamuroko
