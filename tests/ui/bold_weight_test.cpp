// The game window's bold text weighs as much at a pixel ratio of 1.5 or 2
// as at 1: the share of its ink box that its ink covers stays within a
// tenth of the share at ratio 1, for the cards, the label buttons and the
// time. The board is drawn as it is on a screen of that ratio.
#include <QImage>
#include <QTest>
#include <algorithm>
#include <vector>

#include "fonts.h"
#include "program.h"
#include "qt_values.h"

using pamuroko::ui::testing::Game;
using pamuroko::ui::testing::visiblePart;

namespace pamuroko::ui {
enum class TextKind { cards, labels, time };
}  // namespace pamuroko::ui

Q_DECLARE_METATYPE(pamuroko::ui::TextKind)

namespace pamuroko::ui {

namespace {

constexpr double allowedDrift = 0.10;

struct Ink {
  double covered = 0;  // the ink, a partly covered pixel counted in part
  double box = 0;      // the pixels of the boxes round the ink
  double share() const { return box > 0 ? covered / box : 0; }
};

QImage boardAt(Board& board, qreal ratio) {
  QImage image(board.size() * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  board.render(&image);
  return image;
}

// The ink of an element's caption in a picture: a pixel's coverage is how far
// it lies from the element's fill towards its text colour, on the channel
// where they differ most; an element that is not filled shows the window's
// background, read at a corner. The border and the pixel next to it stay out.
Ink inkOf(const QImage& picture, const Element& element, QRect place, int border) {
  const qreal ratio = picture.devicePixelRatio();
  const QRect inside = QRectF(QPointF(place.topLeft()) * ratio, QSizeF(place.size()) * ratio)
                           .toAlignedRect()
                           .adjusted(border + 1, border + 1, -border - 1, -border - 1);
  const QColor text = toQColor(element.textColour);
  const QColor fill = element.filled ? toQColor(element.fill) : picture.pixelColor(inside.topLeft());
  const int spans[] = {text.red() - fill.red(), text.green() - fill.green(), text.blue() - fill.blue()};
  const int channel = static_cast<int>(
      std::max_element(spans, spans + 3, [](int a, int b) { return std::abs(a) < std::abs(b); }) - spans);
  const int from = channel == 0 ? fill.red() : channel == 1 ? fill.green() : fill.blue();
  const double span = spans[channel];
  Ink ink;
  QRect inkBox;
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QColor pixel = picture.pixelColor(x, y);
      const int value = channel == 0 ? pixel.red() : channel == 1 ? pixel.green() : pixel.blue();
      const double coverage = std::clamp((value - from) / span, 0.0, 1.0);
      if (coverage <= 0.02) continue;
      ink.covered += coverage;
      inkBox |= QRect(x, y, 1, 1);
    }
  ink.box = static_cast<double>(inkBox.width()) * inkBox.height();
  return ink;
}

struct Weights {
  Ink cards, labels, time;
  const Ink& of(TextKind kind) const {
    return kind == TextKind::cards ? cards : kind == TextKind::labels ? labels : time;
  }
};

// The cards that nothing lies on, the two label buttons and the time.
Weights weightsAt(Game& game, qreal ratio) {
  Board& board = game.board();
  const QImage picture = boardAt(board, ratio);
  const int border = static_cast<int>(board.scale().borderPixels() * ratio);
  Weights weights;
  const auto add = [&](Ink& sum, std::size_t item) {
    const Ink ink = inkOf(picture, board.elements()[item], board.place(static_cast<int>(item)), border);
    sum.covered += ink.covered;
    sum.box += ink.box;
  };
  for (int card = 0; card < cardCount; ++card) {
    const int item = game.window().cardItem(card);
    if (visiblePart(board, item) == QRegion(board.place(item)) && item != board.focusedElement())
      add(weights.cards, static_cast<std::size_t>(item));
  }
  add(weights.labels, elements::label1);
  add(weights.labels, elements::lblmoto);
  add(weights.time, elements::lbltime);
  return weights;
}

}  // namespace

class BoldWeightTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutions(); }

  void boldWeighsTheSameAtEveryRatio_data() {
    QTest::addColumn<TextKind>("kind");
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.5, 2.0}) {
      QTest::addRow("cards at %g", ratio) << TextKind::cards << ratio;
      QTest::addRow("labels at %g", ratio) << TextKind::labels << ratio;
      QTest::addRow("time at %g", ratio) << TextKind::time << ratio;
    }
  }

  void boldWeighsTheSameAtEveryRatio() {
    QFETCH(TextKind, kind);
    QFETCH(qreal, ratio);
    Game game;
    // The time shows from the stopwatch's first tick.
    game.clock.advance(61);
    game.shell.timer3Tick();
    const double atOne = weightsAt(game, 1).of(kind).share();
    const double atRatio = weightsAt(game, ratio).of(kind).share();
    qInfo("ink share %.3f at 1, %.3f at %g", atOne, atRatio, ratio);
    QVERIFY(atOne > 0);
    QVERIFY2(std::abs(atRatio / atOne - 1) <= allowedDrift,
             qPrintable(QStringLiteral("%1 at %2 against %3 at 1").arg(atRatio).arg(ratio).arg(atOne)));
  }
};

}  // namespace pamuroko::ui

QTEST_MAIN(pamuroko::ui::BoldWeightTest)
#include "bold_weight_test.moc"
