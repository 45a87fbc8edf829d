/*
 * Drives one program with a fake clock and seeded random numbers, so that a seed and a list of
 * events give the same run again. play is the way in: it drops what cannot be delivered, lets the
 * referee note the state, sends the event and has the result judged. replay does this for a whole
 * list in a new session.
 */
#include "session.h"

namespace pamuroko::events {

// clock_ and random_ are declared before program_, so they exist when it is built from them. Seed
// 0 starts 30 seconds before midnight and seed 599 starts 629 seconds before it.
Session::Session(std::uint64_t seed) : random_(seed), program_(clock_, random_) {
  // Start somewhere in the last minutes before a midnight, so that runs
  // cross it.
  clock_.set(20'000 * 86'400 + 86'400 - 30 - static_cast<std::int64_t>(seed % 600));
}

bool Session::deliverable(const Event& event) const {
  const AppState& a = app().state();
  const Form1State& s = app().form1().state();
  switch (event.kind) {
    case Kind::press:
      return a.form1Visible && event.card >= 0 && event.card < 64;
    case Kind::label1:
    case Kind::lblmoto:
    case Kind::form1Close:
    case Kind::paint:
      return a.form1Visible;
    case Kind::mnugame:
    case Kind::mnuasobikata:
      return a.mainVisible;
    case Kind::command1:
    case Kind::form2Close:
      return a.form2Visible;
    case Kind::timer1:
      return s.timer1Enabled;
    case Kind::timer2:
      return s.timer2Enabled;
    case Kind::timer3:
      return s.timer3Enabled;
    case Kind::clock:
      return true;
  }
  // A kind without a case above counts as undeliverable.
  return false;
}

Frame Session::send(const Event& event) {
  using elements::card;
  Program& p = program_;
  switch (event.kind) {
    case Kind::press:
      return p.press(WindowId::form1, card(event.card), event.button);
    case Kind::label1:
      return p.click(WindowId::form1, elements::label1);
    case Kind::lblmoto:
      return p.click(WindowId::form1, elements::lblmoto);
    case Kind::form1Close:
      return p.close(WindowId::form1);
    case Kind::mnugame:
      return p.click(WindowId::main, elements::mnugame);
    case Kind::mnuasobikata:
      return p.click(WindowId::main, elements::mnuasobikata);
    case Kind::command1:
      return p.click(WindowId::form2, elements::command1);
    case Kind::form2Close:
      return p.close(WindowId::form2);
    case Kind::timer1:
      return p.tick(Timer::timer1);
    case Kind::timer2:
      return p.tick(Timer::timer2);
    case Kind::timer3:
      return p.tick(Timer::timer3);
    case Kind::paint:
      // The clock box shown at the layout's own size.
      return p.clockShown(layout::pictokei.width / layout::twipsPerDesignPixel,
                          layout::pictokei.height / layout::twipsPerDesignPixel, 1.0 / layout::twipsPerDesignPixel);
    case Kind::clock:
      clock_.advance(event.seconds);
      // The program is not called, so the empty frame reports no change.
      return {};
  }
  return {};
}

std::optional<Violation> Session::play(const Event& event) {
  // Returns before the referee sees the event, and lastFrame_ keeps the frame of the event before.
  if (!deliverable(event)) return std::nullopt;
  referee_.before(event, app());
  lastFrame_ = send(event);
  // A wrong effect is returned first; the reported changes are checked only when the effect was
  // right.
  if (auto violation = referee_.after(event, app(), clock_.now())) return violation;
  return referee_.reported(lastFrame_.scene, app());
}

// The index in a Failure counts dropped events too, so it points into the list as given.
std::optional<Failure> replay(std::uint64_t seed, const std::vector<Event>& events) {
  Session session(seed);
  for (std::size_t i = 0; i < events.size(); ++i)
    if (auto violation = session.play(events[i])) return Failure{i, *violation};
  return std::nullopt;
}

}  // namespace pamuroko::events
