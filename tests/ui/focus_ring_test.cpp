// The focus ring in the game's own faces, at every scale of the game
// window: what it covers.
#include <QFontDatabase>
#include <QTest>
#include <set>

#include "fonts.h"
#include "program.h"
#include "qt_values.h"

using pamuroko::ui::testing::Game;

namespace pamuroko::ui {

namespace {

// The board as drawn, in device pixels, and how many of them a logical one is.
QImage pictureOf(Game& game) { return game.board().grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Whether a colour at a point of the board is plain: the fill of the
// uppermost element drawn there, its border, or the window's background;
// anything else is text.
bool plainAt(const Board& board, QPoint point, QColor colour) {
  const auto& list = board.elements();
  for (auto i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
    const Element& e = list[static_cast<std::size_t>(i)];
    if (!e.drawn || !board.place(i).contains(point)) continue;
    return colour == toQColor(e.fill) || (e.bordered && colour == toQColor(e.borderColour));
  }
  return colour == board.palette().color(QPalette::Window);
}

}  // namespace

class FocusRingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The program's embedded faces, whatever Japanese faces are installed.
    QVERIFY2(QFontDatabase::families(QFontDatabase::Japanese).isEmpty(),
             "run with FONTCONFIG_FILE set to tests/ui/without-japanese-fonts.conf");
    installFontSubstitutions();
  }

  // On every card in sight and on both label buttons the ring paints over
  // plain colour only: not one pixel of text changes.
  void theRingCoversNoText_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("×1") << QSize(549, 435);
    QTest::newRow("×1.5") << QSize(824, 653);
    QTest::newRow("×2") << QSize(1098, 870);
    QTest::newRow("maximised") << QSize(1920, 1053);
  }
  void theRingCoversNoText() {
    QFETCH(QSize, size);
    Game game(size);
    const Board& board = game.board();
    // Tab goes round every card in sight, then the two label buttons.
    std::size_t stops = 2;
    for (int card = 0; card < cardCount; ++card)
      if (game.card(card).accessible.inTree) ++stops;
    const QImage unfocused = pictureOf(game);
    const qreal ratio = unfocused.devicePixelRatio();
    std::set<int> ringed;
    for (std::size_t stop = 0; stop < stops; ++stop) {
      QTest::keyClick(&game.board(), Qt::Key_Tab);
      ringed.insert(board.focusedElement());
      const QImage focused = pictureOf(game);
      const QRect ring = board.ring();
      QVERIFY(!ring.isEmpty());
      const QRect pixels(QPoint(qFloor(ring.left() * ratio), qFloor(ring.top() * ratio)),
                         QPoint(qCeil((ring.right() + 1) * ratio) - 1, qCeil((ring.bottom() + 1) * ratio) - 1));
      int painted = 0;
      for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
          if (focused.pixel(x, y) == unfocused.pixel(x, y)) continue;
          ++painted;
          const QPoint logical(qFloor(x / ratio), qFloor(y / ratio));
          QVERIFY2(plainAt(board, logical, unfocused.pixelColor(x, y)),
                   qPrintable(QStringLiteral("the ring on element %1 covers text at %2, %3")
                                  .arg(board.focusedElement())
                                  .arg(x)
                                  .arg(y)));
        }
      QVERIFY(painted > 0);
    }
    QCOMPARE(ringed.size(), stops);
  }
};

}  // namespace pamuroko::ui

QTEST_MAIN(pamuroko::ui::FocusRingTest)
#include "focus_ring_test.moc"
