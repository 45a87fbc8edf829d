// Each stopwatch tick repaints just what it changed, and what is on screen
// afterwards is what a repaint of the whole window shows.
#include <QApplication>
#include <QImage>
#include <QWidget>

#include "fonts.h"
#include "game_window.h"
#include "program.h"
#include "qt_values.h"

using pamuroko::ui::testing::Game;
using pamuroko::ui::testing::onScreen;
using pamuroko::ui::testing::repaintedByTick;
using pamuroko::ui::testing::stopwatchArea;

namespace pamuroko::ui {

namespace {

// What the whole window shows when it paints itself afresh.
QImage repainted(QWidget& window) { return window.grab().toImage().convertToFormat(onScreen(window).format()); }

}  // namespace

class StopwatchScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutions(); }

  // Over two minutes and more, with a clock that jumps: every second, every
  // tens of seconds and minute, and the hands all round the dial.
  void theTicksShowWhatARepaintShows() {
    Game game;
    GameWindow& w = game.window();
    QCOMPARE(onScreen(w), repainted(w));
    for (int second = 1; second <= 130; ++second) {
      game.clock.advance(second == 100 ? 7 * 60 + 13 : 1);
      const QString time = toQString(game.control(GameWindow::lbltime).caption);
      const QRegion touched = repaintedByTick(game);
      if (!(touched - stopwatchArea(game)).isEmpty())
        QFAIL(qPrintable(time + QStringLiteral(" repainted more than the stopwatch")));
      // The hands never reach the clock box's corners: the time the box is
      // told each second does not repaint it all.
      const QRect box = game.place(w.controlItem(GameWindow::pictokei));
      for (const QPoint corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
        if (touched.contains(corner)) QFAIL(qPrintable(time + QStringLiteral(" repainted the clock box's corner")));
      if (onScreen(w) != repainted(w)) QFAIL(qPrintable(time + QStringLiteral(" differs from a repaint")));
    }
  }

  // Ticks while the window is hidden reach the screen when it shows again.
  void aHiddenWindowIsRightWhenShownAgain() {
    Game game;
    GameWindow& w = game.window();
    w.hide();
    for (int second = 0; second < 3; ++second) {
      game.clock.advance(1);
      game.shell.timer3Tick();
    }
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(toQString(game.control(GameWindow::lbltime).caption), QStringLiteral("00:03"));
    game.clock.advance(1);
    game.shell.timer3Tick();
    QCOMPARE(onScreen(w), repainted(w));
  }
};

}  // namespace pamuroko::ui

QTEST_MAIN(pamuroko::ui::StopwatchScreenTest)
#include "stopwatch_screen_test.moc"
