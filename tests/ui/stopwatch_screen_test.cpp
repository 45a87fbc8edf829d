// The stopwatch's new pixels, written straight into the window's backing
// store, are the pixels a repaint of the whole window shows; where anything
// lies over them, or the window is not on screen, they go through the
// repaint as before.
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QWidget>

#include "clock_view.h"
#include "fonts.h"
#include "game_window.h"
#include "label_box.h"
#include "program.h"

using pamuroko::ui::testing::devicePixels;
using pamuroko::ui::testing::Game;
using pamuroko::ui::testing::onScreen;
using pamuroko::ui::testing::paintedByTick;

namespace pamuroko::ui {

namespace {

// What the whole window shows when every control paints itself afresh.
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
      if (!paintedByTick(game).isEmpty()) QFAIL(qPrintable(w.lbltime()->caption() + QStringLiteral(" was repainted")));
      const QImage shown = onScreen(w);
      if (shown != repainted(w)) QFAIL(qPrintable(w.lbltime()->caption() + QStringLiteral(" differs from a repaint")));
    }
  }

  // A control over the time or the clock keeps its pixels: the stopwatch
  // then repaints as any control does, and the window is still right.
  void whatLiesOverTheStopwatchStaysOnTop_data() {
    QTest::addColumn<bool>("overTheTime");
    QTest::newRow("over the time") << true;
    QTest::newRow("over the clock") << false;
  }
  void whatLiesOverTheStopwatchStaysOnTop() {
    QFETCH(bool, overTheTime);
    Game game;
    GameWindow& w = game.window();
    QWidget* under = overTheTime ? static_cast<QWidget*>(w.lbltime()) : w.pictokei();
    QWidget cover(w.board());
    cover.setAutoFillBackground(true);
    cover.setPalette(QPalette(Qt::green));
    cover.setGeometry(under->geometry().adjusted(4, 4, -4, -4));
    cover.show();
    cover.repaint();
    for (int second = 0; second < 12; ++second) {
      game.clock.advance(1);
      game.shell.timer3Tick();
    }
    const QImage shown = onScreen(w);
    const qreal ratio = shown.devicePixelRatio();
    const QRect covered = devicePixels(QRect(cover.mapTo(&w, QPoint()), cover.size()), ratio);
    for (int y = covered.top(); y <= covered.bottom(); ++y)
      for (int x = covered.left(); x <= covered.right(); ++x)
        if (shown.pixelColor(x, y) != QColor(Qt::green)) QFAIL("the cover was drawn over");
    QCOMPARE(shown, repainted(w));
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
    QCOMPARE(w.lbltime()->caption(), QStringLiteral("00:03"));
    game.clock.advance(1);
    game.shell.timer3Tick();
    QCOMPARE(onScreen(w), repainted(w));
  }
};

}  // namespace pamuroko::ui

QTEST_MAIN(pamuroko::ui::StopwatchScreenTest)
#include "stopwatch_screen_test.moc"
