#include "card_status.h"

namespace pamuroko {

CardStatus cardStatus(const Form1State& state, int card) {
  const Card& c = state.card(card);
  if (!c.visible) return CardStatus::gone;
  // The pair keeps flying even when "とりけし" gives it its colour back.
  if (state.timer1Enabled && (card == state.ichimaime || card == state.nimaime)) return CardStatus::flying;
  // Otherwise a visible black card is the pending first card.
  if (c.background == colours::black) return CardStatus::chosen;
  if (blockedOnBothSides(state.flags, card)) return CardStatus::blockedOnBothSides;
  if (covered(state.flags, card)) return CardStatus::covered;
  return CardStatus::takeable;
}

bool leftTheBoard(const Form1State& state, int card) {
  const CardStatus status = cardStatus(state, card);
  return status == CardStatus::gone || status == CardStatus::flying;
}

}  // namespace pamuroko
