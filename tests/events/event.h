#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pamuroko::events {

// Everything the program can be sent: the user's presses and clicks, the
// ticks of the three timers, a repaint of the clock box and the local clock
// moving.
enum class Kind {
  press,         // mouse button down on card lbl5(card)
  label1,        // "とりけし"
  lblmoto,       // "もとにもどす"
  form1Close,    // the game window's close box
  mnugame,       // "ゲーム"
  mnuasobikata,  // "あそびかた"
  command1,      // "わかりました"
  form2Close,    // the instructions window's close box
  timer1,
  timer2,
  timer3,
  paint,  // pictokei repainted
  clock,  // the local clock moves by seconds
};

struct Event {
  Kind kind = Kind::clock;
  int card = 0;
  int button = 0;
  std::int64_t seconds = 0;
  bool operator==(const Event&) const = default;
};

inline Event press(int card, int button) { return Event{Kind::press, card, button, 0}; }
inline Event clockMove(std::int64_t seconds) { return Event{Kind::clock, 0, 0, seconds}; }
inline Event simple(Kind kind) { return Event{kind, 0, 0, 0}; }

std::string describe(const Event& event);
std::string describe(const std::vector<Event>& events);

}  // namespace pamuroko::events
