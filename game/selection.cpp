#include "card_status.h"
#include "form1.h"

// The selection of a pair: joutai moves from waiting for the first card to
// waiting for the second and back, here and nowhere else but at a load and
// at the return to the menu.
namespace pamuroko {

namespace {
const Text warningText = u"そのカードはえらべません";
}  // namespace

Changes Form1::lbl5MouseDown(int index, int button) {
  // No press reaches a card that is off the board, nor one outside it.
  if (index < 0 || index >= cardCount) return take();
  const CardStatus status = cardStatus(s_, index);
  if (status == CardStatus::gone) return take();
  // While a pair flies away every press is ignored.
  if (s_.timer1Enabled) return take();

  if (button == buttons::left) {
    if (status == CardStatus::blockedOnBothSides) {
      setWarningCaption(warningText);
      setTimer(&Form1State::timer2Enabled, true);
    }
    if (s_.joutai == Joutai::waitingForSecond) {
      if (status != CardStatus::takeable) return take();
      if (answerOf(s_.card(index).caption) != s_.kotae) return take();
      setBackground(index, colours::black);
      s_.nimaime = static_cast<std::int16_t>(index);
      s_.joutai = Joutai::none;
      goukakushori(s_.ichimaime, s_.nimaime);
      mojiirohenkou();
    } else if (s_.joutai == Joutai::waitingForFirst) {
      if (status != CardStatus::takeable) return take();
      setBackground(index, colours::black);
      s_.kotae = answerOf(s_.card(index).caption);
      s_.ichimaime = static_cast<std::int16_t>(index);
      s_.joutai = Joutai::waitingForSecond;
    }
  } else if (button == buttons::right) {
    yarinaosi();
  }
  return take();
}

Changes Form1::label1Click() {
  yarinaosi();
  return take();
}

void Form1::yarinaosi() {
  // Removed cards are black too and get their colour back unseen.
  for (int card = 0; card < cardCount; ++card) {
    if (s_.card(card).background != colours::black) continue;
    setBackground(card, tierColours(tierOf(card)).background);
    s_.joutai = Joutai::waitingForFirst;
  }
}

void Form1::goukakushori(int a, int b) {
  setTimer(&Form1State::timer1Enabled, true);
  for (int card : {a, b}) {
    setBottomShadow(card, s_.bottomShadow(card).top, false);
    setRightShadow(card, s_.rightShadow(card).top, false);
  }
  s_.kesimaisuu = static_cast<std::int16_t>(s_.kesimaisuu + 2);
  if (s_.kesimaisuu == cardCount) stopStopwatch();
  releaseNeighbours(s_.flags, a, b);
  s_.joutai = Joutai::waitingForFirst;
}

}  // namespace pamuroko
