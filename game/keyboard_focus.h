#pragma once

#include <optional>
#include <vector>

#include "form1_state.h"

namespace pamuroko {

// Where the keyboard focus goes among the cards on the board (see onBoard in
// card_visibility.h), shared by every front end. The front ends put the two
// label buttons "とりけし" and "もとにもどす" after the last card.

enum class Direction { left, right, up, down };

// The cards on the board in reading order: row by row from the top, left to
// right within a row. The rows are the layout's rows, whatever the tier.
std::vector<int> cardsInReadingOrder(const Form1State& state);

std::optional<int> firstCard(const Form1State& state);
std::optional<int> lastCard(const Form1State& state);

// The card on the board that comes after, or before, `from` in reading
// order. `from` need not be on the board itself: for a card that has just
// left it these give the cards that were beside it.
std::optional<int> nextCard(const Form1State& state, int from);
std::optional<int> previousCard(const Form1State& state, int from);

// Where the focus goes when its card leaves the board: the card that now
// follows its place in reading order, or else the one before it.
std::optional<int> cardReplacing(const Form1State& state, int left);

// The nearest card on the board whose centre lies in that direction from the
// centre of `from`, within 45 degrees of it, and none when there is none.
// Nearness counts the distance off the line twice.
std::optional<int> cardInDirection(const Form1State& state, int from, Direction direction);

}  // namespace pamuroko
