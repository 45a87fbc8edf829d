#include "keyboard_focus.h"

#include <algorithm>
#include <bitset>
#include <cstdlib>
#include <iterator>
#include <tuple>

#include "card_status.h"
#include "card_visibility.h"
#include "layout.h"

namespace pamuroko {

namespace {

// A card's place in reading order; it does not move while the card flies.
std::tuple<int, int, int> readingPlace(int card) { return {rowOf(card), layout::cardLeft(card), card}; }

// The card number comes last in the tuple, so two different cards never compare equal. Sorting
// thus has one possible result, and the binary searches below can place a card that is not in the
// list.
bool readsBefore(int a, int b) { return readingPlace(a) < readingPlace(b); }

struct Centre {
  long x;
  long y;
};

// Twice the centre, so that it stays whole.
Centre doubledCentre(const Rect& r) { return {2L * r.left + r.width, 2L * r.top + r.height}; }

}  // namespace

std::vector<int> cardsInReadingOrder(const Form1State& state) {
  std::bitset<cardCount> seen;
  // Bits are indexed by cardSlot here and in the overload below; a caller that fills its own
  // bitset must do the same.
  for (int card = 0; card < cardCount; ++card) seen.set(cardSlot(card), onBoard(state, card));
  return cardsInReadingOrder(seen);
}

// Within this overload the parameter hides the function onBoard used above.
std::vector<int> cardsInReadingOrder(const std::bitset<cardCount>& onBoard) {
  std::vector<int> cards;
  for (int card = 0; card < cardCount; ++card)
    if (onBoard.test(cardSlot(card))) cards.push_back(card);
  // Card numbers do not follow the rows: 57 lies in row 0 of tier 3 and 21 in row 6 of tier 0.
  // after() and before() search by halving and need this very order.
  std::sort(cards.begin(), cards.end(), readsBefore);
  return cards;
}

namespace {

std::optional<int> first(const std::vector<int>& cards) {
  if (cards.empty()) return std::nullopt;
  return cards.front();
}

std::optional<int> last(const std::vector<int>& cards) {
  if (cards.empty()) return std::nullopt;
  return cards.back();
}

// Finds the first card placed strictly after `from`, so `from` itself is skipped when it is in the
// list.
std::optional<int> after(const std::vector<int>& cards, int from) {
  const auto next = std::upper_bound(cards.begin(), cards.end(), from, readsBefore);
  if (next == cards.end()) return std::nullopt;
  return *next;
}

// lower_bound stops at `from` itself or, if it is absent, at the card following its place; either
// way the one wanted is a step back. An empty list has begin equal to end and gives none.
std::optional<int> before(const std::vector<int>& cards, int from) {
  const auto notBefore = std::lower_bound(cards.begin(), cards.end(), from, readsBefore);
  if (notBefore == cards.begin()) return std::nullopt;
  return *std::prev(notBefore);
}

// Scores each card by its offset along and across the direction, in doubled twips. For cards of
// one tier and height, laid out again, the right-hand neighbour has dx 3780 and dy 0 and scores
// 3780; the one a row lower scores 3780 + 2 * 1500 = 6780 and loses.
std::optional<int> inDirection(const Form1State& state, const std::vector<int>& cards, int from, Direction direction) {
  const Centre origin = doubledCentre(cardRect(state, from));
  std::optional<int> best;
  long bestDistance = 0;
  for (int card : cards) {
    if (card == from) continue;
    const Centre c = doubledCentre(cardRect(state, card));
    const long dx = c.x - origin.x;
    const long dy = c.y - origin.y;
    const bool horizontal = direction == Direction::left || direction == Direction::right;
    const bool forward = direction == Direction::right || direction == Direction::down;
    // The sign makes a positive value mean ahead, whichever of the four directions was asked for.
    const long along = (horizontal ? dx : dy) * (forward ? 1 : -1);
    const long across = std::labs(horizontal ? dy : dx);
    // Drops cards behind or level with the origin and those more than 45 degrees off. One on the
    // exact diagonal passes, so two different arrows can reach it.
    if (along <= 0 || across > along) continue;
    const long distance = along + 2 * across;
    // Reading order breaks a tie.
    if (!best || distance < bestDistance) {
      best = card;
      bestDistance = distance;
    }
  }
  return best;
}

// Takes the sorted list ready made, so that focusMoves can ask for every key without sorting
// again. With no cards left, Tab just alternates between the two labels.
FocusTarget afterKey(const Form1State& state, const std::vector<int>& cards, FocusTarget from, FocusKey key) {
  const FocusTarget label1{FocusHolder::label1, -1};
  const FocusTarget lblmoto{FocusHolder::lblmoto, -1};
  const bool onCard = from.holder == FocusHolder::card;
  const auto cardOr = [](std::optional<int> card, FocusTarget otherwise) {
    return card ? focusOnCard(*card) : otherwise;
  };
  // From the window or a label no origin card exists, so whichever arrow is pressed leads to the
  // first card.
  const auto go = [&](Direction direction) {
    return cardOr(onCard ? inDirection(state, cards, from.card, direction) : first(cards), from);
  };
  switch (key) {
    case FocusKey::tab:
      if (onCard) return cardOr(after(cards, from.card), label1);
      if (from.holder == FocusHolder::label1) return lblmoto;
      // Reached from the window and from lblmoto, which closes the Tab round.
      return cardOr(first(cards), label1);
    case FocusKey::backTab:
      if (onCard) return cardOr(before(cards, from.card), lblmoto);
      if (from.holder == FocusHolder::lblmoto) return label1;
      if (from.holder == FocusHolder::label1) return cardOr(last(cards), lblmoto);
      return lblmoto;
    case FocusKey::left:
      return go(Direction::left);
    case FocusKey::right:
      return go(Direction::right);
    case FocusKey::up:
      return go(Direction::up);
    case FocusKey::down:
      return go(Direction::down);
    case FocusKey::home:
      return cardOr(first(cards), from);
    case FocusKey::end:
      return cardOr(last(cards), from);
  }
  return from;
}

}  // namespace

std::optional<int> firstCard(const Form1State& state) { return first(cardsInReadingOrder(state)); }
std::optional<int> lastCard(const Form1State& state) { return last(cardsInReadingOrder(state)); }
std::optional<int> nextCard(const Form1State& state, int from) { return after(cardsInReadingOrder(state), from); }
std::optional<int> previousCard(const Form1State& state, int from) { return before(cardsInReadingOrder(state), from); }

std::optional<int> cardInDirection(const Form1State& state, int from, Direction direction) {
  return inDirection(state, cardsInReadingOrder(state), from, direction);
}

// Goes from the highest card number down, taking a higher number as drawn over a lower one, and
// the first face or shadow hit settles the answer. A visible shadow on top gives none, even with a
// card beneath it.
std::optional<int> cardShowingAt(const Form1State& state, int x, int y) {
  const auto at = [x, y](const Rect& r) {
    // Right and bottom edges are excluded: a card at left 210, 1905 wide, covers x from 210 to
    // 2114.
    return r.left <= x && x < r.left + r.width && r.top <= y && y < r.top + r.height;
  };
  // Guards the faces only; the shadows of a card that has left still count while the state has
  // them visible.
  const auto settled = [&](int card) { return !leftTheBoard(state, card); };
  for (int card = cardCount - 1; card > 0; --card) {
    if (settled(card) && at(cardRect(state, card))) return card;
    if ((state.rightShadow(card).visible && at(rightShadowRect(state, card))) ||
        (state.bottomShadow(card).visible && at(bottomShadowRect(state, card))))
      return std::nullopt;
  }
  // Card 0 is tested the other way round, shadows before face.
  if ((state.bottomShadow(0).visible && at(bottomShadowRect(state, 0))) ||
      (state.rightShadow(0).visible && at(rightShadowRect(state, 0))))
    return std::nullopt;
  if (settled(0) && at(cardRect(state, 0))) return 0;
  return std::nullopt;
}

std::optional<int> cardReplacing(const Form1State& state, int left) {
  // A card's place on the board: its right shadow stays there while it flies.
  const Rect place{layout::cardLeft(left), state.rightShadow(left).top, layout::cardWidth, state.card(left).height};
  // Looks at the middle of the vacated place: for column 0 of tier 0, x is 210 + 952 = 1162. The
  // card itself is refused as its own replacement.
  if (const std::optional<int> below = cardShowingAt(state, place.left + place.width / 2, place.top + place.height / 2);
      below && *below != left)
    return below;
  if (const std::optional<int> next = nextCard(state, left)) return next;
  return previousCard(state, left);
}

FocusTarget focusAfterKey(const Form1State& state, FocusTarget from, FocusKey key) {
  return afterKey(state, cardsInReadingOrder(state), from, key);
}

std::array<FocusTarget, focusKeyCount> focusMoves(const Form1State& state, const std::vector<int>& readingOrder,
                                                  FocusTarget from) {
  std::array<FocusTarget, focusKeyCount> moves{};
  // Relies on the FocusKey values running from 0 without gaps; a new key needs focusKeyCount
  // raised with it.
  for (std::size_t key = 0; key < focusKeyCount; ++key)
    moves[key] = afterKey(state, readingOrder, from, static_cast<FocusKey>(key));
  return moves;
}

FocusTarget focusFollowingBoard(const Form1State& state, FocusTarget focus) {
  // Must come first, since the other holders carry card -1, which is no index into the state.
  if (focus.holder != FocusHolder::card) return focus;
  if (!leftTheBoard(state, focus.card)) return focus;
  const std::optional<int> replacing = cardReplacing(state, focus.card);
  return replacing ? focusOnCard(*replacing) : FocusTarget{FocusHolder::lblmoto, -1};
}

Focus focusAfterEvent(bool form1WasShown, const App& app, Focus focus) {
  // form1WasShown has to be read before the event and `app` passed after it; only the change from
  // hidden to shown resets the focus. Otherwise keyboardInUse is kept.
  if (!form1WasShown && app.state().form1Visible) return Focus{};
  focus.target = focusFollowingBoard(app.form1().state(), focus.target);
  return focus;
}

}  // namespace pamuroko
