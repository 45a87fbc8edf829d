/*
 * Checks the referee itself: each fixture test starts from a real game that seed 7 plays three
 * pairs in, damages a copy of the game state, installs it and expects the referee to name the
 * exact rule that broke. One table damages the state at rest, one damages it in place of an
 * event's effect, and one leaves a change unreported. Rows put the good state back when done, so
 * they do not depend on one another. The last two tests cover shrink, first on a plain list and
 * then on a generated run replayed from its seed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "board_geometry.h"
#include "card_slot.h"
#include "session.h"
#include "shrink.h"

namespace pamuroko::events {
namespace {

using testing::at;

// A game three pairs in, nothing pending and nothing flying.
class GameUnderWay : public ::testing::Test {
 public:
  // Plays through the session and not by setting state, so that the referee's model follows the
  // game and knows the six removed cards. play returns a violation or nothing, so ASSERT_FALSE
  // means that the event was judged correct. Timer1 is ticked until it stops, so each pair has
  // flown away before the next is sought.
  void SetUp() override {
    ASSERT_FALSE(session.play(simple(Kind::mnugame)));
    for (int pair = 0; pair < 3; ++pair) {
      const auto [a, b] = takeablePair();
      // The search gives -1 when no pair can be taken, and that must stop the set-up before it is
      // pressed as a card.
      ASSERT_GE(a, 0) << "no pair to take";
      ASSERT_FALSE(session.play(press(a, 1)));
      ASSERT_FALSE(session.play(press(b, 1)));
      while (state().timer1Enabled) ASSERT_FALSE(session.play(simple(Kind::timer1)));
    }
  }

  // Both cards must be takeable at the same moment, and b starts above a so that no card is paired
  // with itself. Cards match by the answer read from their text, not by the text itself. It asks
  // the referee's model what is on the board, so it is right only while the model and the state
  // agree.
  std::pair<int, int> takeablePair() const {
    for (int a = 0; a < 64; ++a)
      for (int b = a + 1; b < 64; ++b)
        if (referee().takeableOnBoard(a) && referee().takeableOnBoard(b) &&
            answerOfText(state().lbl5[at(a)].caption) == answerOfText(state().lbl5[at(b)].caption))
          return {a, b};
    return {-1, -1};
  }

  // The first card that satisfies the test.
  int cardWhere(const std::function<bool(int)>& test) const {
    for (int k = 0; k < 64; ++k)
      if (test(k)) return k;
    // ASSERT macros cannot be used in a function that returns a value, so the failure is recorded
    // here and the search goes on to return 0, which is still a valid index for the caller.
    ADD_FAILURE() << "no such card";
    return 0;
  }

  const Form1State& state() const { return session.app().form1().state(); }
  // The game window with its state changed behind the handlers' back.
  template <class Change>
  void corrupt(Change change) {
    // The change works on a copy, so the session keeps its old state until the change is complete.
    // The referee's model is not told, and that disagreement is what the tests want it to find.
    Form1State s = state();
    change(s);
    session.replaceGameState(s);
  }
  const Referee& referee() const { return session.referee(); }

  Session session{7};
};

// One row: a name for the trace, the damage to do, and the text the referee must answer with. The
// text is compared whole, so rewording a rule in the referee means rewording it here.
struct Corruption {
  const char* what;
  std::function<void(GameUnderWay&, Form1State&)> apply;
  const char* invariant;
};

TEST_F(GameUnderWay, TheRefereeNamesEveryCorruptedState) {
  const auto onBoard = [this](int k) { return referee().onBoard(k); };
  // Not being on the board means removed only because a game is under way; outside a game onBoard
  // is false for all cards.
  const auto removed = [this](int k) { return !referee().onBoard(k); };
  const std::vector<Corruption> table{
      {"a covered card uncovered",
       [&](GameUnderWay& g, Form1State& s) {
         s.flags.ue[at(g.cardWhere([&](int k) { return onBoard(k) && g.referee().coveredOnBoard(k); }))] = 0;
       },
       "covered exactly when a card on the board lies on it"},
      {"a free card covered",
       [&](GameUnderWay& g, Form1State& s) {
         s.flags.ue[at(g.cardWhere([&](int k) { return onBoard(k) && !g.referee().coveredOnBoard(k); }))] = -1;
       },
       "covered exactly when a card on the board lies on it"},
      {"a blocked card freed",
       [&](GameUnderWay& g, Form1State& s) {
         // Clearing one side flag is enough, since a card is blocked only with neighbours on both
         // sides.
         s.flags.hidari[at(g.cardWhere([&](int k) { return onBoard(k) && g.referee().blockedOnBoard(k); }))] = 0;
       },
       "blocked exactly when cards on the board lie on both sides"},
      {"a blocked card not grey",
       [&](GameUnderWay& g, Form1State& s) {
         s.lbl5[at(g.cardWhere([&](int k) { return onBoard(k) && g.referee().blockedOnBoard(k); }))].textColour =
             0x00C0C0;
       },
       "grey text exactly on the cards blocked on both sides"},
      {"a pair too many counted", [](GameUnderWay&, Form1State& s) { s.kesimaisuu += 2; },
       "kesimaisuu counts the cards removed in this game"},
      {"a card showing another answer",
       [&](GameUnderWay& g, Form1State& s) {
         // Card x takes the text of a card with a different answer, so one answer loses a card and
         // another gains one. With four cards each, the counts become 3 and 5, both odd. A card y
         // with the same answer would leave the counts even and break nothing.
         const int x = g.cardWhere(onBoard);
         const int y = g.cardWhere([&](int k) {
           return onBoard(k) && answerOfText(s.lbl5[at(k)].caption) != answerOfText(s.lbl5[at(x)].caption);
         });
         s.lbl5[at(x)].caption = s.lbl5[at(y)].caption;
       },
       "the cards on the board carry each answer an even number of times"},
      {"state 2 with nothing pending", [](GameUnderWay&, Form1State& s) { s.joutai = Joutai::waitingForSecond; },
       "in state 2 the pending first card is on the board and black"},
      {"state 0 between events", [](GameUnderWay&, Form1State& s) { s.joutai = Joutai::none; },
       "the state is 1 or 2 between events"},
      {"a first card beyond the board", [](GameUnderWay&, Form1State& s) { s.ichimaime = 64; },
       "every index is in 0 to 63"},
      {"a second card below the board", [](GameUnderWay&, Form1State& s) { s.nimaime = -1; },
       "every index is in 0 to 63"},
      {"the stopwatch stopped early", [](GameUnderWay&, Form1State& s) { s.timer3Enabled = false; },
       "the stopwatch stops exactly when all 64 are gone"},
      {"a one-digit minute", [](GameUnderWay&, Form1State& s) { s.lbltime.caption = u"1:00"; },
       "the time label is mm:ss"},
      {"sixty minutes", [](GameUnderWay&, Form1State& s) { s.lbltime.caption = u"60:00"; }, "the time label is mm:ss"},
      {"a stray black card",
       [&](GameUnderWay& g, Form1State& s) { s.lbl5[at(g.cardWhere(onBoard))].background = colours::black; },
       "a visible black card is the pending one or flying"},
      {"a flag of 1", [](GameUnderWay&, Form1State& s) { s.flags.migi[3] = 1; }, "flags hold only -1 and 0"},
      {"Timer1 with nothing flying", [](GameUnderWay&, Form1State& s) { s.timer1Enabled = true; },
       "Timer1 runs exactly while a pair flies"},
      {"a card on the board hidden",
       [&](GameUnderWay& g, Form1State& s) { s.lbl5[at(g.cardWhere(onBoard))].visible = false; },
       "a card on the board stays in its place with its shadows"},
      {"a card on the board moved", [&](GameUnderWay& g, Form1State& s) { s.lbl5[at(g.cardWhere(onBoard))].top += 15; },
       "a card on the board stays in its place with its shadows"},
      {"a removed card's shadow back",
       [&](GameUnderWay& g, Form1State& s) { s.kage2[at(g.cardWhere(removed))].visible = true; },
       "a removed card has no shadows"},
      {"a removed card back", [&](GameUnderWay& g, Form1State& s) { s.lbl5[at(g.cardWhere(removed))].visible = true; },
       "a removed card that has flown away is hidden"},
      {"the warning out of step",
       [](GameUnderWay&, Form1State& s) {
         // The three fields go together: the running timer puts the warning in the middle of its
         // blinking, where being hidden at count 3 is the wrong phase. With the timer off, a
         // hidden warning would be correct.
         s.timer2Enabled = true;
         s.tenmetu = 3;
         s.lbltyuui.visible = false;
       },
       "the warning shows on every other tick"},
      {"the warning left showing", [](GameUnderWay&, Form1State& s) { s.lbltyuui.visible = true; },
       "the warning is hidden between blinks"},
      {"the stopwatch started elsewhen", [](GameUnderWay&, Form1State& s) { s.kaisi.seconds -= 1; },
       "the stopwatch runs from the last start or return"},
  };
  // A copy and not a reference, because state() shows whatever corrupt has just installed.
  const Form1State good = state();
  for (const Corruption& c : table) {
    SCOPED_TRACE(c.what);
    // The undamaged state must pass first, so that the violation below can come only from this
    // row's change.
    ASSERT_FALSE(referee().invariants(session.app()));
    corrupt([&](Form1State& s) { c.apply(*this, s); });
    const auto violation = referee().invariants(session.app());
    ASSERT_TRUE(violation);
    // EXPECT lets the loop go on to restore the state and try the remaining rows after a wrong
    // name.
    EXPECT_EQ(violation->invariant, c.invariant);
    session.replaceGameState(good);
  }
}

// What the core did instead of what the event asked for.
struct WrongEffect {
  const char* what;
  // A function and not a ready event, so that the card to press is chosen from the board when the
  // row runs.
  std::function<Event(GameUnderWay&)> event;
  std::function<void(GameUnderWay&, Form1State&)> instead;
  const char* invariant;
};

// The event is never sent to the program. The referee notes it, the row's change stands in for
// what the program would have done, and the referee then judges the result.
TEST_F(GameUnderWay, TheRefereeNamesEveryWrongEffect) {
  const auto takeable = [](GameUnderWay& g) {
    return g.cardWhere([&](int k) { return g.referee().takeableOnBoard(k); });
  };
  const auto covered = [](GameUnderWay& g) {
    return g.cardWhere([&](int k) { return g.referee().onBoard(k) && g.referee().coveredOnBoard(k); });
  };
  const std::vector<WrongEffect> table{
      {"a flag set again", [](GameUnderWay&) { return clockMove(1); },
       [&](GameUnderWay& g, Form1State& s) {
         // Setting a flag on a free card breaks the covering rule in the table above. Here the
         // referee also knows the state before the event, so it names the forbidden change from 0
         // to -1 instead.
         s.flags.ue[at(g.cardWhere([&](int k) { return s.flags.ue[at(k)] == 0; }))] = -1;
       },
       "flags only change from -1 to 0 within a game"},
      {"the clock moving the board", [](GameUnderWay&) { return clockMove(60); },
       [](GameUnderWay&, Form1State& s) { s.lbltime.caption = u"01:00"; },
       "only the game window's own events change the game"},
      {"a takeable card ignored", [&](GameUnderWay& g) { return press(takeable(g), 1); },
       [](GameUnderWay&, Form1State&) {}, "a takeable card becomes the pending first card"},
      {"a covered card taken", [&](GameUnderWay& g) { return press(covered(g), 1); },
       [&](GameUnderWay& g, Form1State& s) {
         // This is the very card the event pressed: the search asks the session's own referee,
         // which has not seen the event. The three changes together are what taking a free card
         // would do, so only the refusal is missing.
         const int k = covered(g);
         s.lbl5[at(k)].background = colours::black;
         s.ichimaime = static_cast<std::int16_t>(k);
         s.joutai = Joutai::waitingForSecond;
       },
       "a card that cannot be taken is refused"},
      {"a button nobody handles", [&](GameUnderWay& g) { return press(takeable(g), 3); },
       [](GameUnderWay&, Form1State& s) { s.joutai = Joutai::waitingForSecond; }, "an ignored press changes nothing"},
      {"a cancel that leaves a card black", [](GameUnderWay&) { return simple(Kind::label1); },
       [&](GameUnderWay& g, Form1State& s) { s.lbl5[at(takeable(g))].background = colours::black; },
       "a cancel gives every black card its tier colour"},
      {"a blink that skips a tick", [](GameUnderWay&) { return simple(Kind::timer2); },
       [](GameUnderWay&, Form1State& s) { s.tenmetu = 0; }, "the warning blinks nine ticks"},
      {"a tick in the wrong minute", [](GameUnderWay&) { return simple(Kind::timer3); },
       [](GameUnderWay& g, Form1State& s) {
         // The clock has not moved since the game started, so 61 seconds have now passed and the
         // label is due to read 01:01. The row writes 00:01, with the seconds right and the minute
         // wrong.
         g.session.clock().advance(61);
         s.keika = u"00:00:01";
         s.lbltime.caption = u"00:01";
       },
       "the label shows the time since the start"},
  };
  const Form1State good = state();
  const DateTime now = session.clock().now();
  for (const WrongEffect& w : table) {
    SCOPED_TRACE(w.what);
    const Event event = w.event(*this);
    Referee referee = session.referee();  // judged on a copy, to start each case afresh
    referee.before(event, session.app());
    corrupt([&](Form1State& s) { w.instead(*this, s); });
    // The time is read after the change, because a row may move the clock as well.
    const auto violation = referee.after(event, session.app(), session.clock().now());
    ASSERT_TRUE(violation);
    EXPECT_EQ(violation->invariant, w.invariant);
    session.replaceGameState(good);
    // Without this, a row that advances the clock would shift the elapsed time for the rows after
    // it.
    session.clock().set(now.seconds);
  }
}

// A change the program did not report would stay unseen in the window.
TEST_F(GameUnderWay, TheRefereeNamesEveryUnreportedChange) {
  const std::vector<std::pair<const char*, std::function<void(Form1State&)>>> table{
      {"a card moved", [](Form1State& s) { s.lbl5[9].top += 1; }},
      {"a bottom shadow hidden", [](Form1State& s) { s.kage1[9].visible = !s.kage1[9].visible; }},
      {"a right shadow hidden", [](Form1State& s) { s.kage2[9].visible = !s.kage2[9].visible; }},
      {"the warning shown", [](Form1State& s) { s.lbltyuui.visible = true; }},
      {"the time rewritten", [](Form1State& s) { s.lbltime.caption = u"00:07"; }},
      {"a timer started", [](Form1State& s) { s.timer2Enabled = true; }},
  };
  const Form1State good = state();
  for (const auto& [what, change] : table) {
    SCOPED_TRACE(what);
    Referee referee = session.referee();
    // A clock move of zero seconds asks nothing of the game; it is there to make the referee
    // record the state to compare with.
    referee.before(clockMove(0), session.app());
    corrupt(change);
    // An empty SceneChanges claims that nothing changed, so the one change made by the row is
    // unreported.
    const auto violation = referee.reported(SceneChanges{}, session.app());
    ASSERT_TRUE(violation);
    EXPECT_EQ(violation->invariant, "every change is reported");
    session.replaceGameState(good);
  }
}

// Of 40 events, dropping either half of 20 loses a needed one. Slices of 10 come next, and 20 to
// 29 is the first that can go. The slices then get smaller until just the three are left, in their
// old order, since shrink only removes.
TEST(Shrink, KeepsJustTheEventsThatTogetherBreakIt) {
  std::vector<Event> events;
  for (int i = 0; i < 40; ++i) events.push_back(clockMove(i));
  const auto fails = [](const std::vector<Event>& list) {
    const auto has = [&](std::int64_t s) { return std::find(list.begin(), list.end(), clockMove(s)) != list.end(); };
    return has(7) && has(13) && has(31);
  };
  EXPECT_EQ(shrink(events, fails), (std::vector<Event>{clockMove(7), clockMove(13), clockMove(31)}));
}

// A stand-in fault: two pairs taken in one game. The shortest list that
// shows it replays to it from the seed's start, and no event can go.
TEST(Shrink, ReplaysAGeneratedRunDownToTheEventsItNeeds) {
  constexpr std::uint64_t seed = 3;
  const auto twoPairs = [](const std::vector<Event>& events) {
    Session session(seed);
    for (const Event& e : events) {
      // play drops an event that cannot be delivered, so a list with its start or some presses cut
      // out still runs. Its verdict is ignored because only the card count matters here.
      session.play(e);
      // The count is of cards, so 4 means two pairs. Testing it after each event makes whatever
      // follows the second pair droppable.
      if (session.app().form1().state().kesimaisuu >= 4) return true;
    }
    return false;
  };
  std::vector<Event> log;
  {
    Session session(seed);
    std::mt19937_64 random(seed);
    while (session.app().form1().state().kesimaisuu < 4) {
      // Noise around the presses that matter.
      const std::array<Event, 6> noise{simple(Kind::timer3), clockMove(61),
                                       simple(Kind::label1), press(static_cast<int>(random() % 64), 1),
                                       simple(Kind::timer2), simple(Kind::paint)};
      log.push_back(noise[random() % noise.size()]);
      session.play(log.back());
      // After each noise event comes one that moves the game on: a start if the window is hidden,
      // a tick if a pair is flying, otherwise a press on a random card.
      if (!session.app().state().form1Visible)
        log.push_back(simple(Kind::mnugame));
      else if (session.app().form1().state().timer1Enabled)
        log.push_back(simple(Kind::timer1));
      else
        log.push_back(press(static_cast<int>(random() % 64), 1));
      session.play(log.back());
    }
  }
  // shrink expects a list that already fails. This also shows that a new session with the same
  // seed repeats the run.
  ASSERT_TRUE(twoPairs(log));
  const auto shortest = shrink(log, twoPairs);
  ASSERT_TRUE(twoPairs(shortest)) << describe(shortest);
  for (std::size_t i = 0; i < shortest.size(); ++i) {
    auto without = shortest;
    without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
    EXPECT_FALSE(twoPairs(without)) << "event " << i << " can go:\n" << describe(shortest);
  }
  // The start, four presses and at most seven ticks to fly the first pair.
  EXPECT_LE(shortest.size(), 12u) << describe(shortest);
  // Shows that much was really dropped: if 12 events are left, the log must have held more than
  // 48.
  EXPECT_GT(log.size(), shortest.size() * 4);
}

}  // namespace
}  // namespace pamuroko::events
