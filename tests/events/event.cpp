/*
 * Turns events into readable text, one at a time or as a numbered list with a line for each event.
 */
#include "event.h"

namespace pamuroko::events {

std::string describe(const Event& e) {
  switch (e.kind) {
    case Kind::press:
      return "press(" + std::to_string(e.card) + ", " + std::to_string(e.button) + ")";
    case Kind::label1:
      return "label1 とりけし";
    case Kind::lblmoto:
      return "lblmoto もとにもどす";
    case Kind::form1Close:
      return "form1 close box";
    case Kind::mnugame:
      return "mnugame ゲーム";
    case Kind::mnuasobikata:
      return "mnuasobikata あそびかた";
    case Kind::command1:
      return "command1 わかりました";
    case Kind::form2Close:
      return "form2 close box";
    case Kind::timer1:
      return "Timer1 tick";
    case Kind::timer2:
      return "Timer2 tick";
    case Kind::timer3:
      return "Timer3 tick";
    case Kind::paint:
      return "pictokei paint";
    case Kind::clock:
      // std::to_string writes a minus but no plus, so the plus is added here, for zero too: 60
      // gives "clock +60 s" and -59 gives "clock -59 s".
      return "clock " + std::string(e.seconds >= 0 ? "+" : "") + std::to_string(e.seconds) + " s";
  }
  // Reached only by a value that is none of the enumerators, as each of them returns above.
  return "?";
}

std::string describe(const std::vector<Event>& events) {
  std::string text;
  // Numbers start at 0 and are positions in this list.
  for (std::size_t i = 0; i < events.size(); ++i) text += "  " + std::to_string(i) + ": " + describe(events[i]) + "\n";
  return text;
}

}  // namespace pamuroko::events
