// The game played from the keyboard: where the focus goes, what the keys do,
// the focus ring, and the keys of the instructions and menu windows.
#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>

#include "clearing_pairs.h"
#include "clock_view.h"
#include "focus_ring.h"
#include "game_window.h"
#include "instructions_window.h"
#include "keyboard_focus.h"
#include "label_box.h"
#include "menu_window.h"
#include "program.h"

using pamuroko::ui::testing::changedOnlyWithin;
using pamuroko::ui::testing::Game;
using pamuroko::ui::testing::onScreen;
using pamuroko::ui::testing::paintedByTick;
using pamuroko::ui::testing::press;
using pamuroko::ui::testing::Program;

namespace pamuroko::ui {

namespace {

// A key typed into the window, as the toolkit delivers it: to the focus.
void type(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* focused = window.focusWidget();
  QTest::keyClick(focused ? focused : &window, key, modifiers);
}

int focusedCard(const GameWindow& w) { return w.cardIndex(w.focusWidget()); }

// Tabs on until the card has the focus; false when a round does not reach
// it, or when Tab stops on a card out of sight.
bool tabTo(GameWindow& w, int card) {
  for (int step = 0; step <= cardCount + 2; ++step) {
    if (focusedCard(w) >= 0 && !w.cardShowing(focusedCard(w))) return false;
    if (focusedCard(w) == card) return true;
    type(w, Qt::Key_Tab);
  }
  return false;
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void tabGoesInReadingOrderThenToTheLabels() {
    Game game;
    GameWindow& w = game.window();
    QCOMPARE(focusedCard(w), -1);
    QList<int> order;
    for (int card : cardsInReadingOrder(game.state())) {
      type(w, Qt::Key_Tab);
      order << focusedCard(w);
      QCOMPARE(focusedCard(w), card);
    }
    QCOMPARE(order.size(), 22);
    type(w, Qt::Key_Tab);
    QCOMPARE(w.focusWidget(), w.label1());
    type(w, Qt::Key_Tab);
    QCOMPARE(w.focusWidget(), w.lblmoto());
    type(w, Qt::Key_Tab);
    QCOMPARE(focusedCard(w), 22);
    // And back again.
    type(w, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(w.focusWidget(), w.lblmoto());
    type(w, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(w.focusWidget(), w.label1());
    type(w, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusedCard(w), 63);
    type(w, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusedCard(w), 49);
  }

  void arrowsHomeAndEnd() {
    Game game;
    GameWindow& w = game.window();
    type(w, Qt::Key_Down);  // from no card: the first
    QCOMPARE(focusedCard(w), 22);
    const QList<std::pair<Qt::Key, int>> moves{
        {Qt::Key_Right, 43}, {Qt::Key_Down, 44}, {Qt::Key_Left, 23}, {Qt::Key_Up, 22},
        {Qt::Key_Up, 22},    {Qt::Key_End, 63},  {Qt::Key_Home, 22}, {Qt::Key_Left, 22},
    };
    for (const auto& [key, card] : moves) {
      type(w, key);
      QCOMPARE(focusedCard(w), card);
    }
  }

  // Space or Enter is a left press, the menu key or Shift+F10 a right one,
  // Escape is "とりけし".
  void keysPressTheFocusedCard() {
    Game game;
    GameWindow& w = game.window();
    type(w, Qt::Key_End);
    type(w, Qt::Key_Up);
    QCOMPARE(focusedCard(w), 62);
    const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> cancels{
        {Qt::Key_Menu, Qt::NoModifier}, {Qt::Key_F10, Qt::ShiftModifier}, {Qt::Key_Escape, Qt::NoModifier}};
    for (const auto& [key, modifiers] : cancels) {
      type(w, Qt::Key_Space);
      QCOMPARE(game.state().ichimaime, 62);
      QCOMPARE(game.state().joutai, Joutai::waitingForSecond);
      type(w, key, modifiers);
      QCOMPARE(game.state().joutai, Joutai::waitingForFirst);
    }
    // 62 and 54 share an answer; 54 lies under 61, so take 62 and 46.
    type(w, Qt::Key_Return);
    QVERIFY(tabTo(w, 46));
    type(w, Qt::Key_Enter);
    QVERIFY(game.state().timer1Enabled);
    // The focused card flew: the focus went to the card that lay under it,
    // which shows once the pair has flown off.
    QCOMPARE(focusedCard(w), 32);
    while (game.state().timer1Enabled) game.shell.timer1Tick();
    QCOMPARE(focusedCard(w), 32);
    QVERIFY(w.cardShowing(32));
  }

  void aKeyHeldDownPressesOnce() {
    Game game;
    GameWindow& w = game.window();
    type(w, Qt::Key_Home);
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(w.focusWidget(), &repeated);
    QCOMPARE(game.state().joutai, Joutai::waitingForFirst);
  }

  void theLabelButtonsTakeTheKeys() {
    Game game;
    GameWindow& w = game.window();
    type(w, Qt::Key_Home);
    type(w, Qt::Key_Space);
    QCOMPARE(game.state().joutai, Joutai::waitingForSecond);
    w.label1()->setFocus();
    type(w, Qt::Key_Space);  // "とりけし"
    QCOMPARE(game.state().joutai, Joutai::waitingForFirst);
    type(w, Qt::Key_Tab);
    QCOMPARE(w.focusWidget(), w.lblmoto());
    type(w, Qt::Key_Return);  // "もとにもどす"
    QVERIFY(!w.isVisible());
    QVERIFY(game.shell.menuWindow()->isVisible());
  }

  // Every pair of a clearing order is reached by Tab and taken by Space and
  // Enter.
  void aWholeGameFromTheKeyboard() {
    Game game;
    GameWindow& w = game.window();
    const auto pairs = pamuroko::testing::clearingPairs(game.state());
    QVERIFY(pairs);
    for (const auto& [first, second] : *pairs) {
      QVERIFY(tabTo(w, first));
      type(w, Qt::Key_Space);
      QVERIFY(tabTo(w, second));
      type(w, Qt::Key_Enter);
      QVERIFY(game.state().timer1Enabled);
      while (game.state().timer1Enabled) game.shell.timer1Tick();
    }
    QCOMPARE(game.state().kesimaisuu, 64);
    QVERIFY(!game.state().timer3Enabled);
    // With no card left the focus waits on "もとにもどす".
    QCOMPARE(w.focusWidget(), w.lblmoto());
  }

  // The ring shows while the keyboard is in use, just inside the focused
  // control's border, and goes at the next mouse press.
  void theRingFollowsTheKeyboard() {
    Game game;
    GameWindow& w = game.window();
    FocusRing* ring = w.focusRing();
    QVERIFY(ring->isHidden());
    type(w, Qt::Key_Tab);
    QVERIFY(!ring->isHidden());
    QCOMPARE(ring->geometry(), w.card(22)->geometry());
    QVERIFY(!ring->mask().contains(ring->rect().center()));
    // Over card 22, under card 43, which lies over its right end.
    const QObjectList stack = w.board()->children();
    QVERIFY(stack.indexOf(w.card(22)) < stack.indexOf(ring));
    QVERIFY(stack.indexOf(ring) < stack.indexOf(w.card(43)));
    press(w.card(43), Qt::LeftButton);
    QVERIFY(ring->isHidden());
    type(w, Qt::Key_Right);
    QVERIFY(!ring->isHidden());
    QCOMPARE(ring->geometry(), w.card(focusedCard(w))->geometry());
  }

  // A stopwatch tick still touches the clock and the time label alone.
  void theRingIsNotRepaintedByTheStopwatch() {
    Game game;
    GameWindow& w = game.window();
    type(w, Qt::Key_Tab);
    QApplication::processEvents();
    const QImage before = onScreen(w);
    game.clock.advance(1);
    QVERIFY(paintedByTick(game).subtract({w.pictokei(), w.lbltime()}).isEmpty());
    QVERIFY(changedOnlyWithin(before, onScreen(w), {w.pictokei(), w.lbltime()}));
  }

  void theRingScalesWithTheBoard() {
    const auto bandAt = [](QSize size) {
      Game game(size);
      GameWindow& w = game.window();
      type(w, Qt::Key_Tab);
      const QRegion band = w.focusRing()->mask();
      // The band's width along the middle of the ring's left edge.
      const int y = w.focusRing()->height() / 2;
      int width = 0;
      for (int x = 0; x < w.focusRing()->width() / 2; ++x) width += band.contains(QPoint(x, y)) ? 1 : 0;
      return width;
    };
    const int small = bandAt(QSize(549, 435));
    const int large = bandAt(QSize(1098, 870));
    QVERIFY(small >= 3);
    QVERIFY(std::abs(large - 2 * small) <= 1);
  }

  void theInstructionsAnswerEnterAndEscape() {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
      Program program;
      program.shell.menuWindow()->asobikata()->trigger();
      InstructionsWindow* instructions = program.shell.instructionsWindow();
      QVERIFY(QTest::qWaitForWindowActive(instructions));
      type(*instructions, key);
      QVERIFY(!instructions->isVisible());
      QVERIFY(program.shell.menuWindow()->isVisible());
    }
  }

  void f10GoesToTheMenuBar() {
    Program program;
    MenuWindow* menu = program.shell.menuWindow();
    type(*menu, Qt::Key_F10);
    QCOMPARE(menu->menuBar()->activeAction(), menu->asobikata());
    type(*menu, Qt::Key_Right);
    QCOMPARE(menu->menuBar()->activeAction(), menu->game());
    type(*menu, Qt::Key_Return);
    QVERIFY(program.shell.gameWindow() && program.shell.gameWindow()->isVisible());
  }
};

}  // namespace pamuroko::ui

QTEST_MAIN(pamuroko::ui::KeyboardTest)
#include "keyboard_test.moc"
