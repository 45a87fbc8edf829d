#pragma once

#include <span>

#include "form1_state.h"
#include "layout.h"

namespace pamuroko {

// Where the controls of a card position stand now, in twips.
Rect cardRect(const Form1State& state, int card);
Rect bottomShadowRect(const Form1State& state, int card);  // kage1
Rect rightShadowRect(const Form1State& state, int card);   // kage2

// Whether every point of the card lies under visible controls stacked above
// it: the cards and shadows of higher indices, and for card 0 its own two
// shadows. A card under a card at rest is hidden by that card and its two
// shadows together.
bool fullyHidden(const Form1State& state, int card);

// Whether the player can see the card where it lies: visible, not flying
// off the board and not fully hidden. These are the cards the keyboard focus
// moves among and that assistive technology reports as showing.
bool onBoard(const Form1State& state, int card);

// Whether some part of `box` inside `clip` lies outside every one of
// `covers`.
bool partUncovered(const Rect& box, const Rect& clip, std::span<const Rect> covers);

}  // namespace pamuroko
