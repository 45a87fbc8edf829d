#include "form1.h"

namespace pamuroko {

namespace {

// Tops of the three lower tiers after a re-layout, by card index mod 7.
int reLaidTop(int card) { return 945 + layout::reLaidRowPitch * rowOf(card) - 210 * tierOf(card); }

}  // namespace

Changes Form1::form1Load() {
  s_.joutai = 1;
  return take();
}

Changes Form1::form1Activate() {
  mondaiitiran();
  narabekae();
  uemigihidari();
  mojiirohenkou();
  s_.kaisi = clock_.now();
  s_.kesimaisuu = 0;
  setTimer(&Form1State::timer3Enabled, true);
  return take();
}

Changes Form1::lblmotoClick() {
  for (int i = 0; i < cardCount; ++i) {
    setCardVisible(i, false);
    setBottomShadow(i, s_.kage1[static_cast<std::size_t>(i)].top, false);
    setRightShadow(i, s_.kage2[static_cast<std::size_t>(i)].top, false);
  }
  // Nothing of the game left may reach the next one: no first card still
  // pending with its stale index and answer, no pair still flying that the
  // re-layout would bring back as two cards nobody can take.
  setTimer(&Form1State::timer1Enabled, false);
  s_.joutai = 1;
  junbi();
  return take();
}

void Form1::junbi() {
  setTop(57, 315);
  for (int i = 58; i <= 63; ++i) setTop(i, s_.lbl5[static_cast<std::size_t>(i - 1)].top + layout::reLaidRowPitch);
  for (int i = 43; i <= 56; ++i) setTop(i, reLaidTop(i));
  for (int i = 22; i <= 42; ++i) setTop(i, reLaidTop(i));
  for (int i = 0; i <= 21; ++i) setTop(i, reLaidTop(i));
  for (int i = 0; i < cardCount; ++i) {
    setBottomShadow(i, s_.kage1[static_cast<std::size_t>(i)].top, true);
    setRightShadow(i, s_.kage2[static_cast<std::size_t>(i)].top, true);
  }
  for (int i = 0; i < cardCount; ++i) setHeight(i, layout::cardHeight);
  for (int i = 0; i < cardCount; ++i) {
    const int top = s_.lbl5[static_cast<std::size_t>(i)].top;
    setBottomShadow(i, top + layout::reLaidRowPitch, true);
    setRightShadow(i, top, true);
  }
  for (int i = 0; i < cardCount; ++i) setCardVisible(i, true);
  s_.pictokeiVisible = true;
  paintFace();
  s_.kesimaisuu = 0;
  setTimer(&Form1State::timer3Enabled, true);
  s_.kaisi = clock_.now();
}

}  // namespace pamuroko
