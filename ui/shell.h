#pragma once

#include <QObject>
#include <QTimer>
#include <memory>

#include "app.h"
#include "image_canvas.h"
#include "scene.h"

namespace pamuroko::ui {

class GameWindow;
class InstructionsWindow;
class MenuWindow;

// The choices about the toolkit that must be made before the application
// object is.
void prepareToolkit();

// The program over Qt: forwards every event and timer tick to the core, then
// shows what the handler changed, starts and stops the timers as the core's
// flags say, and shows and hides the three windows. A window is made the
// first time it is shown.
class Shell final : public QObject {
  Q_OBJECT

 public:
  Shell(LocalClock& clock, RandomSource& random);
  ~Shell() override;

  // Shows the menu window.
  void start();

  const App& app() const { return app_; }
  // What the windows show, as the core works it out.
  const Scene& scene() const { return scene_; }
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
  void apply(const Changes& handled);
  void moveFocus(const Focus& focus);
  void showWindows();
  // Hands the program's last words to the window that shows.
  void sayInShownWindow();
  GameWindow& gameWindowMade();
  InstructionsWindow& instructionsWindowMade();
  void showInstructions();
  // A fresh face at the clock box's size and pixel ratio.
  void exposeClock();
  void followTimer(QTimer& timer, bool enabled);

  ImageCanvas clockCanvas_;
  App app_;
  Focus focus_;
  Scene scene_;
  bool form1Shown_ = false;
  QTimer timer1_;
  QTimer timer2_;
  QTimer timer3_;
  std::unique_ptr<MenuWindow> menu_;
  std::unique_ptr<GameWindow> game_;
  std::unique_ptr<InstructionsWindow> instructions_;
};

}  // namespace pamuroko::ui
