// What a screen reader learns about the game window and the menu: each card
// a button named by its problem and telling whether it can be taken, the
// labels, the clock, the menu items.
#include <QAccessible>
#include <QAction>
#include <QMenuBar>

#include "card_speech.h"
#include "clock_view.h"
#include "fonts.h"
#include "game_window.h"
#include "label_box.h"
#include "menu_window.h"
#include "program.h"

using pamuroko::ui::testing::Game;
using pamuroko::ui::testing::press;

namespace pamuroko::ui {

namespace {

QAccessibleInterface* interfaceOf(QObject* object) {
  QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
  if (!found) qFatal("no accessible interface");
  return found;
}
QString nameOf(QObject* object) { return interfaceOf(object)->text(QAccessible::Name); }
QString descriptionOf(QObject* object) { return interfaceOf(object)->text(QAccessible::Description); }

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutions(); }

  void problemsAreSpokenWithPlainDigits_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("two digits") << QStringLiteral("１２÷３") << QStringLiteral("12 わる 3");
    QTest::newRow("one digit after an ideographic space")
        << QStringLiteral("\u3000８÷４") << QStringLiteral("8 わる 4");
    QTest::newRow("no problem yet") << QString() << QString();
  }
  void problemsAreSpokenWithPlainDigits() {
    QFETCH(QString, caption);
    QFETCH(QString, spoken);
    QCOMPARE(spokenProblem(caption), spoken);
  }

  void cardsAreButtonsNamedByTheirCaptions() {
    Game game;
    GameWindow& w = game.window();
    for (int i : {0, 8, 21, 57, 63}) {
      LabelBox* card = w.card(i);
      QCOMPARE(interfaceOf(card)->role(), QAccessible::Button);
      QCOMPARE(nameOf(card), spokenProblem(card->caption()));
      QVERIFY(nameOf(card).contains(QStringLiteral(" わる ")));
    }
    // The next game deals other problems; the names follow.
    const QString before = w.card(57)->caption();
    press(w.lblmoto(), Qt::LeftButton);
    game.shell.menuWindow()->game()->trigger();  // every draw 0: another deal
    QVERIFY(w.card(57)->caption() != before);
    for (int i = 0; i < cardCount; ++i) QCOMPARE(nameOf(w.card(i)), spokenProblem(w.card(i)->caption()));
  }

  void descriptionsSayWhetherACardCanBeTaken() {
    Game game;
    GameWindow& w = game.window();
    const Flags& flags = game.state().flags;
    int open = -1, under = -1, between = -1;
    for (int i = cardCount - 1; i >= 0; --i) {
      if (takeable(flags, i)) open = i;
      if (covered(flags, i) && !blockedOnBothSides(flags, i)) under = i;
      if (blockedOnBothSides(flags, i)) between = i;
    }
    QVERIFY(open >= 0 && under >= 0 && between >= 0);
    QCOMPARE(descriptionOf(w.card(open)), QStringLiteral("えらべます"));
    QCOMPARE(descriptionOf(w.card(under)), QStringLiteral("うえにカードがあるので、えらべません"));
    QCOMPARE(descriptionOf(w.card(between)), QStringLiteral("りょうがわにカードがあるので、えらべません"));

    // The press action of a card is a left press on it.
    interfaceOf(w.card(open))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(game.state().ichimaime, open);
    QCOMPARE(descriptionOf(w.card(open)), QStringLiteral("えらんでいます"));
  }

  void takingAPairTellsTheFreedCards() {
    Game game;
    GameWindow& w = game.window();
    // Two takeable cards with one answer; one of the cards below them becomes free.
    int a = -1, b = -1;
    const auto& cards = game.state().lbl5;
    for (int i = 0; i < cardCount && b < 0; ++i)
      for (int j = i + 1; j < cardCount && b < 0; ++j)
        if (takeable(game.state().flags, i) && takeable(game.state().flags, j) &&
            answerOf(cards[static_cast<std::size_t>(i)].caption) ==
                answerOf(cards[static_cast<std::size_t>(j)].caption))
          a = i, b = j;
    QVERIFY(b >= 0);
    const Form1State before = game.state();
    press(w.card(a), Qt::LeftButton);
    press(w.card(b), Qt::LeftButton);
    int told = 0;
    for (int i = 0; i < cardCount; ++i) {
      if (i == a || i == b) continue;
      QCOMPARE(descriptionOf(w.card(i)), cardStatus(game.state(), i));
      if (takeable(game.state().flags, i) && !takeable(before.flags, i)) ++told;
    }
    QVERIFY(told > 0);
  }

  void labelsClockAndMenuHaveNames() {
    Game game;
    GameWindow& w = game.window();
    QCOMPARE(nameOf(w.label1()), QStringLiteral("とりけし"));
    QCOMPARE(interfaceOf(w.label1())->role(), QAccessible::Button);
    QCOMPARE(nameOf(w.lblmoto()), QStringLiteral("もとにもどす"));
    QCOMPARE(interfaceOf(w.lbltyuui())->role(), QAccessible::AlertMessage);
    press(w.card(8), Qt::LeftButton);  // blocked: the warning
    QCOMPARE(nameOf(w.lbltyuui()), QStringLiteral("そのカードはえらべません"));

    QCOMPARE(interfaceOf(w.pictokei())->role(), QAccessible::Clock);
    QCOMPARE(nameOf(w.pictokei()), QStringLiteral("00:00"));
    game.clock.advance(83);
    game.shell.timer3Tick();
    QCOMPARE(nameOf(w.pictokei()), QStringLiteral("01:23"));
    QCOMPARE(nameOf(w.lbltime()), QStringLiteral("01:23"));

    press(w.lblmoto(), Qt::LeftButton);
    QAccessibleInterface* bar = interfaceOf(game.shell.menuWindow()->menuBar());
    QStringList items;
    for (int i = 0; i < bar->childCount(); ++i) {
      QCOMPARE(bar->child(i)->role(), QAccessible::MenuItem);
      items << bar->child(i)->text(QAccessible::Name);
    }
    QCOMPARE(items, (QStringList{QStringLiteral("あそびかた"), QStringLiteral("ゲーム"), QStringLiteral("おわり")}));
  }
};

}  // namespace pamuroko::ui

QTEST_MAIN(pamuroko::ui::AccessibilityTest)
#include "accessibility_test.moc"
