#pragma once

#include "changes.h"
#include "form1.h"
#include "speech.h"
#include "text.h"

namespace pamuroko {

// Which of the three windows are loaded and shown, and the instructions
// window's one piece of state.
struct AppState {
  bool mainVisible = true;
  bool form1Visible = false;
  bool form2Visible = false;
  bool form1Loaded = false;
  bool form2Loaded = false;
  bool ended = false;
  Text lbl1Caption;  // the instructions text
  bool operator==(const AppState&) const = default;
};

// The program: the menu window, the game window and the instructions window,
// and the moves between them. A window is loaded the first time it is shown,
// then only hidden and shown.
class App {
 public:
  App(LocalClock& clock, RandomSource& random, Canvas& canvas) : form1_(clock, random, canvas) {}

  const AppState& state() const { return s_; }
  const Form1& form1() const { return form1_; }
  Form1& form1() { return form1_; }
  // The last words the program said for a screen reader.
  const Utterance& said() const { return said_; }

  Changes mnuasobikataClick();  // "あそびかた"
  Changes mnugameClick();       // "ゲーム"
  Changes mnuendClick();        // "おわり"
  Changes lblmotoClick();       // "もとにもどす" on the game window
  Changes command1Click();      // "わかりました" on the instructions window

  // The game window's events that the player hears of: a press on a card,
  // "とりけし", and the time asked for.
  Changes lbl5MouseDown(int index, int button);
  Changes label1Click();
  Changes timeAsked();

  // The title-bar close boxes: the menu's ends the program, the two others
  // act as their window's way back.
  Changes mainClose() { return mnuendClick(); }
  Changes form1Close() { return lblmotoClick(); }
  Changes form2Close() { return command1Click(); }

 private:
  Changes showForm1();
  Changes showForm2();
  void form2Load();
  Changes say(Text words);

  Form1 form1_;
  AppState s_;
  Utterance said_;
};

}  // namespace pamuroko
