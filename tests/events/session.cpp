#include "session.h"

namespace pamuroko::events {

Session::Session(std::uint64_t seed) : random_(seed), app_(clock_, random_, canvas_) {
  // Start somewhere in the last minutes before a midnight, so that runs
  // cross it.
  clock_.set(20'000 * 86'400 + 86'400 - 30 - static_cast<std::int64_t>(seed % 600));
}

bool Session::deliverable(const Event& event) const {
  const AppState& a = app_.state();
  const Form1State& s = app_.form1().state();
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
  return false;
}

Changes Session::send(const Event& event) {
  Form1& form1 = app_.form1();
  switch (event.kind) {
    // Through the program, as the front ends send them, with what is said of them.
    case Kind::press:
      return app_.lbl5MouseDown(event.card, event.button);
    case Kind::label1:
      return app_.label1Click();
    case Kind::lblmoto:
      return app_.lblmotoClick();
    case Kind::form1Close:
      return app_.form1Close();
    case Kind::mnugame:
      return app_.mnugameClick();
    case Kind::mnuasobikata:
      return app_.mnuasobikataClick();
    case Kind::command1:
      return app_.command1Click();
    case Kind::form2Close:
      return app_.form2Close();
    case Kind::timer1:
      return form1.timer1Tick();
    case Kind::timer2:
      return form1.timer2Tick();
    case Kind::timer3:
      return form1.timer3Tick();
    case Kind::paint:
      return form1.pictokeiPaint();
    case Kind::clock:
      clock_.advance(event.seconds);
      return {};
  }
  return {};
}

std::optional<Violation> Session::play(const Event& event) {
  if (!deliverable(event)) return std::nullopt;
  referee_.before(event, app_);
  const Changes changes = send(event);
  lastChanges_ = changes;
  if (auto violation = referee_.after(event, app_, clock_.now())) return violation;
  return referee_.reported(changes, app_);
}

std::optional<Failure> replay(std::uint64_t seed, const std::vector<Event>& events) {
  Session session(seed);
  for (std::size_t i = 0; i < events.size(); ++i)
    if (auto violation = session.play(events[i])) return Failure{i, *violation};
  return std::nullopt;
}

}  // namespace pamuroko::events
