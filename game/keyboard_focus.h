#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <optional>
#include <vector>

#include "app.h"
#include "form1_state.h"

namespace pamuroko {

// Where the keyboard focus goes among the cards on the board (see onBoard in
// card_visibility.h), shared by every front end. The front ends put the two
// label buttons "とりけし" and "もとにもどす" after the last card.

enum class Direction { left, right, up, down };

// The cards on the board in reading order: row by row from the top, left to
// right within a row. The rows are the layout's rows, whatever the tier.
std::vector<int> cardsInReadingOrder(const Form1State& state);
// The same, with which cards are on the board already worked out.
std::vector<int> cardsInReadingOrder(const std::bitset<cardCount>& onBoard);

std::optional<int> firstCard(const Form1State& state);
std::optional<int> lastCard(const Form1State& state);

// The card on the board that comes after, or before, `from` in reading
// order. `from` need not be on the board itself: for a card that has just
// left it these give the cards that were beside it.
std::optional<int> nextCard(const Form1State& state, int from);
std::optional<int> previousCard(const Form1State& state, int from);

// Where the focus goes when its card leaves the board: the card that shows
// at its place once the flying pair is gone, so that the eye stays put;
// where none does, the card that now follows its place in reading order, or
// else the one before it.
std::optional<int> cardReplacing(const Form1State& state, int left);

// The card on the board drawn uppermost at a point, a flying card not
// counted: the card that shows there once the pair has flown off.
std::optional<int> cardShowingAt(const Form1State& state, int x, int y);

// The nearest card on the board whose centre lies in that direction from the
// centre of `from`, within 45 degrees of it, and none when there is none.
// Nearness counts the distance off the line twice.
std::optional<int> cardInDirection(const Form1State& state, int from, Direction direction);

// What holds the keyboard focus on the game window: the window itself (a
// game starts so), a card, or one of the two label buttons.
enum class FocusHolder { window, card, label1, lblmoto };

struct FocusTarget {
  FocusHolder holder = FocusHolder::window;
  int card = -1;  // the card, when a card holds the focus
  bool operator==(const FocusTarget&) const = default;
};

constexpr FocusTarget focusOnCard(int card) { return {FocusHolder::card, card}; }

// The focus as a front end keeps it: where it is, and whether the keyboard
// is in use, which shows the ring (the next mouse press takes it away).
struct Focus {
  FocusTarget target;
  bool keyboardInUse = false;
  bool operator==(const Focus&) const = default;
};

// The keys that move the focus.
enum class FocusKey { tab, backTab, left, right, up, down, home, end };
inline constexpr std::size_t focusKeyCount = 8;
constexpr std::size_t focusKeySlot(FocusKey key) { return static_cast<std::size_t>(key); }

// Where a key sends the focus. Tab and Shift+Tab go round the cards on the
// board in reading order, then "とりけし" and "もとにもどす"; the arrows go
// to the nearest card that way (from the window, to the first card); Home
// and End to the first and the last card. A key with nowhere to go leaves
// the focus where it is.
FocusTarget focusAfterKey(const Form1State& state, FocusTarget from, FocusKey key);
// Where every key sends it, by FocusKey, over the cards on the board in
// reading order.
std::array<FocusTarget, focusKeyCount> focusMoves(const Form1State& state, const std::vector<int>& readingOrder,
                                                  FocusTarget from);

// The focus after a handler: a card that has left the board (taken, flying
// off) hands it on to the card replacing it, or, with none left, to
// "もとにもどす". A card merely covered for a moment keeps it.
FocusTarget focusFollowingBoard(const Form1State& state, FocusTarget focus);

// The focus after any event of the program: as above, and a game window
// just shown starts with the focus on itself and no ring.
Focus focusAfterEvent(bool form1WasShown, const App& app, Focus focus);

}  // namespace pamuroko
