/*
 * Prepares a game in the order form1Activate calls for: the problem list is filled, the cards are
 * captioned and coloured by tier, the start flags are set, and last the text of blocked cards is
 * greyed over its tier colour.
 */
#include "card_status.h"
#include "form1.h"
#include "shuffle.h"

namespace pamuroko {

void Form1::mondaiitiran() { s_.mondai = problemTable(); }

Changes Form1::narabekae() {
  Changes changes;
  // The source must be reseeded before dealProblems gets it, or the deal would follow from the
  // earlier seed.
  random_->reseed(clock_->now());
  dealProblems(s_.mondai, *random_);
  for (int card = 0; card < cardCount; ++card) changes |= setCaption(card, ofCard(s_.mondai, card));
  for (int card = 0; card < cardCount; ++card) {
    const TierColours colours = tierColours(tierOf(card));
    changes |= setBackground(card, colours.background);
    changes |= setTextColour(card, colours.text);
  }
  return changes;
}

void Form1::uemigihidari() { setStartFlags(s_.flags); }

Changes Form1::mojiirohenkou() {
  Changes changes;
  for (int i = recoloured::first; i <= recoloured::last; ++i) {
    if (cardStatus(s_, i) == CardStatus::blockedOnBothSides)
      changes |= setTextColour(i, colours::grey);
    else if (tierOf(i) == 0)
      changes |= setTextColour(i, tierColours(0).text);
    else if (i >= recoloured::firstOfTier1)
      changes |= setTextColour(i, tierColours(1).text);
  }
  return changes;
}

}  // namespace pamuroko
