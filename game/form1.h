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
// handler returns what it changed.
//
// The setters below are the only writers of the controls' values; each notes
// what it really changed in changes_, and a handler hands the notes of its
// own steps and of the procedures it called back with take(). Everything a
// handler touched counts, also a control it changed and changed back (the
// warning's last blink shows and hides it in one tick): a view repaints a
// little more than it must, never less.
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
  void narabekae();
  void uemigihidari();
  void mojiirohenkou();
  void goukakushori(int a, int b);
  void yarinaosi();
  void junbi();
  void drawsecondhand(double n, int m);
  void drawminutehand(double n, int m);

 private:
  // The changes noted since the last handler returned.
  Changes take();

  template <typename Value>
  void setCardField(int card, Value Card::*field, const Value& value);
  void setCaption(int card, const Text& caption);
  void setBackground(int card, Colour colour);
  void setTextColour(int card, Colour colour);
  void setTop(int card, int top);
  void setHeight(int card, int height);
  void setCardVisible(int card, bool visible);
  void setBottomShadow(int card, int top, bool visible);
  void setRightShadow(int card, int top, bool visible);
  void setWarningCaption(const Text& caption);
  void setWarningVisible(bool visible);
  void setTimeCaption(const Text& caption);
  void setTimer(bool Form1State::*timer, bool enabled);

  void startStopwatch();
  void stopStopwatch();
  void paintFace();
  void drawHand(double n, int m, Colour drawn, int width, std::int16_t length, std::optional<int>& drawnAt);

  LocalClock* clock_;
  RandomSource* random_;
  ClockBox pictokei_;
  Form1State s_;
  Changes changes_;
};

}  // namespace pamuroko
