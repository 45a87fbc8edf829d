#pragma once

#include <QObject>
#include <QTimer>
#include <memory>

#include "image_canvas.h"
#include "program.h"

namespace pamuroko::ui {

class GameWindow;
class InstructionsWindow;
class MenuWindow;

// The choices about the toolkit that must be made before the application
// object is.
void prepareToolkit();

// The program over Qt: forwards every input and timer tick to the core's
// program, then draws and says what its frame changed, starts and stops the
// timers and shows and hides the three windows as its scene says. A window
// is made the first time it is shown.
class Shell final : public QObject {
  Q_OBJECT

 public:
  Shell(LocalClock& clock, RandomSource& random);
  ~Shell() override;

  // Shows the menu window.
  void start();

  const App& app() const { return program_.app(); }
  // What the windows show, as the core works it out.
  const Scene& scene() const { return program_.scene(); }
  MenuWindow* menuWindow() const { return menu_.get(); }
  GameWindow* gameWindow() const { return game_.get(); }
  InstructionsWindow* instructionsWindow() const { return instructions_.get(); }
  const QTimer& timer1() const { return timer1_; }
  const QTimer& timer2() const { return timer2_; }
  const QTimer& timer3() const { return timer3_; }

  // The ticks, as the timers deliver them.
  void timer1Tick();
  void timer2Tick();
  void timer3Tick();

 signals:
  // "おわり", or the menu's close box: every window is hidden; the program ends.
  void ended();

 private:
  // Draws and says what one input changed.
  void show(const Frame& frame);
  void showWindows();
  // Hands the program's last words to the window that shows.
  void sayInShownWindow();
  GameWindow& gameWindowMade();
  InstructionsWindow& instructionsWindowMade();
  void showInstructions();
  // The clock box shown at its size and pixel ratio.
  void showClock();
  void followTimers();

  Program program_;
  ImageCanvas clockImage_;
  QTimer timer1_;
  QTimer timer2_;
  QTimer timer3_;
  std::unique_ptr<MenuWindow> menu_;
  std::unique_ptr<GameWindow> game_;
  std::unique_ptr<InstructionsWindow> instructions_;
};

}  // namespace pamuroko::ui
