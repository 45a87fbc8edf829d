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
  Changes changes;
  // No press reaches a card that is off the board, nor one outside it.
  if (index < 0 || index >= cardCount) return changes;
  const CardStatus status = cardStatus(s_, index);
  if (status == CardStatus::gone) return changes;
  // While a pair flies away every press is ignored.
  if (s_.timer1Enabled) return changes;

  if (button == buttons::left) {
    if (status == CardStatus::blockedOnBothSides) {
      changes |= setWarningCaption(warningText);
      changes |= setTimer(&Form1State::timer2Enabled, true);
    }
    if (s_.joutai == Joutai::waitingForSecond) {
      if (status != CardStatus::takeable) return changes;
      if (answerOf(s_.card(index).caption) != s_.kotae) return changes;
      changes |= setBackground(index, colours::black);
      s_.nimaime = static_cast<std::int16_t>(index);
      s_.joutai = Joutai::none;
      changes |= goukakushori(s_.ichimaime, s_.nimaime);
      changes |= mojiirohenkou();
    } else if (s_.joutai == Joutai::waitingForFirst) {
      if (status != CardStatus::takeable) return changes;
      changes |= setBackground(index, colours::black);
      s_.kotae = answerOf(s_.card(index).caption);
      s_.ichimaime = static_cast<std::int16_t>(index);
      s_.joutai = Joutai::waitingForSecond;
    }
  } else if (button == buttons::right) {
    changes |= yarinaosi();
  }
  return changes;
}

Changes Form1::label1Click() { return yarinaosi(); }

Changes Form1::yarinaosi() {
  Changes changes;
  // Removed cards are black too and get their colour back unseen.
  for (int card = 0; card < cardCount; ++card) {
    if (s_.card(card).background != colours::black) continue;
    changes |= setBackground(card, tierColours(tierOf(card)).background);
    s_.joutai = Joutai::waitingForFirst;
  }
  return changes;
}

Changes Form1::goukakushori(int a, int b) {
  Changes changes = setTimer(&Form1State::timer1Enabled, true);
  for (int card : {a, b}) {
    changes |= setBottomShadow(card, s_.bottomShadow(card).top, false);
    changes |= setRightShadow(card, s_.rightShadow(card).top, false);
  }
  s_.kesimaisuu = static_cast<std::int16_t>(s_.kesimaisuu + 2);
  if (s_.kesimaisuu == cardCount) changes |= stopStopwatch();
  releaseNeighbours(s_.flags, a, b);
  s_.joutai = Joutai::waitingForFirst;
  return changes;
}

}  // namespace pamuroko
