/*
 * Judges the program from outside, one event at a time, against a small model of the game kept in
 * model_. The caller takes a snapshot with before, delivers the event, then calls after, which
 * first checks the flags, then the effect this kind of event must have, then the rules that hold
 * between events. The effect checks also move the model on, so the invariants that follow compare
 * the program with the board as it should now be. Separately, reported holds the same snapshot
 * against the list of changes the program announced. The first broken rule comes back as a
 * Violation, and an empty optional means nothing was found.
 */
#include "referee.h"

#include <algorithm>
#include <array>

#include "board_geometry.h"
#include "card_slot.h"
#include "colour.h"
#include "problems.h"

namespace pamuroko::events {

using testing::geometry;

namespace {

// Pads a dividend below ten, so that a problem text keeps its four characters.
constexpr char16_t ideographicSpace = u'\u3000';
constexpr char16_t fullWidthZero = u'\uFF10';
const Text warningText = u"そのカードはえらべません";

using testing::at;

// The digits are compared as one contiguous range, so ASCII digits give nothing, like any other
// character outside it.
std::optional<int> fullWidthDigit(char16_t c) {
  if (c < fullWidthZero || c > fullWidthZero + 9) return std::nullopt;
  return c - fullWidthZero;
}

// Dividend and divisor of a problem text.
std::optional<std::pair<int, int>> problemOf(const Text& caption) {
  if (caption.size() != 4 || caption[2] != u'\u00F7') return std::nullopt;
  const auto tens = caption[0] == ideographicSpace ? std::optional<int>(0) : fullWidthDigit(caption[0]);
  const auto units = fullWidthDigit(caption[1]);
  const auto divisor = fullWidthDigit(caption[3]);
  // A zero divisor is turned away here, so callers can divide by the second number without asking.
  if (!tens || !units || !divisor || *divisor == 0) return std::nullopt;
  // A written leading zero is no problem text either; the tens place of a small dividend has to be
  // the ideographic space.
  if (caption[0] != ideographicSpace && *tens == 0) return std::nullopt;
  return std::pair{*tens * 10 + *units, *divisor};
}

// Holds for 0 to 99 only, since a larger value would push the first character past '9'. The
// stopwatch check takes remainders first to stay in that range.
Text twoDigits(std::int64_t value) {
  return Text{static_cast<char16_t>(u'0' + value / 10), static_cast<char16_t>(u'0' + value % 10)};
}

// Accepts 00:00 to 59:59 in ASCII digits; the tens of minutes and of seconds stop at 5.
bool isTimeLabel(const Text& t) {
  const auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
  return t.size() == 5 && digit(t[0]) && t[0] <= u'5' && digit(t[1]) && t[2] == u':' && digit(t[3]) && t[3] <= u'5' &&
         digit(t[4]);
}

// A black background marks a card that has been picked, whether it waits for its partner or is
// already flying.
bool black(const Card& card) { return card.background == colours::black; }

// Everything on the board apart from the warning and the clock.
bool sameBoard(const Form1State& a, const Form1State& b) {
  // Leaves out lbltyuui, lbltime, tenmetu, timer2Enabled and keika, which the blink and stopwatch
  // ticks may change. Their checks look at those fields separately.
  return a.lbl5 == b.lbl5 && a.kage1 == b.kage1 && a.kage2 == b.kage2 && a.flags == b.flags && a.joutai == b.joutai &&
         a.ichimaime == b.ichimaime && a.nimaime == b.nimaime && a.kotae == b.kotae && a.kesimaisuu == b.kesimaisuu &&
         a.timer1Enabled == b.timer1Enabled && a.timer3Enabled == b.timer3Enabled && a.kaisi == b.kaisi;
}

Violation broken(std::string invariant, std::string detail) {
  return Violation{std::move(invariant), std::move(detail)};
}

std::string cardText(int card) { return "card " + std::to_string(card); }

}  // namespace

// Whole division that drops any remainder. That the problems divide evenly is checked once, when
// startEffect looks at the deal.
std::optional<int> answerOfText(const Text& caption) {
  const auto problem = problemOf(caption);
  if (!problem) return std::nullopt;
  return problem->first / problem->second;
}

namespace {

// The same reading on the path taken for every card after every event:
// 0 for a text that is no problem.
int answerOrZero(const Text& caption) {
  // Has to accept the same texts as problemOf. Zero can stand for "no problem" because the caller
  // takes only answers from 2 to 9.
  if (caption.size() != 4 || caption[2] != u'\u00F7') return 0;
  const auto digit = [](char16_t c) { return c >= fullWidthZero && c <= fullWidthZero + 9 ? c - fullWidthZero : -1; };
  const int tens = caption[0] == ideographicSpace ? 0 : digit(caption[0]);
  const int units = digit(caption[1]);
  const int divisor = digit(caption[3]);
  // One test covers two cases: -1 for a character that is no digit, and 0 for a written leading
  // zero.
  if (tens <= 0 && caption[0] != ideographicSpace) return 0;
  if (units < 0 || divisor <= 0) return 0;
  return (tens * 10 + units) / divisor;
}

}  // namespace

bool Referee::coveredOnBoard(int card) const {
  const std::optional<int> top = geometry().onTop(card);
  return top && onBoard(*top);
}

bool Referee::blockedOnBoard(int card) const {
  const std::optional<int> left = geometry().left(card);
  const std::optional<int> right = geometry().right(card);
  return left && right && onBoard(*left) && onBoard(*right);
}

// The layout depends on whether there has been a return, not on the game number. Starting a game
// leaves reLaid as it is, so the games after a return keep the re-laid positions.
int Referee::layoutTop(int card) const {
  return model_.reLaid ? geometry().reLaidTop(card) : geometry().designTop(card);
}

// Must run before the event is delivered, because every later comparison takes these two snapshots
// as the old state.
void Referee::before(const Event&, const App& app) {
  before_ = app.form1().state();
  appBefore_ = app.state();
}

// Call once after each delivered event, with the local time the program saw while handling it:
// starts and returns are compared with that time to the second.
std::optional<Violation> Referee::after(const Event& event, const App& app, DateTime now) {
  const Form1State& s = app.form1().state();
  // A start from the visible menu sets all flags afresh and is exempt; a start sent while the menu
  // is hidden is not. Comparing the whole flag set first spares the walk over 64 cards when
  // nothing changed.
  if ((event.kind != Kind::mnugame || !appBefore_.mainVisible) && s.flags != before_.flags) {
    for (int k = 0; k < 64; ++k) {
      const std::array<std::pair<const char*, std::pair<std::int16_t, std::int16_t>>, 3> flags{{
          {"ue", {before_.flags.ue[at(k)], s.flags.ue[at(k)]}},
          {"migi", {before_.flags.migi[at(k)], s.flags.migi[at(k)]}},
          {"hidari", {before_.flags.hidari[at(k)], s.flags.hidari[at(k)]}},
      }};
      // A card leaving the board can only free its neighbours, so -1 to 0 is the one change
      // allowed; 0 to -1 would block a card again in the middle of a game.
      for (const auto& [name, change] : flags)
        if (change.first != change.second && !(change.first == -1 && change.second == 0))
          return broken("flags only change from -1 to 0 within a game", std::string(name) + "(" + std::to_string(k) +
                                                                            ") went " + std::to_string(change.first) +
                                                                            " -> " + std::to_string(change.second));
    }
  }
  // The effect comes first because it updates model_, which the invariants then read. Swapped, a
  // matching second card would be held against a board that still has the pair on it.
  if (auto v = effectOf(event, app, now)) return v;
  return invariants(app);
}

// Compares with the snapshot from before, so it has to be asked before the next event's snapshot
// is taken. It looks for changes left unreported; an element reported without having changed
// passes.
std::optional<Violation> Referee::reported(const SceneChanges& changes, const App& app) const {
  const Form1State& s = app.form1().state();
  const Form1State& b = before_;
  const auto shows = [&](WindowId window, std::size_t element) {
    const auto& list = changes.elements[windowSlot(window)];
    // The binary search relies on each window's element list being in ascending order.
    return std::binary_search(list.begin(), list.end(), element);
  };
  // Inside this method the name means "listed as changed in the game window" and hides the member
  // onBoard, which asks about the model.
  const auto onBoard = [&](std::size_t element) { return shows(WindowId::form1, element); };
  for (int k = 0; k < 64; ++k) {
    if (s.lbl5[at(k)] != b.lbl5[at(k)] && !onBoard(elements::card(k)))
      return broken("every change is reported", cardText(k));
    if (s.kage1[at(k)] != b.kage1[at(k)] && !onBoard(elements::bottomShadow(k)))
      return broken("every change is reported", "kage1 of " + cardText(k));
    if (s.kage2[at(k)] != b.kage2[at(k)] && !onBoard(elements::rightShadow(k)))
      return broken("every change is reported", "kage2 of " + cardText(k));
  }
  const AppState& a = app.state();
  const AppState& ab = appBefore_;
  // True when a window appeared or vanished without being marked as changed.
  const auto window = [&](bool now, bool before, WindowId w) {
    return now != before && !changes.windows[windowSlot(w)];
  };
  // Each entry pairs "changed but not reported" with the words for the message. The three timers
  // share one mark, so a change to one or several needs just that mark.
  const std::array<std::pair<bool, const char*>, 7> others{{
      {s.lbltyuui != b.lbltyuui && !onBoard(elements::lbltyuui), "the warning"},
      {s.lbltime != b.lbltime && !onBoard(elements::lbltime), "the time label"},
      {(s.timer1Enabled != b.timer1Enabled || s.timer2Enabled != b.timer2Enabled ||
        s.timer3Enabled != b.timer3Enabled) &&
           !changes.timers,
       "a timer"},
      {window(a.mainVisible, ab.mainVisible, WindowId::main), "the menu window"},
      {window(a.form1Visible, ab.form1Visible, WindowId::form1), "the game window"},
      {window(a.form2Visible, ab.form2Visible, WindowId::form2), "the instructions window"},
      {a.lbl1Caption != ab.lbl1Caption && !shows(WindowId::form2, elements::lbl1), "the instructions"},
  }};
  for (const auto& [unreported, what] : others)
    if (unreported) return broken("every change is reported", what);
  return std::nullopt;
}

// Picks the check for the event's kind. The checks for presses, cancels, the removal animation,
// starts and returns also update model_.
std::optional<Violation> Referee::effectOf(const Event& event, const App& app, DateTime now) {
  const Form1State& s = app.form1().state();
  const Form1State& b = before_;
  switch (event.kind) {
    case Kind::press:
      return pressEffect(event, s);
    case Kind::label1:
      return cancelEffect(s);
    case Kind::lblmoto:
    case Kind::form1Close:
      return returnEffect(app, now);
    case Kind::mnugame:
      return startEffect(app, now);
    case Kind::mnuasobikata:
    case Kind::command1:
    case Kind::form2Close:
    case Kind::clock:
      // These events may switch windows or move the clock, but the game window's state has to stay
      // equal in every field, the stopwatch label included.
      if (!(s == b)) return broken("only the game window's own events change the game", describe(event));
      return std::nullopt;
    case Kind::timer1:
      return timer1Effect(s);
    case Kind::timer2:
      if (!sameBoard(s, b)) return broken("the blink touches only the warning", "");
      // From count 0 the ticks give 1 shown, 2 hidden, 3 shown and so on to 8 hidden; the ninth
      // tick wraps to 0, stays hidden and stops the timer. The warning thus appears four times, at
      // counts 1, 3, 5 and 7.
      if (s.tenmetu != (b.tenmetu + 1) % 9 || s.timer2Enabled != (b.tenmetu != 8) ||
          s.lbltyuui.visible != (b.tenmetu % 2 == 0 && b.tenmetu != 8))
        return broken("the warning blinks nine ticks",
                      "tenmetu " + std::to_string(b.tenmetu) + " -> " + std::to_string(s.tenmetu));
      return std::nullopt;
    case Kind::timer3: {
      if (!sameBoard(s, b)) return broken("the stopwatch tick touches only the clock", "");
      // A tick within the second of the start has nothing new to show, so the old text, perhaps
      // from an earlier game, must still stand.
      if (now == s.kaisi) {
        if (s.lbltime != b.lbltime) return broken("the label keeps its text in the start second", "");
        return std::nullopt;
      }
      const std::int64_t e = now.seconds - s.kaisi.seconds;
      if (e < 0) return std::nullopt;  // the clock set back: only the form of the label is promised
      // 3725 seconds give "01:02:05", and the label shows the part from the fourth character on,
      // "02:05". Hours wrap at 24 and do not reach the label, which starts over at 00:00 after
      // each hour.
      const Text keika = twoDigits((e / 3600) % 24) + u":" + twoDigits((e / 60) % 60) + u":" + twoDigits(e % 60);
      if (s.keika != keika || s.lbltime.caption != keika.substr(3))
        return broken("the label shows the time since the start", std::to_string(e) + " s elapsed");
      return std::nullopt;
    }
    case Kind::paint:
      if (!sameBoard(s, b) || s.lbltime != b.lbltime) return broken("a repaint touches only the clock box", "");
      return std::nullopt;
  }
  return std::nullopt;
}

// Cases are settled in order: ignored presses, the right button, the warning, then the first or
// second card. The model still shows the board before the press until a match is accepted at the
// end.
std::optional<Violation> Referee::pressEffect(const Event& event, const Form1State& s) {
  const Form1State& b = before_;
  const int i = event.card;
  // While a pair flies every press is ignored, the right button too; so is a press on a hidden
  // card or with another button.
  if (b.timer1Enabled || !b.lbl5[at(i)].visible || (event.button != buttons::left && event.button != buttons::right)) {
    if (!(s == b)) return broken("an ignored press changes nothing", describe(event));
    return std::nullopt;
  }
  if (event.button == buttons::right) return cancelEffect(s);

  // The warning is judged apart from taking the card, so a press on a blocked card must warn
  // whether or not a first card is pending.
  const bool warn = blockedOnBoard(i);
  if (warn && (!s.timer2Enabled || s.lbltyuui.caption != warningText))
    return broken("a press on a card blocked on both sides warns", cardText(i));
  if (!warn && (s.timer2Enabled != b.timer2Enabled || s.lbltyuui != b.lbltyuui || s.tenmetu != b.tenmetu))
    return broken("only a card blocked on both sides warns", cardText(i));

  if (!model_.pending) {
    if (!takeableOnBoard(i)) {
      // Only cards and state are compared on a refusal, because the same press may have started
      // the warning.
      if (s.lbl5 != b.lbl5 || s.joutai != b.joutai)
        return broken("a card that cannot be taken is refused", cardText(i));
      return std::nullopt;
    }
    // The pending card's answer must be kept in kotae, since the second card has to have the same
    // one.
    if (s.joutai != Joutai::waitingForSecond || s.ichimaime != i || !black(s.lbl5[at(i)]) ||
        s.kotae != answerOfText(s.lbl5[at(i)].caption))
      return broken("a takeable card becomes the pending first card", cardText(i));
    model_.pending = i;
    return std::nullopt;
  }

  const int p = *model_.pending;
  const auto answer = answerOfText(b.lbl5[at(i)].caption);
  // "５６÷８" and "１４÷２" match, both being 7. Pressing the pending card again is no match, and
  // testing that answer has a value keeps two unreadable texts from counting as equal.
  const bool match = takeableOnBoard(i) && i != p && answer && answer == answerOfText(b.lbl5[at(p)].caption);
  if (!match) {
    // A refused second card leaves the first one pending and black; the player may go on to try
    // another.
    if (s.lbl5 != b.lbl5 || s.joutai != Joutai::waitingForSecond || s.ichimaime != p || s.kesimaisuu != b.kesimaisuu ||
        s.flags != b.flags)
      return broken("a second card that does not match is refused", cardText(i) + " after " + cardText(p));
    return std::nullopt;
  }
  if (s.kesimaisuu != b.kesimaisuu + 2 || s.joutai != Joutai::waitingForFirst || s.ichimaime != p || s.nimaime != i ||
      !s.timer1Enabled || !black(s.lbl5[at(p)]) || !black(s.lbl5[at(i)]))
    return broken("a matching second card makes a flying pair", cardText(p) + " and " + cardText(i));
  // The pair counts as removed from this press on, though both cards are still visible and flying.
  // Neighbours are freed and kesimaisuu rises by two now, not when the animation ends.
  model_.removed.set(at(p));
  model_.removed.set(at(i));
  model_.flying = std::pair{p, i};
  model_.pending.reset();
  return std::nullopt;
}

// Shared by the cancel label and the right button, so both must do exactly the same.
std::optional<Violation> Referee::cancelEffect(const Form1State& s) {
  const Form1State& b = before_;
  bool anyBlack = false;
  for (int k = 0; k < 64; ++k) {
    // Starts from a copy of the old card and replaces only the background, so any other change to
    // the card shows up in the comparison.
    Card expected = b.lbl5[at(k)];
    if (black(expected)) {
      anyBlack = true;
      expected.background = tierColours(geometry().place(k).tier).background;
    }
    if (s.lbl5[at(k)] != expected) return broken("a cancel gives every black card its tier colour", cardText(k));
  }
  // With no black card the state stays as it was. A cancel during the animation recolours the
  // flying pair as well but leaves Timer1 running, which is why flying is not reset below.
  if (s.joutai != (anyBlack ? Joutai::waitingForFirst : b.joutai) || s.flags != b.flags ||
      s.kesimaisuu != b.kesimaisuu || s.timer1Enabled != b.timer1Enabled)
    return broken("a cancel changes nothing but the colours and the state", "");
  model_.pending.reset();
  return std::nullopt;
}

// Judges one step of the flight and forgets the pair once it has gone, which is when the
// invariants expect Timer1 to be off.
std::optional<Violation> Referee::timer1Effect(const Form1State& s) {
  const Form1State& b = before_;
  if (!model_.flying) return broken("Timer1 runs only while a pair flies", "");
  const auto [first, second] = *model_.flying;
  for (int k = 0; k < 64; ++k)
    if (k != first && k != second && s.lbl5[at(k)] != b.lbl5[at(k)])
      return broken("the removal animation moves only its pair", cardText(k));
  for (int k : {first, second})
    if (s.lbl5[at(k)].top != b.lbl5[at(k)].top - 1000)
      return broken("the removal animation moves its pair up 1000 a tick", cardText(k));
  // A card is 750 high, so at -750 it has left the top edge. Tops of 945 and 2445 are -2055 and
  // -555 after three ticks, so both stay visible; the fourth makes them -3055 and -1555 and hides
  // both.
  const bool gone = s.lbl5[at(first)].top <= -750 && s.lbl5[at(second)].top <= -750;
  // Visibility and the timer must each be the opposite of gone, so equality is the break.
  if (s.lbl5[at(first)].visible == gone || s.lbl5[at(second)].visible == gone || s.timer1Enabled == gone)
    return broken("the pair is hidden together when both are off the board", "");
  if (gone) model_.flying.reset();
  return std::nullopt;
}

// Resets the model before checking, since the checks and the invariants after them describe the
// new game. reLaid is left alone.
std::optional<Violation> Referee::startEffect(const App& app, DateTime now) {
  if (!appBefore_.mainVisible) return std::nullopt;  // the menu was not there to click
  const Form1State& s = app.form1().state();
  model_.inGame = true;
  model_.removed.reset();
  model_.flying.reset();
  model_.pending.reset();
  model_.stopwatchStart = now;
  if (!app.state().form1Visible || app.state().mainVisible) return broken("ゲーム shows the game window", "");
  if (auto v = wholeBoard(s)) return v;
  std::bitset<64> problems;
  for (int k = 0; k < 64; ++k) {
    const Card& c = s.lbl5[at(k)];
    const auto problem = problemOf(c.caption);
    if (!problem || problem->first % problem->second != 0 || problem->second < 2 ||
        problem->first / problem->second < 2)
      return broken("a start deals the 64 problems", cardText(k) + " has no problem");
    // With divisor and quotient from 2 to 9 every problem has its own bit from 0 to 63: "５６÷８" is
    // 8 * 6 + 7 - 2 = 53.
    problems.set(at(8 * (problem->second - 2) + problem->first / problem->second - 2));
    const TierColours colours = tierColours(geometry().place(k).tier);
    const bool blocked = geometry().left(k) && geometry().right(k);
    if (c.background != colours.background || c.textColour != (blocked ? colours::grey : colours.text))
      return broken("a start paints every card in its tier's colours", cardText(k));
    if (s.flags.ue[at(k)] != geometry().startUe(k) || s.flags.migi[at(k)] != geometry().startMigi(k) ||
        s.flags.hidari[at(k)] != geometry().startHidari(k))
      return broken("a start sets the flags of a full board", cardText(k));
  }
  // Sixty-four cards have to fill sixty-four bits, so a problem dealt twice leaves another bit
  // unset and is caught here.
  if (!problems.all()) return broken("a start deals the 64 problems", "some problem is missing");
  if (s.joutai != Joutai::waitingForFirst || s.kesimaisuu != 0 || s.timer1Enabled || !s.timer3Enabled || s.kaisi != now)
    return broken("a start leaves the state clean", "joutai " + std::to_string(static_cast<int>(s.joutai)));
  return std::nullopt;
}

// The return label and the game window's close box are held to the same result: the menu shown
// over a board laid out whole again.
std::optional<Violation> Referee::returnEffect(const App& app, DateTime now) {
  const Form1State& s = app.form1().state();
  model_.inGame = false;
  // Set before wholeBoard is asked, because the very first return already moves the cards to the
  // new positions. The removed cards stay in the model until the next start; with inGame false the
  // invariants do not consult them.
  model_.reLaid = true;
  model_.flying.reset();
  model_.pending.reset();
  model_.stopwatchStart = now;
  if (app.state().form1Visible || !app.state().mainVisible) return broken("もとにもどす shows the menu", "");
  if (auto v = wholeBoard(s)) return v;
  if (s.kesimaisuu != 0 || !s.timer3Enabled || s.timer1Enabled || s.joutai != Joutai::waitingForFirst || s.kaisi != now)
    return broken("a return restarts the stopwatch with nothing pending",
                  "joutai " + std::to_string(static_cast<int>(s.joutai)));
  return std::nullopt;
}

std::optional<Violation> Referee::wholeBoard(const Form1State& s) const {
  // The distance from a card's top to its bottom shadow. For a card at 945 the shadow lies at 1680
  // before the first return and at 1695 after it, the latter exactly at the card's lower edge.
  const int pitch = model_.reLaid ? 750 : 735;
  for (int k = 0; k < 64; ++k) {
    const Card& c = s.lbl5[at(k)];
    if (!c.visible || c.top != layoutTop(k) || c.height != 750 || s.kage1[at(k)] != Shadow{c.top + pitch, true} ||
        s.kage2[at(k)] != Shadow{c.top, true})
      return broken("the board is whole with every card and shadow in place", cardText(k));
  }
  return std::nullopt;
}

// Takes nothing from the event itself, only the state and the model. General rules come first,
// then those of a running game or of the time between games.
std::optional<Violation> Referee::invariants(const App& app) const {
  const AppState& a = app.state();
  // No event may end the program either, so the ended mark counts as a break here.
  if (a.ended || int{a.mainVisible} + int{a.form1Visible} + int{a.form2Visible} != 1)
    return broken("exactly one window is visible", "");
  const Form1State& s = app.form1().state();
  // Before the first load the state must equal a freshly made one, and the remaining rules do not
  // apply yet.
  if (!a.form1Loaded) {
    if (!(s == Form1State{})) return broken("the game window is untouched before it is loaded", "");
    return std::nullopt;
  }
  // Checked ahead of the game rules, which use ichimaime as an index into the cards.
  if (s.ichimaime < 0 || s.ichimaime > 63 || s.nimaime < 0 || s.nimaime > 63)
    return broken("every index is in 0 to 63", std::to_string(s.ichimaime) + ", " + std::to_string(s.nimaime));
  if (s.joutai != Joutai::waitingForFirst && s.joutai != Joutai::waitingForSecond)
    return broken("the state is 1 or 2 between events", std::to_string(static_cast<int>(s.joutai)));
  if (s.tenmetu < 0 || s.tenmetu > 8) return broken("the blink count is 0 to 8", std::to_string(s.tenmetu));
  for (int k = 0; k < 64; ++k)
    for (auto flag : {s.flags.ue[at(k)], s.flags.migi[at(k)], s.flags.hidari[at(k)]})
      if (flag != 0 && flag != -1) return broken("flags hold only -1 and 0", cardText(k));
  if (!s.timer2Enabled && (s.tenmetu != 0 || s.lbltyuui.visible))
    return broken("the warning is hidden between blinks", "");
  // Agrees with the tick check: odd counts show the warning. At 0, just after a press has started
  // the blinking, it is still hidden.
  if (s.timer2Enabled && s.lbltyuui.visible != (s.tenmetu % 2 == 1))
    return broken("the warning shows on every other tick", std::to_string(s.tenmetu));
  // An empty label is allowed, since the text is compared only once a stopwatch tick has had
  // reason to write it.
  if (!s.lbltime.caption.empty() && !isTimeLabel(s.lbltime.caption)) return broken("the time label is mm:ss", "");
  if (s.timer1Enabled != model_.flying.has_value()) return broken("Timer1 runs exactly while a pair flies", "");
  if (s.kaisi != model_.stopwatchStart) return broken("the stopwatch runs from the last start or return", "");
  if (model_.inGame) return gameInvariants(s);
  if (s.kesimaisuu != 0 || !s.timer3Enabled || s.joutai != Joutai::waitingForFirst)
    return broken("between games the stopwatch runs with nothing counted or pending", "");
  return wholeBoard(s);
}

// One pass compares each card with the model and counts the answers; a second one settles which
// cards may be black.
std::optional<Violation> Referee::gameInvariants(const Form1State& s) const {
  std::array<int, 10> answers{};
  for (int k = 0; k < 64; ++k) {
    const Card& c = s.lbl5[at(k)];
    // A flying pair is already off the board in the model yet still visible, so it needs this
    // exception until the animation ends.
    const bool flying = model_.flying && (model_.flying->first == k || model_.flying->second == k);
    if (!onBoard(k)) {
      // Shadows vanish with the match itself, even while the card above them is still flying.
      if (s.kage1[at(k)].visible || s.kage2[at(k)].visible) return broken("a removed card has no shadows", cardText(k));
      if (!flying && c.visible) return broken("a removed card that has flown away is hidden", cardText(k));
      continue;
    }
    const int pitch = model_.reLaid ? 750 : 735;
    if (!c.visible || c.top != layoutTop(k) || s.kage1[at(k)] != Shadow{c.top + pitch, true} ||
        s.kage2[at(k)] != Shadow{c.top, true})
      return broken("a card on the board stays in its place with its shadows", cardText(k));
    // Ties the program's flags to the model both ways: a flag cleared too early breaks the rule
    // just as one left standing does.
    if ((s.flags.ue[at(k)] != 0) != coveredOnBoard(k))
      return broken("covered exactly when a card on the board lies on it", cardText(k));
    const bool blocked = blockedOnBoard(k);
    // Having one side free is enough, so only both flags set together count as blocked.
    if ((s.flags.hidari[at(k)] != 0 && s.flags.migi[at(k)] != 0) != blocked)
      return broken("blocked exactly when cards on the board lie on both sides", cardText(k));
    if ((c.textColour == colours::grey) != blocked)
      return broken("grey text exactly on the cards blocked on both sides", cardText(k));
    const int answer = answerOrZero(c.caption);
    // Also keeps the index into the ten counters below in range.
    if (answer < 2 || answer > 9) return broken("every card shows a problem", cardText(k));
    ++answers[static_cast<std::size_t>(answer)];
  }
  const auto removed = static_cast<int>(model_.removed.count());
  if (s.kesimaisuu != removed)
    return broken("kesimaisuu counts the cards removed in this game",
                  std::to_string(s.kesimaisuu) + " against " + std::to_string(removed));
  // A full deal has each answer from 2 to 9 eight times, once for each divisor, and a match takes
  // two equal ones. An odd count means cards with different answers left together.
  for (std::size_t answer = 2; answer < answers.size(); ++answer)
    if (answers[answer] % 2 != 0)
      return broken("the cards on the board carry each answer an even number of times", std::to_string(answer));
  // The last match stops the stopwatch at once; it does not wait for the pair to fly off.
  if (s.timer3Enabled != (removed < 64)) return broken("the stopwatch stops exactly when all 64 are gone", "");

  for (int k = 0; k < 64; ++k) {
    const Card& c = s.lbl5[at(k)];
    // Hidden cards are passed over because a pair that has flown away may keep its black
    // background.
    if (!c.visible || !black(c)) continue;
    const bool flying = model_.flying && (model_.flying->first == k || model_.flying->second == k);
    if (!flying && !(s.joutai == Joutai::waitingForSecond && k == s.ichimaime))
      return broken("a visible black card is the pending one or flying", cardText(k));
  }
  // Program and model have to agree in both directions: state 2 needs the same pending card in the
  // model, and a pending card in the model needs state 2.
  if (s.joutai == Joutai::waitingForSecond) {
    const Card& c = s.lbl5[at(s.ichimaime)];
    if (!c.visible || !black(c) || !onBoard(s.ichimaime) || model_.pending != s.ichimaime)
      return broken("in state 2 the pending first card is on the board and black", cardText(s.ichimaime));
  } else if (model_.pending) {
    return broken("a pending first card means state 2", cardText(*model_.pending));
  }
  return std::nullopt;
}

}  // namespace pamuroko::events
