// The game played from the keyboard: where the focus goes, what the keys do,
// the focus ring, and the keys of the instructions and menu windows.
#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>

#include "clearing_pairs.h"
#include "game_window.h"
#include "instructions_window.h"
#include "keyboard_focus.h"
#include "menu_window.h"
#include "program.h"
#include "qt_values.h"

using pamuroko::ui::testing::changedOnlyWithin;
using pamuroko::ui::testing::Desktop;
using pamuroko::ui::testing::Game;
using pamuroko::ui::testing::onScreen;
using pamuroko::ui::testing::pressCard;
using pamuroko::ui::testing::repaintedByTick;
using pamuroko::ui::testing::stopwatchArea;

namespace pamuroko::ui {

namespace {

// A key typed into the window, as the toolkit delivers it: to the focus.
void type(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* focused = window.focusWidget();
  QTest::keyClick(focused ? focused : &window, key, modifiers);
}

int focusedCard(Game& game) {
  const int item = game.board().focusedElement();
  if (item < 0) return -1;
  const Element& it = game.board().elements()[static_cast<std::size_t>(item)];
  return it.kind == ElementKind::card ? it.card : -1;
}
bool focusedOn(Game& game, GameWindow::Control control) {
  return game.board().focusedElement() == game.window().controlItem(control);
}
bool cardShowing(Game& game, int card) { return game.card(card).accessible.inTree; }

// Tabs on until the card has the focus; false when a round does not reach
// it, or when Tab stops on a card out of sight.
bool tabTo(Game& game, int card) {
  for (int step = 0; step <= cardCount + 2; ++step) {
    if (focusedCard(game) >= 0 && !cardShowing(game, focusedCard(game))) return false;
    if (focusedCard(game) == card) return true;
    type(game.window(), Qt::Key_Tab);
  }
  return false;
}

// The board as drawn, at its logical pixels.
QImage pictureOf(Game& game) {
  QImage picture = game.board().grab().toImage();
  const qreal ratio = picture.devicePixelRatio();
  return picture.scaled((QSizeF(picture.size()) / ratio).toSize()).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void tabGoesInReadingOrderThenToTheLabels() {
    Game game;
    GameWindow& w = game.window();
    QCOMPARE(focusedCard(game), -1);
    QList<int> order;
    for (int card : cardsInReadingOrder(game.state())) {
      type(w, Qt::Key_Tab);
      order << focusedCard(game);
      QCOMPARE(focusedCard(game), card);
    }
    QCOMPARE(order.size(), 22);
    type(w, Qt::Key_Tab);
    QVERIFY(focusedOn(game, GameWindow::label1));
    type(w, Qt::Key_Tab);
    QVERIFY(focusedOn(game, GameWindow::lblmoto));
    type(w, Qt::Key_Tab);
    QCOMPARE(focusedCard(game), 22);
    // And back again.
    type(w, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(focusedOn(game, GameWindow::lblmoto));
    type(w, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(focusedOn(game, GameWindow::label1));
    type(w, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusedCard(game), 63);
    type(w, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusedCard(game), 49);
  }

  void arrowsHomeAndEnd() {
    Game game;
    type(game.window(), Qt::Key_Down);  // from no card: the first
    QCOMPARE(focusedCard(game), 22);
    const QList<std::pair<Qt::Key, int>> moves{
        {Qt::Key_Right, 43}, {Qt::Key_Down, 44}, {Qt::Key_Left, 23}, {Qt::Key_Up, 22},
        {Qt::Key_Up, 22},    {Qt::Key_End, 63},  {Qt::Key_Home, 22}, {Qt::Key_Left, 22},
    };
    for (const auto& [key, card] : moves) {
      type(game.window(), key);
      QCOMPARE(focusedCard(game), card);
    }
  }

  // Space or Enter is a left press, the menu key or Shift+F10 a right one,
  // Escape is "とりけし".
  void keysPressTheFocusedCard() {
    Game game;
    GameWindow& w = game.window();
    type(w, Qt::Key_End);
    type(w, Qt::Key_Up);
    QCOMPARE(focusedCard(game), 62);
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
    QVERIFY(tabTo(game, 46));
    type(w, Qt::Key_Enter);
    QVERIFY(game.state().timer1Enabled);
    // The focused card flew: the focus went to the card that lay under it,
    // which shows once the pair has flown off.
    QCOMPARE(focusedCard(game), 32);
    while (game.state().timer1Enabled) game.shell.timer1Tick();
    QCOMPARE(focusedCard(game), 32);
    QVERIFY(cardShowing(game, 32));
  }

  void aKeyHeldDownPressesOnce() {
    Game game;
    type(game.window(), Qt::Key_Home);
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(game.window().focusWidget(), &repeated);
    QCOMPARE(game.state().joutai, Joutai::waitingForFirst);
  }

  void theLabelButtonsTakeTheKeys() {
    Game game;
    GameWindow& w = game.window();
    type(w, Qt::Key_Home);
    type(w, Qt::Key_Space);
    QCOMPARE(game.state().joutai, Joutai::waitingForSecond);
    // Tab from the last card reaches "とりけし".
    type(w, Qt::Key_End);
    type(w, Qt::Key_Tab);
    QVERIFY(focusedOn(game, GameWindow::label1));
    type(w, Qt::Key_Space);  // "とりけし"
    QCOMPARE(game.state().joutai, Joutai::waitingForFirst);
    type(w, Qt::Key_Tab);
    QVERIFY(focusedOn(game, GameWindow::lblmoto));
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
      QVERIFY(tabTo(game, first));
      type(w, Qt::Key_Space);
      QVERIFY(tabTo(game, second));
      type(w, Qt::Key_Enter);
      QVERIFY(game.state().timer1Enabled);
      while (game.state().timer1Enabled) game.shell.timer1Tick();
    }
    QCOMPARE(game.state().kesimaisuu, 64);
    QVERIFY(!game.state().timer3Enabled);
    // With no card left the focus waits on "もとにもどす".
    QVERIFY(focusedOn(game, GameWindow::lblmoto));
  }

  // The ring shows while the keyboard is in use, just inside the focused
  // card's border, and goes at the next mouse press.
  void theRingFollowsTheKeyboard() {
    Game game;
    Board& board = game.board();
    QVERIFY(board.ring().isEmpty());
    type(game.window(), Qt::Key_Tab);
    const int border = board.scale().borderPixels();
    const QRect card = game.cardPlace(22);
    QCOMPARE(board.ring(), card.adjusted(border, border, -border, -border));
    // Over card 22, under card 43, which lies over its right end.
    const QImage picture = pictureOf(game);
    const QRect ring = board.ring();
    QCOMPARE(picture.pixelColor(ring.left() + 1, ring.center().y()), QColor(Qt::white));
    QVERIFY(picture.pixelColor(ring.right() - 1, ring.center().y()) != QColor(Qt::white));
    QVERIFY(game.cardPlace(43).contains(ring.right() - 1, ring.center().y()));
    QVERIFY(pressCard(game, 43));
    QVERIFY(board.ring().isEmpty());
    type(game.window(), Qt::Key_Right);
    QVERIFY(!board.ring().isEmpty());
    QCOMPARE(board.ring(), game.cardPlace(focusedCard(game)).adjusted(border, border, -border, -border));
  }

  // On "とりけし" and "もとにもどす" the ring goes round the outside of the
  // box, and every pixel of the caption's ink stays as it was.
  void theRingLeavesTheLabelsTextAlone_data() {
    QTest::addColumn<int>("control");
    QTest::newRow("とりけし") << int{GameWindow::label1};
    QTest::newRow("もとにもどす") << int{GameWindow::lblmoto};
  }
  void theRingLeavesTheLabelsTextAlone() {
    QFETCH(int, control);
    Game game;
    const int item = game.window().controlItem(static_cast<GameWindow::Control>(control));
    const QImage unfocused = pictureOf(game);
    // Tab from the last card reaches "とりけし", then "もとにもどす".
    type(game.window(), Qt::Key_End);
    type(game.window(), Qt::Key_Tab);
    if (control == GameWindow::lblmoto) type(game.window(), Qt::Key_Tab);
    QVERIFY(focusedOn(game, static_cast<GameWindow::Control>(control)));
    const QImage focused = pictureOf(game);
    const QRect box = game.place(item);
    QVERIFY(game.board().ring().contains(box));
    const QColor background = toQColor(game.board().elements()[static_cast<std::size_t>(item)].fill);
    int ink = 0;
    const int border = game.board().scale().borderPixels();
    for (int y = box.top() + border; y <= box.bottom() - border; ++y)
      for (int x = box.left() + border; x <= box.right() - border; ++x) {
        if (unfocused.pixelColor(x, y) == background) continue;
        ++ink;
        QCOMPARE(focused.pixelColor(x, y), unfocused.pixelColor(x, y));
      }
    QVERIFY(ink > 50);
    QVERIFY(focused != unfocused);
  }

  // A stopwatch tick still touches the clock and the time label alone.
  void theRingIsNotRepaintedByTheStopwatch() {
    Game game;
    type(game.window(), Qt::Key_Tab);
    QApplication::processEvents();
    const QImage before = onScreen(game.window());
    game.clock.advance(1);
    QVERIFY((repaintedByTick(game) - stopwatchArea(game)).isEmpty());
    QVERIFY(changedOnlyWithin(game, before, onScreen(game.window()), stopwatchArea(game)));
  }

  void theRingScalesWithTheBoard() {
    const auto bandAt = [](QSize size) {
      Game game(size);
      type(game.window(), Qt::Key_Tab);
      // The white band's width along the middle of the ring's left edge.
      const QImage picture = game.board().grab().toImage();
      const qreal ratio = picture.devicePixelRatio();
      const QRect ring = game.board().ring();
      const int y = qRound(ring.center().y() * ratio);
      int width = 0;
      for (int x = qRound(ring.left() * ratio); picture.pixelColor(x, y) == QColor(Qt::white); ++x) ++width;
      return width / ratio;
    };
    const double small = bandAt(QSize(549, 435));
    const double large = bandAt(QSize(1098, 870));
    QVERIFY(small >= 3);
    QVERIFY(std::abs(large - 2 * small) <= 1);
  }

  void theInstructionsAnswerEnterAndEscape() {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
      Desktop program;
      program.shell.menuWindow()->asobikata()->trigger();
      InstructionsWindow* instructions = program.shell.instructionsWindow();
      QVERIFY(QTest::qWaitForWindowActive(instructions));
      type(*instructions, key);
      QVERIFY(!instructions->isVisible());
      QVERIFY(program.shell.menuWindow()->isVisible());
    }
  }

  void f10GoesToTheMenuBar() {
    Desktop program;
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
