#include "shell.h"

#include <QAction>
#include <QGuiApplication>
#include <QPushButton>
#include <array>
#include <cmath>

#include "accessible_controls.h"
#include "announcer.h"
#include "game_window.h"
#include "instructions_window.h"
#include "label_box.h"
#include "menu_window.h"
#include "qt_values.h"

namespace pamuroko::ui {

namespace {
// Windows open on the primary screen.
TwipScale screenScale() { return TwipScale::ofScreen(QGuiApplication::primaryScreen()); }
}  // namespace

void prepareToolkit() {
  // On X11 Qt hands each repaint to the server in shared memory, and before
  // it paints the same place again it waits for a round trip to the server:
  // two more wake-ups of the program every second the stopwatch runs. The
  // windows repaint small parts, which go as fast over the connection itself.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

Shell::Shell(LocalClock& clock, RandomSource& random)
    : program_(clock, random, PixelCanvas::Word::argb), clockImage_(program_.clockImage()) {
  installAccessibleControls();
  const Scene& s = scene();
  timer1_.setInterval(s.timers[0].intervalMs);
  timer2_.setInterval(s.timers[1].intervalMs);
  timer3_.setInterval(s.timers[2].intervalMs);
  // Coarse: a tick may come up to 5 % early or late, so that the system can
  // wake the program together with others. Never Qt::VeryCoarseTimer for
  // these intervals: on Qt 6.4 a 200 ms very coarse timer keeps a whole core
  // busy (measured: 100 % of a core, in the game and in a bare program alike).
  for (QTimer* timer : {&timer1_, &timer2_, &timer3_}) timer->setTimerType(Qt::CoarseTimer);
  connect(&timer1_, &QTimer::timeout, this, &Shell::timer1Tick);
  connect(&timer2_, &QTimer::timeout, this, &Shell::timer2Tick);
  connect(&timer3_, &QTimer::timeout, this, &Shell::timer3Tick);

  menu_ = std::make_unique<MenuWindow>(screenScale(), s.window(WindowId::main));
  const auto clickOnMenu = [this](std::size_t item) { show(program_.click(WindowId::main, item)); };
  connect(menu_->asobikata(), &QAction::triggered, this, [clickOnMenu] { clickOnMenu(elements::mnuasobikata); });
  connect(menu_->game(), &QAction::triggered, this, [clickOnMenu] { clickOnMenu(elements::mnugame); });
  connect(menu_->end(), &QAction::triggered, this, [clickOnMenu] { clickOnMenu(elements::mnuend); });
  connect(menu_.get(), &MenuWindow::closeRequested, this, [this] { show(program_.close(WindowId::main)); });
}

Shell::~Shell() = default;

void Shell::start() { showWindows(); }

void Shell::timer1Tick() { show(program_.tick(Timer::timer1)); }
void Shell::timer2Tick() { show(program_.tick(Timer::timer2)); }
void Shell::timer3Tick() { show(program_.tick(Timer::timer3)); }

void Shell::show(const Frame& frame) {
  // Most stopwatch ticks change nothing that the window shows.
  if (!frame.any()) return;
  const SceneChanges& changed = frame.scene;
  const Scene& s = scene();
  // Just the part of the clock's image drawn over is repainted.
  const QRect clockDrawn = clockImage_.logical(frame.clock);
  if (game_) {
    if (changed.any())
      game_->showScene(s, clockDrawn);
    else
      game_->board()->showClockDrawn(clockDrawn);
  }
  if (instructions_ && !changed.elements[windowSlot(WindowId::form2)].empty()) showInstructions();
  if (changed.timers) followTimers();
  bool windows = changed.ended;
  for (const bool window : changed.windows) windows = windows || window;
  if (windows) showWindows();
  if (changed.speech) sayInShownWindow();
}

void Shell::sayInShownWindow() {
  const Scene& s = scene();
  Announcer* announcer = nullptr;
  if (s.window(WindowId::form1).shown && game_) announcer = game_->announcer();
  if (s.window(WindowId::form2).shown && instructions_) announcer = instructions_->announcer();
  if (announcer) announcer->say(s.speech);
}

void Shell::followTimers() {
  const Scene& s = scene();
  for (std::size_t t = 0; t < timerCount; ++t) {
    QTimer& timer = *std::array{&timer1_, &timer2_, &timer3_}[t];
    const bool enabled = s.timers[t].enabled;
    // Enabling a running timer leaves its rhythm alone.
    if (enabled && !timer.isActive()) timer.start();
    if (!enabled && timer.isActive()) timer.stop();
  }
}

void Shell::showWindows() {
  const Scene& s = scene();
  const bool menuShown = s.window(WindowId::main).shown;
  const bool gameShown = s.window(WindowId::form1).shown;
  const bool instructionsShown = s.window(WindowId::form2).shown;
  if (!menuShown) menu_->hide();
  if (game_ && !gameShown) game_->hide();
  if (instructions_ && !instructionsShown) instructions_->hide();
  QWidget* shown = nullptr;
  if (menuShown) shown = menu_.get();
  if (gameShown) shown = &gameWindowMade();
  if (instructionsShown) shown = &instructionsWindowMade();
  if (shown) {
    shown->show();
    shown->raise();
    shown->activateWindow();
  }
  if (s.ended) {
    // No tick may reach the game once the program ends.
    for (QTimer* timer : {&timer1_, &timer2_, &timer3_}) timer->stop();
    emit ended();
  }
}

GameWindow& Shell::gameWindowMade() {
  if (game_) return *game_;
  game_ = std::make_unique<GameWindow>(screenScale(), clockImage_);
  game_->showScene(scene());
  const Board* board = game_->board();
  connect(board, &Board::pressed, this, [this](int element, int button) {
    // A press on none of the elements is one on the window's background.
    const std::size_t pressed = element < 0 ? elements::form1Count : static_cast<std::size_t>(element);
    show(program_.press(WindowId::form1, pressed, button));
  });
  connect(board, &Board::clicked, this,
          [this](int element) { show(program_.click(WindowId::form1, static_cast<std::size_t>(element))); });
  connect(board, &Board::keyTyped, this,
          [this](Key key, bool repeat) { show(program_.key(WindowId::form1, key, repeat)); });
  connect(game_.get(), &GameWindow::closeRequested, this, [this] { show(program_.close(WindowId::form1)); });
  connect(game_.get(), &GameWindow::exposed, this, &Shell::showClock);
  return *game_;
}

InstructionsWindow& Shell::instructionsWindowMade() {
  if (instructions_) return *instructions_;
  instructions_ = std::make_unique<InstructionsWindow>(screenScale(), scene().window(WindowId::form2));
  showInstructions();
  connect(instructions_->command1(), &QPushButton::clicked, this,
          [this] { show(program_.click(WindowId::form2, elements::command1)); });
  connect(instructions_.get(), &InstructionsWindow::keyTyped, this,
          [this](Key key) { show(program_.key(WindowId::form2, key)); });
  connect(instructions_.get(), &InstructionsWindow::closeRequested, this,
          [this] { show(program_.close(WindowId::form2)); });
  return *instructions_;
}

void Shell::showInstructions() {
  const Element& text = scene().window(WindowId::form2).elements[elements::lbl1];
  instructions_->lbl1()->setCaption(toQString(text.caption), linesOf(text));
  instructions_->lbl1()->setAccessibleName(toQString(text.accessible.name));
}

void Shell::showClock() {
  const Board& board = *game_->board();
  const QSize size = board.place(GameWindow::controlItem(GameWindow::pictokei)).size();
  const qreal ratio = board.devicePixelRatioF();
  const Frame frame =
      program_.clockShown(static_cast<int>(std::lround(size.width() * ratio)),
                          static_cast<int>(std::lround(size.height() * ratio)), board.scale().pixelsPerTwip() * ratio);
  clockImage_.follow(ratio);
  show(frame);
}

}  // namespace pamuroko::ui
