#pragma once

#include <cstdint>

#include "buttons.h"
#include "canvas.h"
#include "changes.h"
#include "clock_face.h"
#include "date_time.h"
#include "form1_state.h"

namespace pamuroko {

// The game window's logic: every handler and procedure over its state. Each
// handler, and each procedure that touches a control, returns what it
// changed, gathered from the setters below, the only writers of the
// controls' values. Everything counts, also a control changed and changed
// back within one handler (the warning's last blink shows and hides it in one
// tick): a view repaints a little more than it must, never less.
class Form1 {
 public:
  Form1(LocalClock& clock, RandomSource& random, Canvas& canvas);
  // A window whose controls and variables are already those of `state`, as
  // a test or a benchmark wants to start from; its clock box has drawn
  // nothing yet.
  Form1(LocalClock& clock, RandomSource& random, Canvas& canvas, Form1State state);

  const Form1State& state() const { return s_; }
  const ClockBox& pictokei() const { return pictokei_; }

  // Events of the window and its controls.
  Changes form1Load();
  Changes form1Activate();  // the start of a game
  Changes lbl5MouseDown(int index, int button);
  Changes label1Click();  // "とりけし"
  // The board's part of "もとにもどす"; the caller hides this window before
  // and shows the menu after.
  Changes lblmotoClick();
  Changes timer1Tick();
  Changes timer2Tick();
  Changes timer3Tick();
  Changes pictokeiPaint();

  // Procedures the handlers call, open to tests.
  void mondaiitiran();
  Changes narabekae();
  void uemigihidari();
  Changes mojiirohenkou();
  Changes goukakushori(int a, int b);
  Changes yarinaosi();
  Changes junbi();
  Changes drawsecondhand(double n, int m);
  Changes drawminutehand(double n, int m);

 private:
  template <typename Value>
  [[nodiscard]] Changes setCardField(int card, Value Card::*field, const Value& value);
  [[nodiscard]] Changes setCaption(int card, const Text& caption);
  [[nodiscard]] Changes setBackground(int card, Colour colour);
  [[nodiscard]] Changes setTextColour(int card, Colour colour);
  [[nodiscard]] Changes setTop(int card, int top);
  [[nodiscard]] Changes setHeight(int card, int height);
  [[nodiscard]] Changes setCardVisible(int card, bool visible);
  [[nodiscard]] Changes setBottomShadow(int card, int top, bool visible);
  [[nodiscard]] Changes setRightShadow(int card, int top, bool visible);
  [[nodiscard]] Changes setWarningCaption(const Text& caption);
  [[nodiscard]] Changes setWarningVisible(bool visible);
  [[nodiscard]] Changes setTimeCaption(const Text& caption);
  [[nodiscard]] Changes setTimer(bool Form1State::*timer, bool enabled);

  [[nodiscard]] Changes startStopwatch();
  [[nodiscard]] Changes stopStopwatch();
  [[nodiscard]] Changes paintFace();
  [[nodiscard]] Changes drawHand(double n, int m, Colour drawn, int width, std::int16_t length,
                                 std::optional<int>& drawnAt);

  LocalClock* clock_;
  RandomSource* random_;
  ClockBox pictokei_;
  Form1State s_;
};

}  // namespace pamuroko
