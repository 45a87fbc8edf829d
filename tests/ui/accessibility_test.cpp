// What a screen reader learns about the windows: each card a button named by
// its problem and telling whether it can be taken, showing only while the
// player can see it; the labels, the clock, the warning, the menu items, the
// instructions.
#include <QAccessible>
#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>

#include "card_speech.h"
#include "clock_view.h"
#include "fonts.h"
#include "game_window.h"
#include "instructions_window.h"
#include "label_box.h"
#include "menu_window.h"
#include "program.h"
#include "spoken_warning.h"

using pamuroko::ui::testing::Game;
using pamuroko::ui::testing::press;
using pamuroko::ui::testing::Program;

namespace pamuroko::ui {

namespace {

QAccessibleInterface* interfaceOf(QObject* object) {
  QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
  if (!found) qFatal("no accessible interface");
  return found;
}
QString nameOf(QObject* object) { return interfaceOf(object)->text(QAccessible::Name); }
QString descriptionOf(QObject* object) { return interfaceOf(object)->text(QAccessible::Description); }
bool showing(QObject* object) {
  const QAccessible::State state = interfaceOf(object)->state();
  return !state.invisible && !state.offscreen;
}

// How often a widget was shown and hidden: each time the toolkit tells
// assistive technology so.
class ShowsAndHides final : public QObject {
 public:
  explicit ShowsAndHides(QWidget* widget) { widget->installEventFilter(this); }
  int shown = 0;
  int hidden = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) ++shown;
    if (event->type() == QEvent::Hide) ++hidden;
    return false;
  }
};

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

    QCOMPARE(interfaceOf(w.pictokei())->role(), QAccessible::StaticText);
    QCOMPARE(nameOf(w.pictokei()), QStringLiteral("ストップウオッチ"));
    QAccessibleTextInterface* time = interfaceOf(w.pictokei())->textInterface();
    QVERIFY(time);
    QCOMPARE(time->text(0, time->characterCount()), QStringLiteral("00:00"));
    game.clock.advance(83);
    game.shell.timer3Tick();
    QCOMPARE(time->text(0, time->characterCount()), QStringLiteral("01:23"));

    press(w.lblmoto(), Qt::LeftButton);
    QAccessibleInterface* bar = interfaceOf(game.shell.menuWindow()->menuBar());
    QStringList items;
    for (int i = 0; i < bar->childCount(); ++i) {
      QCOMPARE(bar->child(i)->role(), QAccessible::MenuItem);
      items << bar->child(i)->text(QAccessible::Name);
    }
    QCOMPARE(items, (QStringList{QStringLiteral("あそびかた"), QStringLiteral("ゲーム"), QStringLiteral("おわり")}));
  }

  void windowsAreFramesNamedByTheirCaptions() {
    Game game;
    QCOMPARE(interfaceOf(&game.window())->role(), QAccessible::Window);
    QCOMPARE(nameOf(&game.window()), QStringLiteral("ぱむろこゲーム"));
    press(game.window().lblmoto(), Qt::LeftButton);
    game.shell.menuWindow()->asobikata()->trigger();
    InstructionsWindow* instructions = game.shell.instructionsWindow();
    QCOMPARE(interfaceOf(instructions)->role(), QAccessible::Window);
    QCOMPARE(nameOf(instructions), QStringLiteral("あそびかた"));
    QCOMPARE(interfaceOf(game.shell.menuWindow())->role(), QAccessible::Window);
    QCOMPARE(nameOf(game.shell.menuWindow()), QStringLiteral("ぱむろこ"));
  }

  // The board lists what can be told: the cards, the two label buttons, the
  // warning's notification and the clock; no shadow, no focus ring.
  void theBoardListsWhatCanBeTold() {
    Game game;
    GameWindow& w = game.window();
    QAccessibleInterface* board = interfaceOf(w.board());
    QCOMPARE(interfaceOf(&w)->childCount(), 1);
    QCOMPARE(interfaceOf(&w)->child(0), board);
    QCOMPARE(board->childCount(), cardCount + 4);
    QSet<QObject*> listed;
    for (int i = 0; i < board->childCount(); ++i) {
      QAccessibleInterface* child = board->child(i);
      QCOMPARE(board->indexOfChild(child), i);
      QCOMPARE(child->parent(), board);
      listed << child->object();
    }
    for (int i = 0; i < cardCount; ++i) QVERIFY(listed.contains(w.card(i)));
    for (QObject* told : std::initializer_list<QObject*>{w.label1(), w.lblmoto(), w.spokenWarning(), w.pictokei()})
      QVERIFY(listed.contains(told));
  }

  // Only the cards the player can see show: not those under upper tiers, not
  // a pair flying off, not a card taken.
  void onlyCardsInSightShow() {
    Game game;
    GameWindow& w = game.window();
    for (int i = 0; i < cardCount; ++i) QCOMPARE(showing(w.card(i)), !covered(game.state().flags, i));
    press(w.card(57), Qt::LeftButton);
    press(w.card(49), Qt::LeftButton);  // the same answer as 57
    QVERIFY(!showing(w.card(57)));
    QVERIFY(!showing(w.card(49)));
    QVERIFY(showing(w.card(50)));  // under 57
    QVERIFY(showing(w.card(35)));  // under 49
    while (game.state().timer1Enabled) game.shell.timer1Tick();
    QVERIFY(!showing(w.card(57)));

    // Back at the menu and into a new game on a full board.
    press(w.lblmoto(), Qt::LeftButton);
    game.shell.menuWindow()->game()->trigger();
    QVERIFY(showing(w.card(57)));
    QVERIFY(!showing(w.card(1)));
  }

  // The warning is a notification that appears once a blink, however often the
  // label blinks and however often a blocked card is pressed meanwhile.
  void theWarningIsAnnouncedOncePerBlink() {
    Game game;
    GameWindow& w = game.window();
    SpokenWarning* warning = w.spokenWarning();
    QCOMPARE(interfaceOf(warning)->role(), QAccessible::Notification);
    const ShowsAndHides sent(warning);
    press(w.card(8), Qt::LeftButton);  // blocked on both sides
    QVERIFY(!showing(warning));
    for (int tick = 1; tick <= 9; ++tick) {
      game.shell.timer2Tick();
      if (tick == 3) press(w.card(9), Qt::LeftButton);
      QCOMPARE(showing(warning), tick < 9);
    }
    QCOMPARE(sent.shown, 1);
    QCOMPARE(sent.hidden, 1);
    QCOMPARE(nameOf(warning), QStringLiteral("そのカードはえらべません"));
    QVERIFY(!game.state().timer2Enabled);
    press(w.card(8), Qt::LeftButton);
    game.shell.timer2Tick();
    QCOMPARE(sent.shown, 2);
  }

  // One text, whose words run on across the hand-made breaks; the label
  // itself keeps them.
  void theInstructionsReadAsOneText() {
    Program program;
    program.shell.menuWindow()->asobikata()->trigger();
    LabelBox* text = program.shell.instructionsWindow()->lbl1();
    QVERIFY(text->caption().contains(QStringLiteral("ただし、り\n     ょうがわに")));
    const QString spoken = nameOf(text);
    QVERIFY(spoken.contains(QStringLiteral("ただし、りょうがわにカードがあると")));
    QVERIFY(spoken.contains(QStringLiteral("してはいけません。")));
    QVERIFY(!spoken.contains(QStringLiteral("  ")));
    QCOMPARE(spoken.count(u'\n'), 6);
    QCOMPARE(nameOf(program.shell.instructionsWindow()->command1()), QStringLiteral("わかりました"));
  }
};

}  // namespace pamuroko::ui

QTEST_MAIN(pamuroko::ui::AccessibilityTest)
#include "accessibility_test.moc"
