/*
 * Computes the starting positions of the cards and their shadows, which serve as default values
 * for a new state. Everything except the top keeps its member default, so all start visible.
 */
#include "form1_state.h"

namespace pamuroko {

std::array<Card, cardCount> Form1State::designCards() {
  std::array<Card, cardCount> cards{};
  for (int i = 0; i < cardCount; ++i) ofCard(cards, i).top = layout::designCardTop(i);
  return cards;
}

std::array<Shadow, cardCount> Form1State::designBottomShadows() {
  std::array<Shadow, cardCount> shadows{};
  // The bottom shadow starts one row pitch below its card's top, while the right shadow starts
  // level with it.
  for (int i = 0; i < cardCount; ++i) ofCard(shadows, i).top = layout::designCardTop(i) + layout::designRowPitch;
  return shadows;
}

std::array<Shadow, cardCount> Form1State::designRightShadows() {
  std::array<Shadow, cardCount> shadows{};
  for (int i = 0; i < cardCount; ++i) ofCard(shadows, i).top = layout::designCardTop(i);
  return shadows;
}

}  // namespace pamuroko
