#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "colour.h"
#include "date_time.h"
#include "layout.h"
#include "problems.h"
#include "text.h"
#include "topology.h"

namespace pamuroko {

// A card label lbl5(i). Its left and width never change (see layout).
struct Card {
  Text caption;
  Colour background = layout::cardDesignBackground;
  Colour textColour = colours::black;  // the system's window text colour
  int top = 0;
  int height = layout::cardHeight;
  bool visible = true;
  bool operator==(const Card&) const = default;
};

// A shadow rectangle kage1(i) or kage2(i). Only its top and visibility change.
struct Shadow {
  int top = 0;
  bool visible = true;
  bool operator==(const Shadow&) const = default;
};

struct Label {
  Text caption;
  bool visible = true;
  bool operator==(const Label&) const = default;
};

namespace intervals {
inline constexpr int timer1Ms = 300;  // removal animation
inline constexpr int timer2Ms = 300;  // warning blink
inline constexpr int timer3Ms = 200;  // stopwatch
}  // namespace intervals

// The whole state of the game window: its controls as the values they show
// and its variables. Value-initialised, it is the design layout.
struct Form1State {
  std::array<Card, cardCount> lbl5 = designCards();
  std::array<Shadow, cardCount> kage1 = designBottomShadows();  // below each card
  std::array<Shadow, cardCount> kage2 = designRightShadows();   // right of each card
  Label lbltyuui{Text{}, false};
  Label lbltime{Text{}, true};
  bool pictokeiVisible = true;
  Colour foreColour = layout::form1ForeColour;

  bool timer1Enabled = false;
  bool timer2Enabled = false;
  bool timer3Enabled = false;

  ProblemList mondai{};
  Flags flags{};
  std::int16_t joutai = 0;  // 1 waiting for the first card, 2 for the second
  std::int16_t ichimaime = 0;
  std::int16_t nimaime = 0;
  std::int16_t kotae = 0;
  std::int16_t kesimaisuu = 0;
  std::int16_t tenmetu = 0;
  DateTime kaisi{};
  Text keika;

  // Where each hand was last drawn since the face was last painted, so that a
  // tick after a skipped second can erase it.
  std::optional<int> secondHandAt;
  std::optional<int> minuteHandAt;

  bool operator==(const Form1State&) const = default;

  static std::array<Card, cardCount> designCards();
  static std::array<Shadow, cardCount> designBottomShadows();
  static std::array<Shadow, cardCount> designRightShadows();
};

}  // namespace pamuroko
