/*
 * Works out what a screen reader says by comparing the game state before an event with the state
 * after it. Nothing is kept between calls, so the caller needs a snapshot from before the press.
 * Cards are named from their captions, numbers and times become plain digits with Japanese units,
 * and nullopt means silence.
 */
#include "speech.h"

#include "buttons.h"
#include "card_status.h"
#include "scene.h"
#include "spoken_text.h"

namespace pamuroko {

namespace {

namespace words {
const Text chosen = u" を えらびました";
const Text givenBack = u" を もどしました";
const Text paired = u"そろいました。";
const Text pairJoin = u" と ";
const Text left = u"。のこり ";
const Text cardsUnit = u"まい";
const Text finished = u"。せいこう！ ";
const Text otherAnswer = u"こたえが ちがいます";
const Text minutesAfterP = u"ぷん";  // after 1, 3, 4, 6, 8 and 0
const Text minutesAfterF = u"ふん";  // after 2, 5, 7 and 9
const Text seconds = u"びょう";
}  // namespace words

std::optional<int> twoDigits(char16_t tens, char16_t units) {
  if (tens < u'0' || tens > u'9' || units < u'0' || units > u'9') return std::nullopt;
  return (tens - u'0') * 10 + (units - u'0');
}

// Only the last digit picks the ending: 13 ends in 3 and takes ぷん, 15 ends in 5 and takes ふん.
Text spokenMinutes(int minutes) {
  const int last = minutes % 10;
  const bool f = last == 2 || last == 5 || last == 7 || last == 9;
  return spokenNumber(minutes) + (f ? words::minutesAfterF : words::minutesAfterP);
}

Text cardName(const Form1State& s, int card) { return spokenProblem(s.card(card).caption); }

}  // namespace

// The last digit comes out first, so each one goes in at the front: 64 gives "4", then "64". The
// loop runs once even for 0, which gives "0".
Text spokenNumber(int n) {
  Text digits;
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + n % 10));
    n /= 10;
  } while (n > 0);
  return digits;
}

Text spokenTime(const Text& shown) {
  int minutes = 0;
  int seconds = 0;
  if (shown.size() == 5 && shown[2] == u':') {
    const std::optional<int> m = twoDigits(shown[0], shown[1]);
    const std::optional<int> s = twoDigits(shown[3], shown[4]);
    // Both halves must parse; otherwise the text counts as no time at all.
    if (m && s) {
      minutes = *m;
      seconds = *s;
    }
  }
  // Minutes are tested first, or "00:00" would be said as "0ぷん".
  if (minutes == 0) return spokenNumber(seconds) + words::seconds;
  if (seconds == 0) return spokenMinutes(minutes);
  return spokenMinutes(minutes) + u' ' + spokenNumber(seconds) + words::seconds;
}

Text readableDigits(Text text) {
  for (char16_t& c : text) {
    if (c >= u'０' && c <= u'９') c = static_cast<char16_t>(u'0' + (c - u'０'));
    if (c == u'（') c = u'(';
    if (c == u'）') c = u')';
  }
  return text;
}

Text spokenInstructions(const Text& caption) { return readableDigits(spokenText(caption)); }

std::optional<Text> spokenAfterCancel(const Form1State& before, const Form1State& after) {
  // A cancel with no first card chosen stays silent.
  if (before.joutai != Joutai::waitingForSecond || after.joutai != Joutai::waitingForFirst) return std::nullopt;
  return cardName(before, before.ichimaime) + words::givenBack;
}

std::optional<Text> spokenAfterPress(const Form1State& before, const Form1State& after, int card, int button) {
  if (button == buttons::right) return spokenAfterCancel(before, after);
  if (button != buttons::left || card < 0 || card >= cardCount) return std::nullopt;
  // A matched pair raises kesimaisuu by 2 and puts joutai back to waitingForFirst, so the joutai
  // tests below would miss it.
  if (after.kesimaisuu != before.kesimaisuu) {
    const Text pair =
        words::paired + cardName(after, after.ichimaime) + words::pairJoin + cardName(after, after.nimaime);
    if (after.kesimaisuu == cardCount) return pair + words::finished + spokenTime(after.lbltime.caption);
    return pair + words::left + spokenNumber(cardCount - after.kesimaisuu) + words::cardsUnit;
  }
  if (before.joutai == Joutai::waitingForFirst && after.joutai == Joutai::waitingForSecond)
    return cardName(after, after.ichimaime) + words::chosen;
  // A card that could be taken, refused: its answer is not the first card's.
  if (before.joutai == Joutai::waitingForSecond && after.joutai == Joutai::waitingForSecond && !before.timer1Enabled &&
      cardStatus(before, card) == CardStatus::takeable)
    return words::otherAnswer;
  // Left presses on gone, covered or blocked cards end here.
  return std::nullopt;
}

}  // namespace pamuroko
