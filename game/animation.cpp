/*
 * Flies a pair off the board and blinks the warning, a step per tick, until each handler stops its
 * own timer.
 */
#include "form1.h"

namespace pamuroko {

Changes Form1::timer1Tick() {
  // A card whose top is at most minus its height lies wholly above the board.
  constexpr float offBoard = -static_cast<float>(layout::cardHeight);
  const int first = s_.ichimaime;
  const int second = s_.nimaime;
  for (int card : {first, second})
    setTop(card, static_cast<int>(static_cast<float>(s_.lbl5[static_cast<std::size_t>(card)].top) - 1000.0f));
  // The pair may start at different heights, so the higher card waits for the lower.
  if (static_cast<float>(s_.lbl5[static_cast<std::size_t>(first)].top) <= offBoard &&
      static_cast<float>(s_.lbl5[static_cast<std::size_t>(second)].top) <= offBoard) {
    setCardVisible(first, false);
    setCardVisible(second, false);
    setTimer(&Form1State::timer1Enabled, false);
  }
  return take();
}

Changes Form1::timer2Tick() {
  setWarningVisible(s_.tenmetu % 2 == 0);
  s_.tenmetu = static_cast<std::int16_t>(s_.tenmetu + 1);
  // Counts 0, 2, 4 and 6 leave the warning showing; the ninth tick hides it and rewinds.
  if (s_.tenmetu == 9) {
    setWarningVisible(false);
    setTimer(&Form1State::timer2Enabled, false);
    s_.tenmetu = 0;
  }
  return take();
}

}  // namespace pamuroko
