#include "keyboard_focus.h"

#include <algorithm>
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

bool readsBefore(int a, int b) { return readingPlace(a) < readingPlace(b); }

struct Centre {
  long x;
  long y;
};

// Twice the centre, so that it stays whole.
Centre doubledCentre(const Rect& r) { return {2L * r.left + r.width, 2L * r.top + r.height}; }

}  // namespace

std::vector<int> cardsInReadingOrder(const Form1State& state) {
  std::vector<int> cards;
  for (int card = 0; card < cardCount; ++card)
    if (onBoard(state, card)) cards.push_back(card);
  std::sort(cards.begin(), cards.end(), readsBefore);
  return cards;
}

std::optional<int> firstCard(const Form1State& state) {
  const std::vector<int> cards = cardsInReadingOrder(state);
  if (cards.empty()) return std::nullopt;
  return cards.front();
}

std::optional<int> lastCard(const Form1State& state) {
  const std::vector<int> cards = cardsInReadingOrder(state);
  if (cards.empty()) return std::nullopt;
  return cards.back();
}

std::optional<int> nextCard(const Form1State& state, int from) {
  const std::vector<int> cards = cardsInReadingOrder(state);
  const auto after = std::upper_bound(cards.begin(), cards.end(), from, readsBefore);
  if (after == cards.end()) return std::nullopt;
  return *after;
}

std::optional<int> previousCard(const Form1State& state, int from) {
  const std::vector<int> cards = cardsInReadingOrder(state);
  const auto notBefore = std::lower_bound(cards.begin(), cards.end(), from, readsBefore);
  if (notBefore == cards.begin()) return std::nullopt;
  return *std::prev(notBefore);
}

std::optional<int> cardShowingAt(const Form1State& state, int x, int y) {
  const auto at = [x, y](const Rect& r) {
    return r.left <= x && x < r.left + r.width && r.top <= y && y < r.top + r.height;
  };
  const auto settled = [&](int card) {
    const CardStatus status = cardStatus(state, card);
    return status != CardStatus::gone && status != CardStatus::flying;
  };
  for (int card = cardCount - 1; card > 0; --card) {
    if (settled(card) && at(cardRect(state, card))) return card;
    if ((state.rightShadow(card).visible && at(rightShadowRect(state, card))) ||
        (state.bottomShadow(card).visible && at(bottomShadowRect(state, card))))
      return std::nullopt;
  }
  if ((state.bottomShadow(0).visible && at(bottomShadowRect(state, 0))) ||
      (state.rightShadow(0).visible && at(rightShadowRect(state, 0))))
    return std::nullopt;
  if (settled(0) && at(cardRect(state, 0))) return 0;
  return std::nullopt;
}

std::optional<int> cardReplacing(const Form1State& state, int left) {
  // A card's place on the board: its right shadow stays there while it flies.
  const Rect place{layout::cardLeft(left), state.rightShadow(left).top, layout::cardWidth, state.card(left).height};
  if (const std::optional<int> below = cardShowingAt(state, place.left + place.width / 2, place.top + place.height / 2);
      below && *below != left)
    return below;
  if (const std::optional<int> next = nextCard(state, left)) return next;
  return previousCard(state, left);
}

std::optional<int> cardInDirection(const Form1State& state, int from, Direction direction) {
  const Centre origin = doubledCentre(cardRect(state, from));
  std::optional<int> best;
  long bestDistance = 0;
  for (int card : cardsInReadingOrder(state)) {
    if (card == from) continue;
    const Centre c = doubledCentre(cardRect(state, card));
    const long dx = c.x - origin.x;
    const long dy = c.y - origin.y;
    const bool horizontal = direction == Direction::left || direction == Direction::right;
    const bool forward = direction == Direction::right || direction == Direction::down;
    const long along = (horizontal ? dx : dy) * (forward ? 1 : -1);
    const long across = std::labs(horizontal ? dy : dx);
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

FocusTarget focusAfterKey(const Form1State& state, FocusTarget from, FocusKey key) {
  const FocusTarget label1{FocusHolder::label1, -1};
  const FocusTarget lblmoto{FocusHolder::lblmoto, -1};
  const bool onCard = from.holder == FocusHolder::card;
  const auto cardOr = [](std::optional<int> card, FocusTarget otherwise) {
    return card ? focusOnCard(*card) : otherwise;
  };
  const auto go = [&](Direction direction) {
    return cardOr(onCard ? cardInDirection(state, from.card, direction) : firstCard(state), from);
  };
  switch (key) {
    case FocusKey::tab:
      if (onCard) return cardOr(nextCard(state, from.card), label1);
      if (from.holder == FocusHolder::label1) return lblmoto;
      return cardOr(firstCard(state), label1);
    case FocusKey::backTab:
      if (onCard) return cardOr(previousCard(state, from.card), lblmoto);
      if (from.holder == FocusHolder::lblmoto) return label1;
      if (from.holder == FocusHolder::label1) return cardOr(lastCard(state), lblmoto);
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
      return cardOr(firstCard(state), from);
    case FocusKey::end:
      return cardOr(lastCard(state), from);
  }
  return from;
}

FocusTarget focusFollowingBoard(const Form1State& state, FocusTarget focus) {
  if (focus.holder != FocusHolder::card) return focus;
  const CardStatus status = cardStatus(state, focus.card);
  if (status != CardStatus::gone && status != CardStatus::flying) return focus;
  const std::optional<int> replacing = cardReplacing(state, focus.card);
  return replacing ? focusOnCard(*replacing) : FocusTarget{FocusHolder::lblmoto, -1};
}

Focus focusAfterEvent(bool form1WasShown, const App& app, Focus focus) {
  if (!form1WasShown && app.state().form1Visible) return Focus{};
  focus.target = focusFollowingBoard(app.form1().state(), focus.target);
  return focus;
}

}  // namespace pamuroko
