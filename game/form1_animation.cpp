#include "form1.h"

namespace pamuroko {

namespace {
constexpr float flightStep = 1000.0f;  // twips a flying card rises each tick
constexpr int blinkTicks = 9;          // one warning: shown every other tick, hidden by the ninth
}  // namespace

Changes Form1::timer1Tick() {
  Changes changes;
  // A card whose top is at most minus its height lies wholly above the board.
  constexpr float offBoard = -static_cast<float>(layout::cardHeight);
  const int first = s_.ichimaime;
  const int second = s_.nimaime;
  for (int card : {first, second})
    changes |= setTop(card, static_cast<int>(static_cast<float>(s_.card(card).top) - flightStep));
  if (static_cast<float>(s_.card(first).top) <= offBoard && static_cast<float>(s_.card(second).top) <= offBoard) {
    changes |= setCardVisible(first, false);
    changes |= setCardVisible(second, false);
    changes |= setTimer(&Form1State::timer1Enabled, false);
  }
  return changes;
}

Changes Form1::timer2Tick() {
  Changes changes = setWarningVisible(s_.tenmetu % 2 == 0);
  s_.tenmetu = static_cast<std::int16_t>(s_.tenmetu + 1);
  if (s_.tenmetu == blinkTicks) {
    changes |= setWarningVisible(false);
    changes |= setTimer(&Form1State::timer2Enabled, false);
    s_.tenmetu = 0;
  }
  return changes;
}

}  // namespace pamuroko
