// On a system without any Japanese face the windows write in the program's
// embedded faces, and their text takes exactly the room, and the pixels, it
// takes in the IPA faces. Run with a font configuration that hides every
// Japanese face.
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QTest>
#include <vector>

#include "card_status.h"
#include "fonts.h"
#include "game_window.h"
#include "instructions_window.h"
#include "label_box.h"
#include "menu_window.h"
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
    const QRawFont mincho = embedded(QStringLiteral(":/fonts/pamuroko-mincho.ttf"));
    QVERIFY(gothic.isValid() && mincho.isValid());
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
      for (QChar c : text) QVERIFY2(gothic.supportsCharacter(c), qPrintable(text + QStringLiteral(": ") + c));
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

  // Last, as it adds the IPA P faces for good.
  void theTextIsDrawnPixelForPixelAsInTheIpaFaces() {
    const Pictures inEmbedded = picturesOfAGame();
    QVERIFY2(QFontDatabase::addApplicationFont(ipaGothicFile) >= 0, qPrintable(ipaGothicFile));
    QVERIFY2(QFontDatabase::addApplicationFont(ipaMinchoFile) >= 0, qPrintable(ipaMinchoFile));
    installFontSubstitutions();
    QCOMPARE(familyDrawn(Face::gothic), QStringLiteral("IPAPGothic"));
    QCOMPARE(familyDrawn(Face::mincho), QStringLiteral("IPAPMincho"));

    const Pictures inIpa = picturesOfAGame();
    QCOMPARE(inEmbedded.cards.size(), inIpa.cards.size());
    for (std::size_t card = 0; card < inIpa.cards.size(); ++card)
      QVERIFY2(inEmbedded.cards[card] == inIpa.cards[card], qPrintable(QStringLiteral("card %1").arg(card)));
    QVERIFY(inEmbedded.instructions == inIpa.instructions);
  }
};

}  // namespace pamuroko::ui

QTEST_MAIN(pamuroko::ui::FontFallbackTest)
#include "font_fallback_test.moc"
