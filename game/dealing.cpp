/*
 * Sets out a game's cards: mondaiitiran refills the problem list, narabekae deals it and gives
 * every card its tier's colours, and mojiirohenkou must come later, since narabekae would
 * overwrite its grey.
 */
#include "card_status.h"
#include "deal.h"
#include "form1.h"

namespace pamuroko {

void Form1::mondaiitiran() { s_.mondai = problemTable(); }

void Form1::narabekae() {
  random_->reseed(clock_->now());
  dealProblems(s_.mondai, *random_);
  for (int card = 0; card < cardCount; ++card) setCaption(card, ofCard(s_.mondai, card));
  for (int card = 0; card < cardCount; ++card) {
    const TierColours colours = tierColours(tierOf(card));
    setBackground(card, colours.background);
    setTextColour(card, colours.text);
  }
}

void Form1::uemigihidari() { setStartFlags(s_.flags); }

void Form1::mojiirohenkou() {
  // A card in this range that is not blocked, not of tier 0 and below firstOfTier1 keeps its text
  // colour.
  for (int i = recoloured::first; i <= recoloured::last; ++i) {
    if (cardStatus(s_, i) == CardStatus::blockedOnBothSides)
      setTextColour(i, colours::grey);
    else if (tierOf(i) == 0)
      setTextColour(i, tierColours(0).text);
    else if (i >= recoloured::firstOfTier1)
      setTextColour(i, tierColours(1).text);
  }
}

}  // namespace pamuroko
