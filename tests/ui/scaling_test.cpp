// The windows at other sizes than the layout's: presses follow the scaled
// picture, and the picture at twice the size is the layout's picture scaled.
#include <QAction>
#include <QFontMetrics>
#include <QImage>
#include <QMenuBar>
#include <QRegion>
#include <QWindow>

#include "fonts.h"
#include "game_window.h"
#include "instructions_window.h"
#include "label_box.h"
#include "menu_window.h"
#include "problems.h"
#include "program.h"

using pamuroko::ui::testing::centreOfLargest;
using pamuroko::ui::testing::Desktop;
using pamuroko::ui::testing::Game;
using pamuroko::ui::testing::pressCard;
using pamuroko::ui::testing::visiblePart;

namespace pamuroko::ui {

namespace {

std::size_t at(int index) { return static_cast<std::size_t>(index); }

const QSize designSize(549, 435);
const QSize wideSize(1400, 700);
const QSize tallSize(800, 900);

// Two pictures match when no more than this share of their pixels differ by
// more than this in a channel.
constexpr int pictureTolerance = 64;
constexpr double allowedShare = 0.012;

// The place of a card's right shadow and of its bottom one.
std::pair<QRect, QRect> shadowsOf(Game& game, int card) {
  std::pair<QRect, QRect> places;
  const auto& items = game.board().elements();
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].kind == ElementKind::shadow && items[i].card == card)
      (items[i].box.width == layout::cardWidth ? places.second : places.first) = game.place(static_cast<int>(i));
  return places;
}

// Two takeable cards with one answer, or -1s.
std::pair<int, int> takeablePair(const Form1State& state) {
  for (int a = 0; a < cardCount; ++a)
    for (int b = a + 1; b < cardCount; ++b)
      if (state.lbl5[at(a)].visible && state.lbl5[at(b)].visible && takeable(state.flags, a) &&
          takeable(state.flags, b) && answerOf(state.lbl5[at(a)].caption) == answerOf(state.lbl5[at(b)].caption))
        return {a, b};
  return {-1, -1};
}

// A press and its release as the window system delivers them, at a point of the window.
void pressAt(GameWindow& window, QPoint point, Qt::MouseButton button) {
  QTest::mousePress(window.windowHandle(), button, {}, point);
  QTest::mouseRelease(window.windowHandle(), button, {}, point);
}

// The game window at a size, one minute and 23 seconds into the game, as drawn.
QImage pictureAt(Game& game, QSize size) {
  game.window().resize(size);
  QApplication::processEvents();
  game.shell.timer3Tick();  // the fresh face gets its hands back
  return game.window().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The share of pixels in which some channel differs by more than the tolerance.
double differingShare(const QImage& a, const QImage& b, int tolerance) {
  qint64 differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = rowA[x];
      const QRgb q = rowB[x];
      if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
          std::abs(qBlue(p) - qBlue(q)) > tolerance)
        ++differing;
    }
  }
  return static_cast<double>(differing) / (static_cast<double>(a.width()) * a.height());
}

}  // namespace

class ScalingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutions(); }

  void boardFitsTheWindowCentred_data() { sizes(); }
  void boardFitsTheWindowCentred() {
    QFETCH(QSize, size);
    Game game(size);
    GameWindow& w = game.window();
    QCOMPARE(w.size(), size);
    const QRect board = w.board()->geometry();
    // One side fills the window, the other has the same margin on both ends.
    QVERIFY(board.width() == size.width() || board.height() == size.height());
    QVERIFY(std::abs(board.left() - (size.width() - board.right() - 1)) <= 1);
    QVERIFY(std::abs(board.top() - (size.height() - board.bottom() - 1)) <= 1);
    QVERIFY(std::abs(board.width() * 6525.0 / board.height() - 8235.0) < 8235.0 / board.height() * 2);
    // Every control keeps its place in twips: the farthest shadow ends at 7890, 6315.
    const double perTwip = w.scale().pixelsPerTwip();
    QVERIFY(std::abs(shadowsOf(game, 21).first.right() + 1 - 7890 * perTwip) <= 0.5);
    QVERIFY(std::abs(shadowsOf(game, 21).second.bottom() + 1 - 6315 * perTwip) <= 0.5);
    QVERIFY(std::abs(game.place(w.controlItem(GameWindow::pictokei)).width() - 1800 * perTwip) <= 0.5);
  }

  void pressesGoToTheTopmostCardUnderThePointer_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("pairsTaken");
    QTest::newRow("layout size") << designSize << 0;
    QTest::newRow("wide, margins left and right") << wideSize << 0;
    QTest::newRow("tall, margins above and below") << tallSize << 0;
    QTest::newRow("tall, four pairs gone") << tallSize << 4;
  }
  void pressesGoToTheTopmostCardUnderThePointer() {
    QFETCH(QSize, size);
    QFETCH(int, pairsTaken);
    Game game(size);
    GameWindow& w = game.window();
    for (int pair = 0; pair < pairsTaken; ++pair) {
      const auto [a, b] = takeablePair(game.state());
      QVERIFY(b >= 0);
      QVERIFY(pressCard(game, a));
      QVERIFY(pressCard(game, b));
      while (game.shell.timer1().isActive()) game.shell.timer1Tick();
      QVERIFY(!game.card(a).drawn && !game.card(b).drawn);
    }
    int takeableCards = 0;
    for (int i = 0; i < cardCount; ++i) {
      if (!game.card(i).drawn) continue;  // taken
      const QRegion part = visiblePart(game.board(), w.cardItem(i));
      if (part.isEmpty()) {
        QVERIFY(covered(game.state().flags, i));  // wholly under the cards above
        continue;
      }
      QCOMPARE(game.board().elementAt(centreOfLargest(part)), w.cardItem(i));
      const QPoint centre = game.board().mapTo(&w, centreOfLargest(part));
      if (!takeable(game.state().flags, i)) continue;
      ++takeableCards;

      pressAt(w, centre, Qt::LeftButton);
      QCOMPARE(game.state().joutai, Joutai::waitingForSecond);
      QCOMPARE(game.state().ichimaime, i);
      for (int j = 0; j < cardCount; ++j) {
        const Card& card = game.state().lbl5[at(j)];
        QCOMPARE(card.visible && card.background == colours::black, j == i);  // taken cards stay black
      }

      pressAt(w, centre, Qt::RightButton);  // taken back
      QCOMPARE(game.state().joutai, Joutai::waitingForFirst);
    }
    QVERIFY(takeableCards > 0);
  }

  void doubleSizeIsTheDesignPictureScaled() {
    Game game(designSize);
    game.clock.advance(83);  // both hands show
    const QImage design = pictureAt(game, designSize);
    const QImage doubled = pictureAt(game, designSize * 2);
    QCOMPARE(doubled.size(), design.size() * 2);
    const auto share = [&](const QImage& big) {
      return differingShare(design, big.scaled(design.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                            pictureTolerance);
    };
    // Glyph edges and the clock's unsmoothed lines round differently at the
    // two sizes; everything else matches.
    const double differing = share(doubled);
    QVERIFY2(differing < allowedShare, qPrintable(QString::number(differing)));
    // The same comparison tells a picture half a layout pixel off.
    const int halfLayoutPixel = qRound(doubled.devicePixelRatio());
    QVERIFY(share(doubled.copy(halfLayoutPixel, 0, doubled.width(), doubled.height())) > allowedShare);
  }

  void menuItemsGrowWithTheMenuWindowsWidth() {
    Desktop program;
    MenuWindow& menu = *program.shell.menuWindow();
    const int designPixels = menu.menuBar()->font().pixelSize();
    QCOMPARE(designPixels, 12);  // 9 points at 96 dpi
    menu.resize(menu.width() * 2, menu.height());
    QApplication::processEvents();
    QCOMPARE(menu.menuBar()->font().pixelSize(), 2 * designPixels);
    QVERIFY(menu.menuBar()->actionGeometry(menu.end()).right() <
            menu.width() / 2);  // the items still take a third of the bar, not all of it
  }

  void instructionsFitTheirLabelAtEverySize_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("layout size") << QSize(495, 388);
    QTest::newRow("maximised on a wide screen") << QSize(1600, 962);
    QTest::newRow("tall") << QSize(900, 1400);
  }
  void instructionsFitTheirLabelAtEverySize() {
    QFETCH(QSize, size);
    Desktop program;
    program.shell.menuWindow()->asobikata()->trigger();
    InstructionsWindow& w = *program.shell.instructionsWindow();
    w.resize(size);
    QApplication::processEvents();
    const QRect page = w.page()->geometry();
    QVERIFY(page.width() == size.width() || page.height() == size.height());
    QVERIFY(std::abs(page.left() - (size.width() - page.right() - 1)) <= 1);
    QVERIFY(std::abs(page.top() - (size.height() - page.bottom() - 1)) <= 1);
    // All twenty lines inside the border, none cut off.
    QCOMPARE(w.lbl1()->captionLines(), 20);
    QVERIFY(w.lbl1()->inside().contains(w.lbl1()->captionBounds()));
  }

  // The layout's pitch of the instructions' lines, which the page uses too,
  // is the height of the face the label is drawn in, at the layout's size.
  void instructionsLinesLieTheFontsHeightApart() {
    const QFontMetrics metrics(fontFor(layout::lbl1Font, TwipScale{}));
    QCOMPARE(metrics.height() * TwipScale::twipsPerDesignPixel, layout::lbl1LinePitch);
  }

 private:
  static void sizes() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("layout size") << designSize;
    QTest::newRow("wide, margins left and right") << wideSize;
    QTest::newRow("tall, margins above and below") << tallSize;
  }
};

}  // namespace pamuroko::ui

QTEST_MAIN(pamuroko::ui::ScalingTest)
#include "scaling_test.moc"
