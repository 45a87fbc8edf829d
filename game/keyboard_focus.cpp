#include "keyboard_focus.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <tuple>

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

std::optional<int> cardReplacing(const Form1State& state, int left) {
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

}  // namespace pamuroko
