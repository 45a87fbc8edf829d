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
  Colour textColour = layout::cardDesignText;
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

// joutai, the selection state: which press of a pair the board waits for.
enum class Joutai : std::int16_t {
  none = 0,              // before the window loads, and while a matched pair is processed
  waitingForFirst = 1,   // no card chosen
  waitingForSecond = 2,  // ichimaime is chosen, black, and its answer is kotae
};

// The whole state of the game window: its controls as the values they show
// and its variables. Value-initialised, it is the design layout.
//
// The names are those the game has always had, romanised Japanese:
//   lbl5       the 64 card labels ("label 5", an array of controls)
//   kage1      the shadow below each card (kage, shadow)
//   kage2      the shadow right of each card
//   lbltyuui   the warning label (chuui, caution)
//   lbltime    the stopwatch's "mm:ss" label
//   pictokei   the clock box (tokei, clock)
//   mondai     the problem texts, in the order dealt (mondai, problem)
//   flags      ue / migi / hidari: a card lies on top / to the right / to the left
//   joutai     the selection state (joutai, state)
//   ichimaime  the first card of a pair (ichi-mai-me, first sheet)
//   nimaime    the second card of a pair (ni-mai-me, second sheet)
//   kotae      the answer of the first card (kotae, answer)
//   kesimaisuu the number of cards removed (keshi-maisuu, erased count)
//   tenmetu    the ticks the warning has blinked (tenmetsu, blinking)
//   kaisi      when the stopwatch started (kaishi, start)
//   keika      the elapsed time as "hh:mm:ss" (keika, lapse)
// drawsecondhand(n, m) and drawminutehand(n, m) draw their hand at dial
// position n when m == 1 and erase it (draw it in the face colour) otherwise.
struct Form1State {
  std::array<Card, cardCount> lbl5 = designCards();
  std::array<Shadow, cardCount> kage1 = designBottomShadows();
  std::array<Shadow, cardCount> kage2 = designRightShadows();
  Label lbltyuui{.caption = {}, .visible = false};
  Label lbltime{.caption = {}, .visible = true};
  bool pictokeiVisible = true;
  Colour foreColour = layout::form1ForeColour;

  bool timer1Enabled = false;  // the pair flies away
  bool timer2Enabled = false;  // the warning blinks
  bool timer3Enabled = false;  // the stopwatch runs

  ProblemList mondai{};
  Flags flags{};
  Joutai joutai = Joutai::none;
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

  Card& card(int i) { return ofCard(lbl5, i); }
  const Card& card(int i) const { return ofCard(lbl5, i); }
  Shadow& bottomShadow(int i) { return ofCard(kage1, i); }
  const Shadow& bottomShadow(int i) const { return ofCard(kage1, i); }
  Shadow& rightShadow(int i) { return ofCard(kage2, i); }
  const Shadow& rightShadow(int i) const { return ofCard(kage2, i); }

  bool operator==(const Form1State&) const = default;

  static std::array<Card, cardCount> designCards();
  static std::array<Shadow, cardCount> designBottomShadows();
  static std::array<Shadow, cardCount> designRightShadows();
};

}  // namespace pamuroko
