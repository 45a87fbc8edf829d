#pragma once

#include <array>
#include <initializer_list>

#include "card_set.h"
#include "problems.h"

namespace pamuroko::analyse {

inline constexpr int lowestAnswer = 2;
inline constexpr int answerCount = 8;  // answers 2 to 9

// The cards of a deal grouped by answer: byAnswer[a - 2] holds the cards that
// show a problem with answer a.
struct Board {
  std::array<CardSet, answerCount> byAnswer{};
};

// Card i shows position i + 1 of the dealt list, as the game captions it; the
// answers are read back from those texts by the game's own reading.
Board boardOf(const ProblemList& dealt);

// A hand-made board: the answer of each listed card; the cards not listed
// are off the board. Every answer needs an even number of cards.
struct PlacedCard {
  int card;
  int answer;
};
Board boardOf(std::initializer_list<PlacedCard> cards);

// Every card of the board, whatever its answer.
CardSet cardsOn(const Board& board);

}  // namespace pamuroko::analyse
