/*
 * Plays the game form without a window: it loads and activates the form, sends it mouse presses
 * and timer ticks, and reads cards and answers back from its state.
 */
#include "played_game.h"

#include "card_status.h"

namespace pamuroko::analyse::testing {

PlayedGame::PlayedGame(std::uint64_t seed, std::uint64_t deal)
    : random_(seed, deal, static_cast<std::uint64_t>(Shuffle::game)), form_(clock_, random_, canvas_) {
  form_.form1Load();
  form_.form1Activate();
}

CardSet PlayedGame::onBoard() const {
  CardSet cards = 0;
  for (int card = 0; card < cardCount; ++card)
    if (state().lbl5[static_cast<std::size_t>(card)].visible) cards |= cardBit(card);
  return cards;
}

CardSet PlayedGame::takeable() const {
  CardSet cards = 0;
  for (int card = 0; card < cardCount; ++card)
    if (cardStatus(state(), card) == CardStatus::takeable) cards |= cardBit(card);
  return cards;
}

int PlayedGame::answer(int card) const { return answerOf(state().lbl5[static_cast<std::size_t>(card)].caption); }

// Success is judged from the form's state afterwards: the removed count must have risen by exactly
// two and both cards must be gone. The ticks run until the form stops its own timer, so the next
// call doesn't start in mid-flight.
bool PlayedGame::take(int a, int b) {
  const int before = state().kesimaisuu;
  form_.lbl5MouseDown(a, buttons::left);
  form_.lbl5MouseDown(b, buttons::left);
  while (state().timer1Enabled) form_.timer1Tick();
  return state().kesimaisuu == before + 2 && !contains(onBoard(), a) && !contains(onBoard(), b);
}

// Answers are shifted by lowestAnswer, so the lowest one lands in set 0.
Board PlayedGame::board() const {
  Board board;
  for (int card = 0; card < cardCount; ++card)
    if (contains(onBoard(), card))
      board.byAnswer[static_cast<std::size_t>(answer(card) - lowestAnswer)] |= cardBit(card);
  return board;
}

}  // namespace pamuroko::analyse::testing
