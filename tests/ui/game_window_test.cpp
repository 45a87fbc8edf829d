// The game window on screen: its layout, presses on the cards, the warning,
// a whole game, the return and what a stopwatch tick repaints.
#include "game_window.h"

#include <QAction>
#include <QImage>
#include <QSet>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "clearing_pairs.h"
#include "clock_face.h"
#include "clock_view.h"
#include "fonts.h"
#include "label_box.h"
#include "menu_window.h"
#include "problems.h"
#include "program.h"
#include "shadow_box.h"

using pamuroko::ui::testing::changedOnlyWithin;
using pamuroko::ui::testing::Game;
using pamuroko::ui::testing::onScreen;
using pamuroko::ui::testing::paintedByTick;
using pamuroko::ui::testing::press;

namespace pamuroko::ui {

namespace {

// The widget as drawn, at the screen's pixel ratio.
QImage picture(QWidget* widget) { return widget->grab().toImage(); }

// The colour at a point given in logical pixels.
QColor pixelAt(const QImage& image, QPoint logical) {
  return image.pixelColor((QPointF(logical) * image.devicePixelRatio()).toPoint());
}
QColor pixelOf(QWidget* widget, QPoint logical) { return pixelAt(picture(widget), logical); }

}  // namespace

class GameWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutions(); }

  void designLayoutInPixelsAndStacking() {
    Game game;
    GameWindow& w = game.window();
    // 15 twips to a pixel: card 0 at 210, 5355 and card 57 at 5565, 315, each 1905 x 750.
    QCOMPARE(w.card(0)->geometry(), QRect(14, 357, 127, 50));
    QCOMPARE(w.card(57)->geometry(), QRect(371, 21, 127, 50));
    QCOMPARE(w.bottomShadow(0)->geometry(), QRect(14, 406, 127, 15));
    QCOMPARE(w.rightShadow(21)->geometry(), QRect(518, 357, 8, 64));
    QCOMPARE(w.card(1)->y() - w.card(2)->y(), -49);  // rows 735 apart
    QCOMPARE(w.pictokei()->geometry(), QRect(7, 112, 120, 120));
    QVERIFY(!w.lbltyuui()->isVisibleTo(&w));
    QVERIFY(w.lbltime()->caption().isEmpty());

    // Card 0 lies under its own shadows, the bottom one uppermost; every other
    // card over its right shadow, over its bottom shadow.
    const QObjectList order = w.card(0)->parentWidget()->children();
    const auto place = [&](QObject* o) { return order.indexOf(o); };
    QVERIFY(place(w.card(0)) < place(w.rightShadow(0)) && place(w.rightShadow(0)) < place(w.bottomShadow(0)));
    for (int i = 1; i < cardCount; ++i) {
      QVERIFY(place(w.bottomShadow(i)) < place(w.rightShadow(i)) && place(w.rightShadow(i)) < place(w.card(i)));
      QVERIFY(place(w.card(i - 1)) < place(w.bottomShadow(i)));
    }
    QWidget* board = w.card(0)->parentWidget();
    QCOMPARE(pixelOf(board, {60, 406}), QColor(0x40, 0x00, 0x40));  // kage1(0) over card 0's last row
    QCOMPARE(pixelOf(board, {60, 390}), QColor(0x80, 0x00, 0x00));  // card 0's tier-0 background 0x000080

    // A press reaches the card below a shadow: kage2(57) lies over card 50,
    // and a press on card 0's last row, under its bottom shadow, takes card 0.
    QCOMPARE(board->childAt(501, 46), w.card(50));
    QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, board->mapTo(&w, QPoint(60, 406)));
    QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, board->mapTo(&w, QPoint(60, 406)));
    QCOMPARE(game.state().ichimaime, 0);
    QCOMPARE(pixelOf(w.card(0), QPoint(3, 40)), QColor(Qt::black));
  }

  void leftPressBlackensOnTheWayDownRightPressRestores() {
    Game game;
    LabelBox* card = game.window().card(57);  // the top tier: takeable
    const QPoint corner(3, card->height() - 4);
    QCOMPARE(pixelOf(card, corner), QColor(0x80, 0x00, 0x80));

    QTest::mousePress(card, Qt::LeftButton);
    QCOMPARE(pixelOf(card, corner), QColor(Qt::black));
    QTest::mouseRelease(card, Qt::LeftButton);

    press(game.window().card(1), Qt::RightButton);  // any card cancels, covered or not
    QCOMPARE(pixelOf(card, corner), QColor(0x80, 0x00, 0x80));
    QCOMPARE(game.state().joutai, Joutai::waitingForFirst);

    press(card, Qt::MiddleButton);  // other buttons do nothing
    QCOMPARE(pixelOf(card, corner), QColor(0x80, 0x00, 0x80));
  }

  void pressOnABlockedCardBlinksTheWarningAway() {
    Game game;
    GameWindow& w = game.window();
    press(w.card(8), Qt::LeftButton);  // blocked on both sides
    QCOMPARE(w.lbltyuui()->caption(), QStringLiteral("そのカードはえらべません"));
    QVERIFY(game.shell.timer2().isActive());
    QVERIFY(!w.lbltyuui()->isVisible());
    QVERIFY(!game.shell.timer1().isActive());
    QCOMPARE(pixelOf(w.card(8), QPoint(3, 40)), QColor(0x80, 0x00, 0x00));  // not taken

    // Four times shown, then hidden for good.
    QList<bool> seen;
    for (int tick = 0; tick < 9; ++tick) {
      game.shell.timer2Tick();
      seen << w.lbltyuui()->isVisible();
    }
    QCOMPARE(seen, (QList<bool>{true, false, true, false, true, false, true, false, false}));
    QVERIFY(!game.shell.timer2().isActive());

    // The warning breaks onto two lines inside its box.
    QCOMPARE(w.lbltyuui()->captionLines(), 2);
    QVERIFY(w.lbltyuui()->inside().contains(w.lbltyuui()->captionBounds()));
  }

  void wholeGameByPressesStopsTheStopwatch() {
    Game game;
    GameWindow& w = game.window();
    const auto pairs = pamuroko::testing::clearingPairs(game.state());
    QVERIFY(pairs);
    QCOMPARE(pairs->size(), std::size_t{32});

    for (const auto& [a, b] : *pairs) {
      QVERIFY(game.shell.timer3().isActive());
      press(w.card(a), Qt::LeftButton);
      press(w.card(b), Qt::LeftButton);
      QVERIFY(game.shell.timer1().isActive());
      QVERIFY(!w.bottomShadow(a)->isVisible() && !w.rightShadow(b)->isVisible());
      int ticks = 0;
      while (game.shell.timer1().isActive() && ticks < 10) {
        game.shell.timer1Tick();
        ++ticks;
      }
      QVERIFY(ticks >= 2 && ticks <= 7);
      QVERIFY(!w.card(a)->isVisible() && !w.card(b)->isVisible());
      game.clock.advance(3);
      game.shell.timer3Tick();
    }
    QCOMPARE(game.state().kesimaisuu, 64);
    QVERIFY(!game.shell.timer3().isActive());
    QCOMPARE(w.lbltime()->caption(), QStringLiteral("01:36"));  // 32 pairs, 3 s each
  }

  void returnLaysTheBoardOutAgain() {
    Game game;
    GameWindow& w = game.window();
    press(w.card(57), Qt::LeftButton);
    press(w.card(0), Qt::LeftButton);
    press(w.card(63), Qt::LeftButton);  // pending, whatever it pairs with
    game.shell.timer1Tick();

    press(w.lblmoto(), Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QVERIFY(game.shell.menuWindow()->isVisible());
    for (int i = 0; i < cardCount; ++i) {
      QVERIFY(w.card(i)->isVisibleTo(&w));
      QVERIFY(w.bottomShadow(i)->isVisibleTo(&w));
      QVERIFY(w.rightShadow(i)->isVisibleTo(&w));
      QCOMPARE(w.bottomShadow(i)->y(), w.card(i)->y() + 50);
      QCOMPARE(w.rightShadow(i)->y(), w.card(i)->y());
    }
    for (int i = 1; i < 7; ++i) QCOMPARE(w.card(i + 1)->y() - w.card(i)->y(), 50);  // rows 750 apart
    QCOMPARE(w.card(0)->y(), w.card(7)->y());
    QCOMPARE(w.card(7)->y(), (945 + 750 * 6) / 15);
    QCOMPARE(w.card(63)->y(), (315 + 750 * 6) / 15);

    game.shell.menuWindow()->game()->trigger();
    QVERIFY(w.isVisible());
    QCOMPARE(w.card(7)->y(), (945 + 750 * 6) / 15);
  }

  void tickRepaintsAtMostTheClockAndTheTimeAndBringsTheHandsBack() {
    Game game;
    GameWindow& w = game.window();
    QApplication::processEvents();
    const Point tip = calcclockpoint(1, 735);  // the second hand at 1
    const QPoint onHand((900 + (tip.x - 900) / 2) / 15, (900 + (tip.y - 900) / 2) / 15);
    const auto handShows = [&] {
      const QImage clock = picture(w.pictokei());
      const double ratio = clock.devicePixelRatio();
      const QRect around((QPointF(onHand - QPoint(1, 1)) * ratio).toPoint(), QSize(3, 3) * ratio);
      for (int x = around.left(); x <= around.right(); ++x)
        for (int y = around.top(); y <= around.bottom(); ++y)
          if (clock.pixelColor(x, y) == QColor(Qt::white)) return true;
      return false;
    };
    QVERIFY(!handShows());

    game.clock.advance(1);
    QImage before = onScreen(w);
    QVERIFY(paintedByTick(game).subtract({w.pictokei(), w.lbltime()}).isEmpty());
    QVERIFY(onScreen(w) != before);
    QVERIFY(changedOnlyWithin(before, onScreen(w), {w.pictokei(), w.lbltime()}));
    QCOMPARE(w.lbltime()->caption(), QStringLiteral("00:01"));
    QVERIFY(handShows());
    // The next ticks of the same second draw what is already there.
    const QImage drawn = picture(w.pictokei());
    before = onScreen(w);
    QCOMPARE(paintedByTick(game), QSet<QObject*>{});
    QCOMPARE(onScreen(w), before);
    QCOMPARE(picture(w.pictokei()), drawn);

    // Shown again, the face is fresh and bare; the next tick draws the hands.
    w.hide();
    w.show();
    QVERIFY(!handShows());
    game.shell.timer3Tick();
    QVERIFY(handShows());
  }

  void anErasedHandLeavesNoTrace() {
    // Hands drawn at 2 and moved on to 3 leave the same pixels as hands drawn
    // at 3 straight away: an erase stroke covers exactly what the hand drew.
    Game stepped;
    stepped.clock.advance(2);
    stepped.shell.timer3Tick();
    stepped.clock.advance(1);
    stepped.shell.timer3Tick();
    Game direct;
    direct.clock.advance(3);
    direct.shell.timer3Tick();
    QCOMPARE(picture(stepped.window().pictokei()), picture(direct.window().pictokei()));
  }

  void theClockIsDrawnAtDevicePixels() {
    Game game;
    game.clock.advance(1);
    game.shell.timer3Tick();
    const QImage clock = picture(game.window().pictokei());
    const int ratio = qRound(clock.devicePixelRatio());
    QCOMPARE(clock.size(), QSize(120, 120) * ratio);
    if (ratio == 1) return;
    // An image drawn at logical pixels and blown up would repeat each pixel.
    bool finer = false;
    for (int y = 0; y < clock.height() && !finer; y += ratio)
      for (int x = 0; x < clock.width() && !finer; x += ratio)
        finer = clock.pixel(x, y) != clock.pixel(x + 1, y) || clock.pixel(x, y) != clock.pixel(x, y + 1);
    QVERIFY(finer);
  }
};

}  // namespace pamuroko::ui

QTEST_MAIN(pamuroko::ui::GameWindowTest)
#include "game_window_test.moc"
