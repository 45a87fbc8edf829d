/*
 * Plays sessions by sending mouse events to the shell's widgets and firing its timers by hand, so
 * that hours of game time pass as fast as the machine allows. A press or a tick is followed by a
 * pass of the event loop, so layouts and paints are done before the next step. Games, stopwatch
 * runs and visits to the instructions all set out from the menu and come back to it, and a step
 * that leaves the wrong window showing throws.
 */
#include "soak_player.h"

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegion>
#include <chrono>
#include <stdexcept>

#include "board.h"
#include "card_slot.h"
#include "clearing_pairs.h"
#include "game_window.h"
#include "instructions_window.h"
#include "menu_window.h"
#include "problems.h"

namespace pamuroko::bench {

namespace {

using testing::at;

// sendEvent delivers before it returns, so the event can live on the stack.
void sendMouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)), button, held, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

// A press and its release at a point of the widget, then the layouts and
// paints it caused.
void click(QWidget* target, QPoint local, Qt::MouseButton button) {
  // Qt counts the pressed button among those held during a press, but no longer on its release.
  sendMouse(target, QEvent::MouseButtonPress, local, button, button);
  sendMouse(target, QEvent::MouseButtonRelease, local, button, Qt::NoButton);
  QApplication::processEvents();
}

void clickMenuItem(ui::MenuWindow& menu, int item) {
  QMenuBar* bar = menu.menuBar();
  click(bar, bar->actionGeometry(bar->actions().at(item)).center(), Qt::LeftButton);
}

// Any two cards on the board that can be taken as a pair now.
std::optional<std::pair<int, int>> takeablePair(const Form1State& s) {
  const auto free = [&](int k) { return s.lbl5[at(k)].visible && takeable(s.flags, k); };
  for (int a = 0; a < cardCount; ++a) {
    if (!free(a)) continue;
    for (int b = a + 1; b < cardCount; ++b)
      if (free(b) && answerOf(s.lbl5[at(a)].caption) == answerOf(s.lbl5[at(b)].caption)) return std::pair{a, b};
  }
  return std::nullopt;
}

// Any number but 1 and 2 gets Timer3's interval.
int intervalOf(int timer) {
  return timer == 1 ? intervals::timer1Ms : timer == 2 ? intervals::timer2Ms : intervals::timer3Ms;
}

}  // namespace

SoakPlayer::SoakPlayer() : shell_(clock_, random_) {
  // The program starts and stops its timers, but none times out by itself.
  for (const QTimer* timer : {&shell_.timer1(), &shell_.timer2(), &shell_.timer3()})
    const_cast<QTimer*>(timer)->setInterval(std::chrono::hours(24));
  // The timers have their day-long intervals before the shell can start one.
  shell_.start();
  QApplication::processEvents();
}

// Later elements lie above earlier ones, so the drawn ones among them are cut out of the item's
// place. The click goes to the centre of the first rectangle left: if the left half is covered,
// that is the middle of the right half. The centre of the whole item could belong to a card on
// top.
void SoakPlayer::pressItem(int item) {
  ui::Board& board = *shell_.gameWindow()->board();
  QRegion part(board.place(item));
  for (std::size_t above = at(item) + 1; above < board.elements().size(); ++above)
    if (board.elements()[above].drawn) part -= board.place(static_cast<int>(above));
  // Wholly covered, so no point would reach the item; the board's signals are emitted directly.
  if (part.isEmpty()) {
    emit board.pressed(item, 1);
    emit board.clicked(item);
    QApplication::processEvents();
    return;
  }
  click(&board, part.begin()->center(), Qt::LeftButton);
}

void SoakPlayer::pressCard(int index) { pressItem(shell_.gameWindow()->cardItem(index)); }

bool SoakPlayer::gameWindowShown() const { return shell_.gameWindow() && shell_.gameWindow()->isVisible(); }

void SoakPlayer::press(QWidget* widget, Qt::MouseButton button) { click(widget, widget->rect().center(), button); }

void SoakPlayer::chooseGame() {
  clickMenuItem(*shell_.menuWindow(), 1);
  if (!gameWindowShown() || kesimaisuu() != 0) throw std::runtime_error("ゲーム did not show a fresh board");
}

void SoakPlayer::returnToMenu() {
  pressItem(shell_.gameWindow()->controlItem(ui::GameWindow::lblmoto));
  if (gameWindowShown() || !shell_.menuWindow()->isVisible())
    throw std::runtime_error("もとにもどす left the game shown");
}

// A stopped timer is passed over: neither the clock nor the count moves. Otherwise the clock goes
// on first, so that the timeout's handler already reads the later time.
void SoakPlayer::tick(int timer) {
  const QTimer& t = timer == 1 ? shell_.timer1() : timer == 2 ? shell_.timer2() : shell_.timer3();
  if (!t.isActive()) return;
  clock_.advanceMilliseconds(intervalOf(timer));
  // The timer's own signal, as its timeout would emit it.
  QMetaObject::invokeMethod(const_cast<QTimer*>(&t), "timeout", Qt::DirectConnection);
  QApplication::processEvents();
  ++ticks_[static_cast<std::size_t>(timer - 1)];
}

// timer1Tick lifts both cards 1000 twips a tick, so a top of 2500 goes to 1500, 500, -500 and on,
// until both are off the board and the timer is switched off.
void SoakPlayer::flyAway() {
  while (shell_.timer1().isActive()) {
    tick(1);
    tick(3);
  }
}

// timer2Tick switches its timer off at the ninth tick. If no warning was raised, the loop ends at
// once.
void SoakPlayer::blinkWarning() {
  while (shell_.timer2().isActive()) tick(2);
}

void SoakPlayer::playGame() {
  chooseGame();
  // A reference, so the searches below see the board as it stands after each press.
  const Form1State& s = shell_.app().form1().state();
  for (int k = 0; k < cardCount; ++k)
    if (blockedOnBothSides(s.flags, k)) {
      pressCard(k);
      break;
    }
  blinkWarning();

  const auto plan = testing::clearingPairs(s);
  std::size_t planned = 0;
  const auto nextPair = [&]() -> std::optional<std::pair<int, int>> {
    // A plan is followed in its order to the end; without one, each pair is looked up afresh on
    // the current board.
    if (plan) return planned < plan->size() ? std::optional((*plan)[planned++]) : std::nullopt;
    return takeablePair(s);
  };
  while (const auto pair = nextPair()) {
    const int before = kesimaisuu();
    pressCard(pair->first);
    // Only the first pair of a game takes this detour: press, cancel, press again.
    if (before == 0) {
      pressItem(shell_.gameWindow()->controlItem(ui::GameWindow::label1));  // "とりけし"
      pressCard(pair->first);
    }
    // The stopwatch runs while the child looks for the second card.
    tick(3);
    tick(3);
    pressCard(pair->second);
    // Two cards must have gone since the count was read; a cancelled press must leave no trace in
    // it.
    if (kesimaisuu() != before + 2) throw std::runtime_error("a matching pair was not taken");
    ++pairs_;
    // timer1Tick moves the two cards named in the state, so their flight is finished before
    // another pair is pressed.
    flyAway();
  }
  // A game without a plan may end with cards left; it counts as played but not as cleared.
  if (kesimaisuu() == cardCount) ++cleared_;
  ++games_;
  returnToMenu();
}

void SoakPlayer::visitInstructions() {
  clickMenuItem(*shell_.menuWindow(), 0);
  ui::InstructionsWindow* instructions = shell_.instructionsWindow();
  if (!instructions || !instructions->isVisible()) throw std::runtime_error("あそびかた did not show the instructions");
  press(instructions->command1(), Qt::LeftButton);
  if (instructions->isVisible()) throw std::runtime_error("わかりました left the instructions shown");
  ++visits_;
}

void SoakPlayer::runStopwatch(std::int64_t ticks, const std::function<void(std::int64_t)>& afterTick) {
  chooseGame();
  // tick passes over a stopped timer silently, so without this check the loop could run to its end
  // with nothing ticking.
  if (!shell_.timer3().isActive()) throw std::runtime_error("the stopwatch did not start");
  for (std::int64_t n = 1; n <= ticks; ++n) {
    tick(3);
    afterTick(n);
  }
  returnToMenu();
}

}  // namespace pamuroko::bench
