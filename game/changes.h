#pragma once

#include <bitset>

#include "topology.h"

namespace pamuroko {

// What a handler changed, so that a view repaints just that.
struct Changes {
  std::bitset<cardCount> cards;          // caption, colours, top, height or visibility
  std::bitset<cardCount> bottomShadows;  // kage1: top or visibility
  std::bitset<cardCount> rightShadows;   // kage2: top or visibility
  bool warningLabel = false;             // lbltyuui: caption or visibility
  bool timeLabel = false;                // lbltime: caption
  bool timers = false;                   // an enabled flag
  bool clockBox = false;                 // something was drawn into pictokei
  bool windows = false;                  // a window was shown or hidden, or the program ended
  bool instructions = false;             // the instructions text
  bool speech = false;                   // the program said something

  Changes& operator|=(const Changes& other) {
    cards |= other.cards;
    bottomShadows |= other.bottomShadows;
    rightShadows |= other.rightShadows;
    warningLabel |= other.warningLabel;
    timeLabel |= other.timeLabel;
    timers |= other.timers;
    clockBox |= other.clockBox;
    windows |= other.windows;
    instructions |= other.instructions;
    speech |= other.speech;
    return *this;
  }
  bool operator==(const Changes&) const = default;
};

}  // namespace pamuroko
