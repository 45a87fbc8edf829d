#include "card_status.h"
#include "deal.h"
#include "form1.h"

namespace pamuroko {

void Form1::mondaiitiran() { s_.mondai = problemTable(); }

void Form1::narabekae() {
  random_.reseed(clock_.now());
  dealProblems(s_.mondai, random_);
  for (int i = 1; i <= cardCount; ++i) setCaption(i - 1, s_.mondai[static_cast<std::size_t>(i - 1)]);
  for (int card = 0; card < cardCount; ++card) {
    const TierColours colours = tierColours(tierOf(card));
    setBackground(card, colours.background);
    setTextColour(card, colours.text);
  }
}

void Form1::uemigihidari() { setStartFlags(s_.flags); }

void Form1::mojiirohenkou() {
  // Only cards 7 to 35 can ever be blocked on both sides.
  for (int i = 7; i <= 35; ++i) {
    if (cardStatus(s_, i) == CardStatus::blockedOnBothSides)
      setTextColour(i, colours::grey);
    else if (i <= 21)
      setTextColour(i, tierColours(0).text);
    else if (i >= 29)
      setTextColour(i, tierColours(1).text);
  }
}

}  // namespace pamuroko
