/*
 * Picks the next event by weighted chance from what the session shows at that moment. Clock jumps,
 * running timers and repaints get a small chance first; otherwise the visible window decides. On
 * the game window most presses go to cards that wantedCards finds worth taking, with some noise
 * mixed in.
 */
#include "generator.h"

#include <array>
#include <vector>

namespace pamuroko::events {

Event EventGenerator::anyPress() {
  // Left most often, then right, then the buttons nobody handles.
  static constexpr std::array<int, 8> buttons{1, 1, 1, 1, 2, 2, 0, 3};
  // One draw from eight places: button 1 has four chances in eight, button 2 two, and buttons 0
  // and 3 one each.
  return press(below(64), buttons[static_cast<std::size_t>(below(buttons.size()))]);
}

Event EventGenerator::clockJump() {
  // Whole seconds, a minute and an hour on either side of the wrap, a day,
  // more than a day, and back.
  static constexpr std::array<std::int64_t, 20> jumps{1,     2,     59, 60, 61, 3599, 3600,  3601,   86399, 86400,
                                                      86401, 90000, 0,  -1, -2, -59,  -3600, -86400, 7,     1234};
  if (chance(0.5)) return clockMove(below(3));
  return clockMove(jumps[static_cast<std::size_t>(below(jumps.size()))]);
}

std::vector<int> wantedCards(const Form1State& s, const Referee& referee) {
  std::optional<int> answer;
  if (const auto pending = referee.model().pending)
    answer = answerOfText(s.lbl5[static_cast<std::size_t>(*pending)].caption);
  std::array<std::vector<int>, 10> byAnswer;
  for (int k = 0; k < 64; ++k) {
    if (!referee.takeableOnBoard(k) || s.lbl5[static_cast<std::size_t>(k)].background == colours::black) continue;
    if (const auto a = answerOfText(s.lbl5[static_cast<std::size_t>(k)].caption))
      byAnswer[static_cast<std::size_t>(*a)].push_back(k);
  }
  std::vector<int> wanted;
  // A pending card already supplies half of the pair, so one card with its answer is enough. With
  // nothing pending, an answer needs at least two cards in its list.
  for (std::size_t a = 0; a < byAnswer.size(); ++a)
    if (answer ? static_cast<int>(a) == *answer : byAnswer[a].size() >= 2)
      wanted.insert(wanted.end(), byAnswer[a].begin(), byAnswer[a].end());
  return wanted;
}

Event EventGenerator::onGameWindow(const Session& session) {
  const Form1State& s = session.app().form1().state();
  // Each chance applies only to what the earlier ones left: a tick comes 60 % of the time, label1
  // 10 % of the other 40 %, so 4 % overall.
  if (s.timer1Enabled) {
    if (chance(0.6)) return simple(Kind::timer1);
    if (chance(0.1)) return simple(Kind::label1);
    if (chance(0.01)) return simple(chance(0.5) ? Kind::lblmoto : Kind::form1Close);
    return anyPress();
  }
  const auto pending = session.referee().model().pending;
  const std::vector<int> cards = wantedCards(s, session.referee());
  std::optional<int> wanted;
  if (!cards.empty()) wanted = cards[static_cast<std::size_t>(below(static_cast<int>(cards.size())))];
  // A board with no pair left to take can only be left.
  const bool stuck = !wanted && !pending;
  if (chance(stuck ? 0.1 : 0.002)) return simple(chance(0.5) ? Kind::lblmoto : Kind::form1Close);
  if (chance(0.01)) return simple(Kind::label1);
  // The pending card has no partner to take, so right presses on random cards are mixed in.
  if (pending && !wanted && chance(0.3)) return press(below(64), 2);
  if (wanted && chance(0.85)) return press(*wanted, 1);
  return anyPress();
}

// The order sets the odds, since each test is reached only when those before it failed. A chance
// behind && is drawn only if its condition holds, so the random sequence depends on the session's
// state as well as the seed.
Event EventGenerator::next(const Session& session) {
  const AppState& a = session.app().state();
  const Form1State& s = session.app().form1().state();
  if (chance(0.03)) return clockJump();
  if (s.timer2Enabled && chance(0.08)) return simple(Kind::timer2);
  if (s.timer3Enabled && chance(0.1)) return simple(Kind::timer3);
  if (a.form1Visible && chance(0.01)) return simple(Kind::paint);
  if (a.mainVisible) return simple(chance(0.85) ? Kind::mnugame : Kind::mnuasobikata);
  if (a.form2Visible) return simple(chance(0.6) ? Kind::command1 : Kind::form2Close);
  return onGameWindow(session);
}

}  // namespace pamuroko::events
