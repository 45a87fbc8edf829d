#include "form1.h"

namespace pamuroko {

Changes Form1::form1Load() {
  s_.joutai = Joutai::waitingForFirst;
  return {};
}

Changes Form1::form1Activate() {
  mondaiitiran();
  Changes changes = narabekae();
  uemigihidari();
  changes |= mojiirohenkou();
  changes |= startStopwatch();
  return changes;
}

Changes Form1::lblmotoClick() {
  Changes changes;
  for (int i = 0; i < cardCount; ++i) {
    changes |= setCardVisible(i, false);
    changes |= setBottomShadow(i, s_.bottomShadow(i).top, false);
    changes |= setRightShadow(i, s_.rightShadow(i).top, false);
  }
  // Nothing of the game left may reach the next one: no first card still
  // pending with its stale index and answer, no pair still flying that the
  // re-layout would bring back as two cards nobody can take.
  changes |= setTimer(&Form1State::timer1Enabled, false);
  s_.joutai = Joutai::waitingForFirst;
  changes |= junbi();
  return changes;
}

Changes Form1::junbi() {
  Changes changes = setTop(57, layout::reLaidTopOfTier3);
  for (int i = 58; i <= 63; ++i) changes |= setTop(i, s_.card(i - 1).top + layout::reLaidRowPitch);
  for (int i = 43; i <= 56; ++i) changes |= setTop(i, layout::reLaidCardTop(i));
  for (int i = 22; i <= 42; ++i) changes |= setTop(i, layout::reLaidCardTop(i));
  for (int i = 0; i <= 21; ++i) changes |= setTop(i, layout::reLaidCardTop(i));
  for (int i = 0; i < cardCount; ++i) {
    changes |= setBottomShadow(i, s_.bottomShadow(i).top, true);
    changes |= setRightShadow(i, s_.rightShadow(i).top, true);
  }
  for (int i = 0; i < cardCount; ++i) changes |= setHeight(i, layout::cardHeight);
  for (int i = 0; i < cardCount; ++i) {
    const int top = s_.card(i).top;
    changes |= setBottomShadow(i, top + layout::reLaidRowPitch, true);
    changes |= setRightShadow(i, top, true);
  }
  for (int i = 0; i < cardCount; ++i) changes |= setCardVisible(i, true);
  s_.pictokeiVisible = true;
  changes |= paintFace();
  changes |= startStopwatch();
  return changes;
}

}  // namespace pamuroko
