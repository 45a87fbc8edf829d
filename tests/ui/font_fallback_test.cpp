// On a system without any Japanese face the windows write in the program's
// embedded faces, and their text takes exactly the room, and the pixels, it
// takes in the IPA faces. Run with a font configuration that hides every
// Japanese face.
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QTest>
#include <utility>
#include <vector>

#include "card_status.h"
#include "face_metrics.h"
#include "fonts.h"
#include "game_window.h"
#include "instructions.h"
#include "instructions_window.h"
#include "label_box.h"
#include "menu_window.h"
#include "problems.h"
#include "program.h"
#include "qt_values.h"

using pamuroko::ui::testing::Game;
using pamuroko::ui::testing::pressControl;

namespace pamuroko::ui {

namespace {

const QString ipaGothicFile = QStringLiteral("/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf");
const QString ipaMinchoFile = QStringLiteral("/usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf");

QString familyDrawn(Face face) { return QFontInfo(fontFor({face, 14.25}, TwipScale{})).family(); }

QRawFont embedded(const QString& file) {
  QFile resource(file);
  if (!resource.open(QIODevice::ReadOnly)) return {};
  return QRawFont(resource.readAll(), 12);
}

// Back to the menu from the game, and on to the instructions.
InstructionsWindow& instructionsAfter(Game& game) {
  if (!pressControl(game, GameWindow::lblmoto)) qFatal("もとにもどす out of sight");
  game.shell.menuWindow()->asobikata()->trigger();
  QApplication::processEvents();
  return *game.shell.instructionsWindow();
}

// A line of text in a regular face of the family, as the program draws it.
QImage textIn(const QString& family, int pixels, const QString& text) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(false);
  QImage image(pixels * static_cast<int>(text.size()), pixels * 2, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
  return image;
}

QImage picture(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Every card of a game and the instructions, as drawn.
struct Pictures {
  std::vector<QImage> cards;
  QImage instructions;
};

Pictures picturesOfAGame() {
  Game game;
  Pictures pictures;
  // Each card laid out and drawn alone at its place.
  Board& board = game.board();
  for (int card = 0; card < cardCount; ++card) {
    const QRect place = game.cardPlace(card);
    QImage image(place.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.translate(-place.topLeft());
    const Element& item = game.card(card);
    paintLabel(painter, place, lookOf(item), board.scale().borderPixels(),
               board.captionOf(game.window().cardItem(card)));
    painter.end();
    pictures.cards.push_back(image);
  }
  pictures.instructions = picture(instructionsAfter(game).lbl1());
  return pictures;
}

}  // namespace

class FontFallbackTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
    QVERIFY2(japanese.isEmpty(), qPrintable(QStringLiteral("a Japanese face is installed: ") + japanese.join(u',')));
    installFontSubstitutions();
  }

  void theEmbeddedFacesStandIn() {
    QCOMPARE(familyDrawn(Face::gothic), QStringLiteral("Pamuroko Gothic"));
    QCOMPARE(familyDrawn(Face::mincho), QStringLiteral("Pamuroko Mincho"));
  }

  // The faces are cut to the core's texts and its scenes' captions; this
  // finds a caption they miss.
  void everyTextTheWindowsShowIsInTheEmbeddedFaces() {
    const QRawFont gothic = embedded(QStringLiteral(":/fonts/pamuroko-gothic.ttf"));
    const QRawFont gothicBold = embedded(QStringLiteral(":/fonts/pamuroko-gothic-bold.ttf"));
    const QRawFont mincho = embedded(QStringLiteral(":/fonts/pamuroko-mincho-bold.ttf"));
    QVERIFY(gothic.isValid() && gothicBold.isValid() && mincho.isValid());
    Game game;
    for (int card = 0; card < cardCount; ++card) {
      if (cardStatus(game.state(), card) != CardStatus::blockedOnBothSides) continue;
      emit game.board().pressed(game.window().cardItem(card), 1);
      break;
    }
    QStringList shown{toQString(game.control(GameWindow::lbltyuui).caption), QStringLiteral("0123456789:"),
                      toQString(game.control(GameWindow::label1).caption),
                      toQString(game.control(GameWindow::lblmoto).caption)};
    QVERIFY(!shown.first().isEmpty());
    for (int card = 0; card < cardCount; ++card) shown << toQString(game.card(card).caption);
    const InstructionsWindow& instructions = instructionsAfter(game);
    shown << instructions.command1()->text().remove(u'&');
    for (const QAction* item : game.shell.menuWindow()->menuBar()->actions()) shown << item->text().remove(u'&');

    for (const QString& text : shown)
      for (QChar c : text)
        QVERIFY2(gothic.supportsCharacter(c) && gothicBold.supportsCharacter(c),
                 qPrintable(text + QStringLiteral(": ") + c));
    for (QChar c : instructions.lbl1()->caption())
      if (c != u'\n' && c != u'\r') QVERIFY2(mincho.supportsCharacter(c), qPrintable(QString(c)));
  }

  void everyCardAndTheTwentyLinesFit() {
    Game game;
    for (int card = 0; card < cardCount; ++card) {
      const QRect inside =
          insideBorder(game.cardPlace(card), lookOf(game.card(card)), game.board().scale().borderPixels());
      const QRect ink = game.board().captionOf(game.window().cardItem(card)).ink().translated(inside.topLeft());
      QVERIFY2(inside.contains(ink), qPrintable(toQString(game.card(card).caption)));
    }
    const LabelBox* lbl1 = instructionsAfter(game).lbl1();
    QCOMPARE(lbl1->captionLines(), 20);
    QVERIFY(lbl1->inside().contains(lbl1->captionBounds()));
  }

  // The core breaks the captions into lines by the faces' own measures:
  // each character the wrapping texts and the cards show, and the height of
  // a line, as the faces give them.
  void theCoreMeasuresTextAsTheFacesDo() {
    for (const auto& [face, file] : {std::pair{Face::gothic, QStringLiteral(":/fonts/pamuroko-gothic.ttf")},
                                     std::pair{Face::mincho, QStringLiteral(":/fonts/pamuroko-mincho-bold.ttf")}}) {
      QFile resource(file);
      QVERIFY(resource.open(QIODevice::ReadOnly));
      const QRawFont raw(resource.readAll(), face_metrics::unitsPerEm, QFont::PreferNoHinting);
      QCOMPARE(qRound(raw.ascent()), face_metrics::ascent);
      QCOMPARE(qRound(raw.descent()), face_metrics::descent(face));
      QString shown = QStringLiteral("そのカードはえらべません");
      for (const Text& caption : problemTable()) shown += QString::fromStdU16String(caption);
      for (std::u16string_view line : instructionLines()) shown += QString::fromStdU16String(std::u16string(line));
      for (QChar c : shown) {
        const QList<quint32> glyph = raw.glyphIndexesForString(QString(c));
        const QList<QPointF> advance = raw.advancesForGlyphIndexes(glyph, QRawFont::UseDesignMetrics);
        QCOMPARE(qRound(advance.first().x()), face_metrics::advance(face, c.unicode()));
      }
    }
    Game game;
    for (const Element& e : game.board().elements())
      if (!e.lines.empty())
        QCOMPARE(lineHeight(e.font), QFontMetrics(fontFor(e.font, TwipScale{})).height() * layout::twipsPerDesignPixel);
  }

  // Last, as it adds the IPA P faces for good. Where they are installed the
  // windows still write in the embedded cuts, whose bold is their own.
  void theTextIsDrawnTheSameWhereTheIpaFacesAreInstalled() {
    const Pictures inEmbedded = picturesOfAGame();
    QVERIFY2(QFontDatabase::addApplicationFont(ipaGothicFile) >= 0, qPrintable(ipaGothicFile));
    QVERIFY2(QFontDatabase::addApplicationFont(ipaMinchoFile) >= 0, qPrintable(ipaMinchoFile));
    installFontSubstitutions();
    QCOMPARE(familyDrawn(Face::gothic), QStringLiteral("Pamuroko Gothic"));
    QCOMPARE(familyDrawn(Face::mincho), QStringLiteral("Pamuroko Mincho"));

    const Pictures withIpa = picturesOfAGame();
    QCOMPARE(inEmbedded.cards.size(), withIpa.cards.size());
    for (std::size_t card = 0; card < withIpa.cards.size(); ++card)
      QVERIFY2(inEmbedded.cards[card] == withIpa.cards[card], qPrintable(QStringLiteral("card %1").arg(card)));
    QVERIFY(inEmbedded.instructions == withIpa.instructions);
  }

  // The regular Gothic cut, the menu bar's, keeps the IPA face's hinting and
  // metrics: it draws pixel for pixel as the IPA P Gothic does.
  void theRegularCutIsDrawnPixelForPixelAsTheIpaFace() {
    QVERIFY(QFontDatabase::hasFamily(QStringLiteral("IPAPGothic")));
    const QString text = QStringLiteral("ゲーム あそびかた おわり １２÷３ ４÷２");
    for (const int pixels : {12, 18, 24, 37})
      QVERIFY2(
          textIn(QStringLiteral("Pamuroko Gothic"), pixels, text) == textIn(QStringLiteral("IPAPGothic"), pixels, text),
          qPrintable(QStringLiteral("%1 pixels").arg(pixels)));
  }
};

}  // namespace pamuroko::ui

QTEST_MAIN(pamuroko::ui::FontFallbackTest)
#include "font_fallback_test.moc"
