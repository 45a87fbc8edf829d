#include "shell.h"

#include <QAction>
#include <QGuiApplication>
#include <QPushButton>

#include "accessible_board.h"
#include "announcer.h"
#include "game_window.h"
#include "instructions_window.h"
#include "keyboard_focus.h"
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
    : app_(clock, random, clockCanvas_.canvas()), scene_(buildScene(app_, focus_)) {
  installAccessibleControls();
  timer1_.setInterval(scene_.timers[0].intervalMs);
  timer2_.setInterval(scene_.timers[1].intervalMs);
  timer3_.setInterval(scene_.timers[2].intervalMs);
  // Coarse: a tick may come up to 5 % early or late, so that the system can
  // wake the program together with others. Never Qt::VeryCoarseTimer for
  // these intervals: on Qt 6.4 a 200 ms very coarse timer keeps a whole core
  // busy (measured: 100 % of a core, in the game and in a bare program alike).
  for (QTimer* timer : {&timer1_, &timer2_, &timer3_}) timer->setTimerType(Qt::CoarseTimer);
  connect(&timer1_, &QTimer::timeout, this, &Shell::timer1Tick);
  connect(&timer2_, &QTimer::timeout, this, &Shell::timer2Tick);
  connect(&timer3_, &QTimer::timeout, this, &Shell::timer3Tick);

  menu_ = std::make_unique<MenuWindow>(screenScale(), scene_.window(WindowId::main));
  connect(menu_->asobikata(), &QAction::triggered, this, [this] { apply(app_.mnuasobikataClick()); });
  connect(menu_->game(), &QAction::triggered, this, [this] { apply(app_.mnugameClick()); });
  connect(menu_->end(), &QAction::triggered, this, [this] { apply(app_.mnuendClick()); });
  connect(menu_.get(), &MenuWindow::closeRequested, this, [this] { apply(app_.mainClose()); });
}

Shell::~Shell() = default;

void Shell::start() { showWindows(); }

void Shell::timer1Tick() { apply(app_.form1().timer1Tick()); }
void Shell::timer2Tick() { apply(app_.form1().timer2Tick()); }
void Shell::timer3Tick() { apply(app_.form1().timer3Tick()); }

void Shell::apply(const Changes& handled) {
  // What the handler drew goes into the clock's image now, and just the part
  // it drew over is repainted: a drawing that changed no pixel repaints nothing.
  const QRect drawn = clockCanvas_.commit();
  Changes changes = handled;
  changes.clockBox = false;
  const Focus focus = focusAfterEvent(form1Shown_, app_, focus_);
  form1Shown_ = app_.state().form1Visible;
  focus_ = focus;
  const bool moved = !(focus == scene_.focus.focus);
  // Most stopwatch ticks change nothing that the window shows.
  if (changes == Changes{} && !moved && drawn.isEmpty()) return;
  updateScene(scene_, app_, focus_, changes);
  if (game_) game_->showScene(scene_, drawn);
  if (changes.instructions && instructions_) showInstructions();
  followTimer(timer1_, scene_.timers[0].enabled);
  followTimer(timer2_, scene_.timers[1].enabled);
  followTimer(timer3_, scene_.timers[2].enabled);
  if (changes.windows) showWindows();
  if (changes.speech) sayInShownWindow();
}

void Shell::sayInShownWindow() {
  const AppState& s = app_.state();
  Announcer* announcer = nullptr;
  if (s.form1Visible && game_) announcer = game_->announcer();
  if (s.form2Visible && instructions_) announcer = instructions_->announcer();
  if (announcer) announcer->say(scene_.speech);
}

void Shell::moveFocus(const Focus& focus) {
  focus_ = focus;
  apply({});
}

void Shell::followTimer(QTimer& timer, bool enabled) {
  // Enabling a running timer leaves its rhythm alone.
  if (enabled && !timer.isActive()) timer.start();
  if (!enabled && timer.isActive()) timer.stop();
}

void Shell::showWindows() {
  const AppState& s = app_.state();
  if (!s.mainVisible) menu_->hide();
  if (game_ && !s.form1Visible) game_->hide();
  if (instructions_ && !s.form2Visible) instructions_->hide();
  QWidget* shown = nullptr;
  if (s.mainVisible) shown = menu_.get();
  if (s.form1Visible) shown = &gameWindowMade();
  if (s.form2Visible) shown = &instructionsWindowMade();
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
  game_ = std::make_unique<GameWindow>(screenScale(), clockCanvas_);
  game_->showScene(scene_);
  connect(game_.get(), &GameWindow::focusChanged, this, &Shell::moveFocus);
  connect(game_.get(), &GameWindow::cardPressed, this,
          [this](int index, int button) { apply(app_.lbl5MouseDown(index, button)); });
  connect(game_.get(), &GameWindow::label1Clicked, this, [this] { apply(app_.label1Click()); });
  connect(game_.get(), &GameWindow::lblmotoClicked, this, [this] { apply(app_.lblmotoClick()); });
  connect(game_.get(), &GameWindow::gameKeyPressed, this,
          [this](GameKey key) { apply(gameKeyPressed(app_, focus_.target, key)); });
  connect(game_.get(), &GameWindow::closeRequested, this, [this] { apply(app_.form1Close()); });
  connect(game_.get(), &GameWindow::exposed, this, &Shell::exposeClock);
  return *game_;
}

InstructionsWindow& Shell::instructionsWindowMade() {
  if (instructions_) return *instructions_;
  instructions_ = std::make_unique<InstructionsWindow>(screenScale(), scene_.window(WindowId::form2));
  showInstructions();
  connect(instructions_->command1(), &QPushButton::clicked, this, [this] { apply(app_.command1Click()); });
  connect(instructions_.get(), &InstructionsWindow::closeRequested, this, [this] { apply(app_.form2Close()); });
  return *instructions_;
}

void Shell::showInstructions() {
  const Element& text = scene_.window(WindowId::form2).elements[elements::lbl1];
  instructions_->lbl1()->setCaption(toQString(text.caption), linesOf(text));
  instructions_->lbl1()->setAccessibleName(toQString(text.accessible.name));
}

void Shell::exposeClock() {
  Board& board = *game_->board();
  const TwipScale& scale = board.scale();
  const QSize size = board.place(GameWindow::controlItem(GameWindow::pictokei)).size();
  if (!clockCanvas_.fits(scale, size, board.devicePixelRatioF())) {
    clockCanvas_.reset(scale, size, board.devicePixelRatioF(), board.palette().color(QPalette::Window));
    board.showClockDrawn(QRect(QPoint(), size));  // the blank around the face is new too
  }
  apply(app_.form1().pictokeiPaint());
}

}  // namespace pamuroko::ui
