#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "app.h"
#include "changes.h"

namespace pamuroko::web {

// The events the page forwards, numbered as web/core.js numbers them.
enum class Event {
  none = 0,
  mnuasobikataClick,
  mnugameClick,
  mnuendClick,
  lblmotoClick,
  command1Click,
  lbl5MouseDown,
  label1Click,
  timer1Tick,
  timer2Tick,
  timer3Tick,
  pictokeiPaint,
};

// Writes, in the order web/core.js reads them: what changed, the windows, the
// game window's flags and variables, every card with whether it is on the
// board and its status, every
// shadow, the two label captions, then the area of the clock image this
// event painted (left, top, right, bottom). A text is its length followed by
// its UTF-16 code units.
struct PaintedArea {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Each card's visibility, whether it is on the board and its status, as the
// snapshot carries them. They are worked out again only after an event that
// touched a card, a shadow or a timer: the stopwatch's ticks leave them as
// they were.
class CardSight {
 public:
  const std::array<std::int32_t, cardCount>& of(const Form1State& state, const Changes& changes);

 private:
  bool known_ = false;
  std::array<std::int32_t, cardCount> words_{};
};

void writeSnapshot(std::vector<std::int32_t>& out, CardSight& sight, const App& app, const Changes& changes,
                   PaintedArea painted);

// The three windows' design layout, in the order web/core.js reads it: the
// game window's client size, its five single controls, the card and shadow
// sizes and the shadow colour, each card's left edge and its right
// shadow's, the labels' and the cards' colours and fonts; then the
// instructions window's and the menu window's, then the instructions' line
// pitch. A font is its face, its
// points times 100, italic and bold.
void writeLayout(std::vector<std::int32_t>& out);

}  // namespace pamuroko::web
