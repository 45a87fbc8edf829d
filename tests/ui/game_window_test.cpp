// The game window on screen: its layout, presses on the cards, the warning,
// a whole game, the return and what a stopwatch tick repaints.
#include "game_window.h"

#include <QAccessible>
#include <QAction>
#include <QImage>
#include <QWindow>
#include <vector>

#include "accessible_board.h"
#include "clearing_pairs.h"
#include "clock_face.h"
#include "fonts.h"
#include "label_look.h"
#include "menu_window.h"
#include "problems.h"
#include "program.h"
#include "qt_values.h"

using pamuroko::ui::testing::changedOnlyWithin;
using pamuroko::ui::testing::Game;
using pamuroko::ui::testing::onScreen;
using pamuroko::ui::testing::pixelOf;
using pamuroko::ui::testing::pressCard;
using pamuroko::ui::testing::pressControl;
using pamuroko::ui::testing::repaintedByTick;
using pamuroko::ui::testing::stopwatchArea;

namespace pamuroko::ui {

namespace {

// The items of a card position: its bottom shadow, right shadow and card.
struct Position {
  int card = -1;
  int bottom = -1;
  int right = -1;
};

Position positionOf(Game& game, int card) {
  Position position{game.window().cardItem(card), -1, -1};
  const auto& items = game.board().elements();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].kind != ElementKind::shadow || items[i].card != card) continue;
    // The bottom shadow is the wider one.
    if (items[i].box.width == layout::cardWidth)
      position.bottom = static_cast<int>(i);
    else
      position.right = static_cast<int>(i);
  }
  return position;
}

// The clock box as drawn, at the screen's pixel ratio.
QImage clockPicture(Game& game) {
  return game.board().grab(game.place(game.window().controlItem(GameWindow::pictokei))).toImage();
}

// A press on the card as assistive technology asks for one, wherever it lies.
void pressByAction(Game& game, int card) {
  accessibleElement(game.board(), game.window().cardItem(card))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
}

}  // namespace

class GameWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutions(); }

  void designLayoutInPixelsAndStacking() {
    Game game;
    // 15 twips to a pixel: card 0 at 210, 5355 and card 57 at 5565, 315, each 1905 x 750.
    QCOMPARE(game.cardPlace(0), QRect(14, 357, 127, 50));
    QCOMPARE(game.cardPlace(57), QRect(371, 21, 127, 50));
    QCOMPARE(game.place(positionOf(game, 0).bottom), QRect(14, 406, 127, 15));
    QCOMPARE(game.place(positionOf(game, 21).right), QRect(518, 357, 8, 64));
    QCOMPARE(game.cardPlace(1).y() - game.cardPlace(2).y(), -49);  // rows 735 apart
    QCOMPARE(game.place(game.window().controlItem(GameWindow::pictokei)), QRect(7, 112, 120, 120));
    QVERIFY(!game.control(GameWindow::lbltyuui).drawn);
    QVERIFY(game.control(GameWindow::lbltime).caption.empty());

    // Card 0 lies under its own shadows, the bottom one uppermost; every other
    // card over its right shadow, over its bottom shadow.
    const Position zero = positionOf(game, 0);
    QVERIFY(zero.card < zero.right && zero.right < zero.bottom);
    for (int i = 1; i < cardCount; ++i) {
      const Position p = positionOf(game, i);
      QVERIFY(p.bottom < p.right && p.right < p.card);
      QVERIFY(positionOf(game, i - 1).card < p.bottom);
    }
    Board& board = game.board();
    QCOMPARE(pixelOf(board, {60, 406}), QColor(0x40, 0x00, 0x40));  // kage1(0) over card 0's last row
    QCOMPARE(pixelOf(board, {60, 390}), QColor(0x80, 0x00, 0x00));  // card 0's tier-0 background 0x000080

    // A press reaches the card below a shadow: kage2(57) lies over card 50,
    // and a press on card 0's last row, under its bottom shadow, takes card 0.
    QCOMPARE(board.elementAt({501, 46}), game.window().cardItem(50));
    GameWindow& w = game.window();
    QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, board.mapTo(&w, QPoint(60, 406)));
    QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, board.mapTo(&w, QPoint(60, 406)));
    QCOMPARE(game.state().ichimaime, 0);
    QCOMPARE(pixelOf(board, QPoint(14 + 3, 357 + 40)), QColor(Qt::black));
  }

  void leftPressBlackensOnTheWayDownRightPressRestores() {
    Game game;
    Board& board = game.board();
    const QRect card = game.cardPlace(57);  // the top tier: takeable
    const QPoint corner = card.topLeft() + QPoint(3, card.height() - 4);
    QCOMPARE(pixelOf(board, corner), QColor(0x80, 0x00, 0x80));

    QTest::mousePress(&board, Qt::LeftButton, {}, card.center());
    QCOMPARE(pixelOf(board, corner), QColor(Qt::black));
    QTest::mouseRelease(&board, Qt::LeftButton, {}, card.center());

    QVERIFY(pressCard(game, 22, Qt::RightButton));  // any card cancels
    QCOMPARE(pixelOf(board, corner), QColor(0x80, 0x00, 0x80));
    QCOMPARE(game.state().joutai, Joutai::waitingForFirst);

    QVERIFY(pressCard(game, 57, Qt::MiddleButton));  // other buttons do nothing
    QCOMPARE(pixelOf(board, corner), QColor(0x80, 0x00, 0x80));
  }

  void pressOnABlockedCardBlinksTheWarningAway() {
    Game game;
    pressByAction(game, 8);  // blocked on both sides, out of sight
    QCOMPARE(toQString(game.control(GameWindow::lbltyuui).caption), QStringLiteral("そのカードはえらべません"));
    QVERIFY(game.shell.timer2().isActive());
    QVERIFY(!game.control(GameWindow::lbltyuui).drawn);
    QVERIFY(!game.shell.timer1().isActive());
    QCOMPARE(game.state().joutai, Joutai::waitingForFirst);  // not taken

    // Four times shown, then hidden for good.
    QList<bool> seen;
    for (int tick = 0; tick < 9; ++tick) {
      game.shell.timer2Tick();
      seen << game.control(GameWindow::lbltyuui).drawn;
    }
    QCOMPARE(seen, (QList<bool>{true, false, true, false, true, false, true, false, false}));
    QVERIFY(!game.shell.timer2().isActive());

    // The warning breaks onto two lines inside its box.
    const int warning = game.window().controlItem(GameWindow::lbltyuui);
    const CaptionLayout& caption = game.board().captionOf(warning);
    QCOMPARE(caption.lines(), 2);
    const QRect inside = insideBorder(game.place(warning), lookOf(game.control(GameWindow::lbltyuui)),
                                      game.board().scale().borderPixels());
    QVERIFY(inside.contains(caption.ink().translated(inside.topLeft())));
  }

  void wholeGameByPressesStopsTheStopwatch() {
    Game game;
    const auto pairs = pamuroko::testing::clearingPairs(game.state());
    QVERIFY(pairs);
    QCOMPARE(pairs->size(), std::size_t{32});

    for (const auto& [a, b] : *pairs) {
      QVERIFY(game.shell.timer3().isActive());
      game.clock.advance(3);
      game.shell.timer3Tick();
      QVERIFY(pressCard(game, a));
      QVERIFY(pressCard(game, b));
      QVERIFY(game.shell.timer1().isActive());
      QVERIFY(!game.board().elements()[static_cast<std::size_t>(positionOf(game, a).bottom)].drawn);
      QVERIFY(!game.board().elements()[static_cast<std::size_t>(positionOf(game, b).right)].drawn);
      int ticks = 0;
      while (game.shell.timer1().isActive() && ticks < 10) {
        game.shell.timer1Tick();
        ++ticks;
      }
      QVERIFY(ticks >= 2 && ticks <= 7);
      QVERIFY(!game.card(a).drawn && !game.card(b).drawn);
    }
    QCOMPARE(game.state().kesimaisuu, 64);
    QVERIFY(!game.shell.timer3().isActive());
    // 32 pairs, 3 s each; a stopped stopwatch takes no more ticks.
    QCOMPARE(toQString(game.control(GameWindow::lbltime).caption), QStringLiteral("01:36"));
    game.clock.advance(3);
    game.shell.timer3Tick();
    QCOMPARE(toQString(game.control(GameWindow::lbltime).caption), QStringLiteral("01:36"));
  }

  void returnLaysTheBoardOutAgain() {
    Game game;
    QVERIFY(pressCard(game, 57));
    QVERIFY(pressCard(game, 0));
    QVERIFY(pressCard(game, 63));  // pending, whatever it pairs with
    game.shell.timer1Tick();

    QVERIFY(pressControl(game, GameWindow::lblmoto));
    QVERIFY(!game.window().isVisible());
    QVERIFY(game.shell.menuWindow()->isVisible());
    for (int i = 0; i < cardCount; ++i) {
      const Position p = positionOf(game, i);
      for (int item : {p.card, p.bottom, p.right})
        QVERIFY(game.board().elements()[static_cast<std::size_t>(item)].drawn);
      QCOMPARE(game.place(p.bottom).y(), game.cardPlace(i).y() + 50);
      QCOMPARE(game.place(p.right).y(), game.cardPlace(i).y());
    }
    for (int i = 1; i < 7; ++i) QCOMPARE(game.cardPlace(i + 1).y() - game.cardPlace(i).y(), 50);  // rows 750 apart
    QCOMPARE(game.cardPlace(0).y(), game.cardPlace(7).y());
    QCOMPARE(game.cardPlace(7).y(), (945 + 750 * 6) / 15);
    QCOMPARE(game.cardPlace(63).y(), (315 + 750 * 6) / 15);

    game.shell.menuWindow()->game()->trigger();
    QVERIFY(game.window().isVisible());
    QCOMPARE(game.cardPlace(7).y(), (945 + 750 * 6) / 15);
  }

  void tickRepaintsAtMostTheClockAndTheTimeAndBringsTheHandsBack() {
    Game game;
    GameWindow& w = game.window();
    QApplication::processEvents();
    const Point tip = calcclockpoint(1, 735);  // the second hand at 1
    const QPoint onHand((900 + (tip.x - 900) / 2) / 15, (900 + (tip.y - 900) / 2) / 15);
    const auto handShows = [&] {
      const QImage clock = clockPicture(game);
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
    const QRegion repainted = repaintedByTick(game);
    QVERIFY(!repainted.isEmpty());
    QVERIFY((repainted - stopwatchArea(game)).isEmpty());
    QVERIFY(onScreen(w) != before);
    QVERIFY(changedOnlyWithin(game, before, onScreen(w), stopwatchArea(game)));
    QCOMPARE(toQString(game.control(GameWindow::lbltime).caption), QStringLiteral("00:01"));
    QVERIFY(handShows());
    // The next ticks of the same second draw what is already there.
    const QImage drawn = clockPicture(game);
    before = onScreen(w);
    QVERIFY(repaintedByTick(game).isEmpty());
    QCOMPARE(onScreen(w), before);
    QCOMPARE(clockPicture(game), drawn);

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
    QCOMPARE(clockPicture(stepped), clockPicture(direct));
  }

  void theClockIsDrawnAtDevicePixels() {
    Game game;
    game.clock.advance(1);
    game.shell.timer3Tick();
    const QImage clock = clockPicture(game);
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
