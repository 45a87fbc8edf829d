#include "form1.h"

namespace pamuroko {

Changes Form1::form1Load() {
  s_.joutai = Joutai::waitingForFirst;
  return take();
}

Changes Form1::form1Activate() {
  mondaiitiran();
  narabekae();
  uemigihidari();
  mojiirohenkou();
  startStopwatch();
  return take();
}

Changes Form1::lblmotoClick() {
  for (int i = 0; i < cardCount; ++i) {
    setCardVisible(i, false);
    setBottomShadow(i, s_.bottomShadow(i).top, false);
    setRightShadow(i, s_.rightShadow(i).top, false);
  }
  // Nothing of the game left may reach the next one: no first card still
  // pending with its stale index and answer, no pair still flying that the
  // re-layout would bring back as two cards nobody can take.
  setTimer(&Form1State::timer1Enabled, false);
  s_.joutai = Joutai::waitingForFirst;
  junbi();
  return take();
}

void Form1::junbi() {
  setTop(57, layout::reLaidTopOfTier3);
  for (int i = 58; i <= 63; ++i) setTop(i, s_.card(i - 1).top + layout::reLaidRowPitch);
  for (int i = 43; i <= 56; ++i) setTop(i, layout::reLaidCardTop(i));
  for (int i = 22; i <= 42; ++i) setTop(i, layout::reLaidCardTop(i));
  for (int i = 0; i <= 21; ++i) setTop(i, layout::reLaidCardTop(i));
  for (int i = 0; i < cardCount; ++i) {
    setBottomShadow(i, s_.bottomShadow(i).top, true);
    setRightShadow(i, s_.rightShadow(i).top, true);
  }
  for (int i = 0; i < cardCount; ++i) setHeight(i, layout::cardHeight);
  for (int i = 0; i < cardCount; ++i) {
    const int top = s_.card(i).top;
    setBottomShadow(i, top + layout::reLaidRowPitch, true);
    setRightShadow(i, top, true);
  }
  for (int i = 0; i < cardCount; ++i) setCardVisible(i, true);
  s_.pictokeiVisible = true;
  paintFace();
  startStopwatch();
}

}  // namespace pamuroko
