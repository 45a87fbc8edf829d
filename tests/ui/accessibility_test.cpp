// What a screen reader learns about the windows: each card a button named by
// its problem and telling whether it can be taken, showing only while the
// player can see it; the labels, the clock, the warning, the menu items, the
// instructions.
#include <QAccessible>
#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <utility>
#include <vector>

#include "accessible_board.h"
#include "announcer.h"
#include "card_status.h"
#include "fonts.h"
#include "game_window.h"
#include "instructions_window.h"
#include "keyboard_focus.h"
#include "label_box.h"
#include "menu_window.h"
#include "program.h"
#include "qt_values.h"

using pamuroko::ui::testing::Desktop;
using pamuroko::ui::testing::Game;
using pamuroko::ui::testing::pressCard;
using pamuroko::ui::testing::pressControl;

namespace pamuroko::ui {

namespace {

QAccessibleInterface* interfaceOf(QObject* object) {
  QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
  if (!found) qFatal("no accessible interface");
  return found;
}
QString nameOf(QObject* object) { return interfaceOf(object)->text(QAccessible::Name); }
bool showing(QAccessibleInterface* told) {
  const QAccessible::State state = told->state();
  return !state.invisible && !state.offscreen;
}
QAccessibleInterface* cardOf(Game& game, int card) {
  return accessibleElement(game.board(), game.window().cardItem(card));
}
QAccessibleInterface* controlOf(Game& game, GameWindow::Control control) {
  return accessibleElement(game.board(), game.window().controlItem(control));
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutions(); }

  void cardsAreButtonsNamedByTheirCaptions() {
    Game game;
    for (int i : {0, 8, 21, 57, 63}) {
      QCOMPARE(cardOf(game, i)->role(), QAccessible::Button);
      QCOMPARE(cardOf(game, i)->text(QAccessible::Name), toQString(spokenProblem(game.card(i).caption)));
      QVERIFY(cardOf(game, i)->text(QAccessible::Name).contains(QStringLiteral(" わる ")));
    }
    // The next game deals other problems; the names follow.
    const Text before = game.card(57).caption;
    QVERIFY(pressControl(game, GameWindow::lblmoto));
    game.shell.menuWindow()->game()->trigger();  // every draw 0: another deal
    QVERIFY(game.card(57).caption != before);
    for (int i = 0; i < cardCount; ++i)
      QCOMPARE(cardOf(game, i)->text(QAccessible::Name), toQString(spokenProblem(game.card(i).caption)));
  }

  void descriptionsSayWhetherACardCanBeTaken() {
    Game game;
    const Flags& flags = game.state().flags;
    int open = -1, under = -1, between = -1;
    for (int i = cardCount - 1; i >= 0; --i) {
      if (takeable(flags, i)) open = i;
      if (covered(flags, i) && !blockedOnBothSides(flags, i)) under = i;
      if (blockedOnBothSides(flags, i)) between = i;
    }
    QVERIFY(open >= 0 && under >= 0 && between >= 0);
    QCOMPARE(cardOf(game, open)->text(QAccessible::Description), QStringLiteral("えらべます"));
    QCOMPARE(cardOf(game, under)->text(QAccessible::Description),
             QStringLiteral("うえにカードがあるので、えらべません"));
    QCOMPARE(cardOf(game, between)->text(QAccessible::Description),
             QStringLiteral("りょうがわにカードがあるので、えらべません"));

    // The press action of a card is a left press on it.
    cardOf(game, open)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(game.state().ichimaime, open);
    QCOMPARE(cardOf(game, open)->text(QAccessible::Description), QStringLiteral("えらんでいます"));
  }

  void takingAPairTellsTheFreedCards() {
    Game game;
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
    QVERIFY(pressCard(game, a));
    QVERIFY(pressCard(game, b));
    int told = 0;
    for (int i = 0; i < cardCount; ++i) {
      if (i == a || i == b) continue;
      QCOMPARE(cardOf(game, i)->text(QAccessible::Description), toQString(spokenStatus(cardStatus(game.state(), i))));
      if (takeable(game.state().flags, i) && !takeable(before.flags, i)) ++told;
    }
    QVERIFY(told > 0);
  }

  void labelsClockAndMenuHaveNames() {
    Game game;
    QCOMPARE(controlOf(game, GameWindow::label1)->text(QAccessible::Name), QStringLiteral("とりけし"));
    QCOMPARE(controlOf(game, GameWindow::label1)->role(), QAccessible::Button);
    QCOMPARE(controlOf(game, GameWindow::lblmoto)->text(QAccessible::Name), QStringLiteral("もとにもどす"));

    QAccessibleInterface* clock = controlOf(game, GameWindow::pictokei);
    QCOMPARE(clock->role(), QAccessible::StaticText);
    QCOMPARE(clock->text(QAccessible::Name), QStringLiteral("ストップウオッチ"));
    QAccessibleTextInterface* time = clock->textInterface();
    QVERIFY(time);
    QCOMPARE(time->text(0, time->characterCount()), QStringLiteral("00:00"));
    game.clock.advance(83);
    game.shell.timer3Tick();
    QCOMPARE(time->text(0, time->characterCount()), QStringLiteral("01:23"));

    QVERIFY(pressControl(game, GameWindow::lblmoto));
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
    QVERIFY(pressControl(game, GameWindow::lblmoto));
    game.shell.menuWindow()->asobikata()->trigger();
    InstructionsWindow* instructions = game.shell.instructionsWindow();
    QCOMPARE(interfaceOf(instructions)->role(), QAccessible::Window);
    QCOMPARE(nameOf(instructions), QStringLiteral("あそびかた"));
    QCOMPARE(interfaceOf(game.shell.menuWindow())->role(), QAccessible::Window);
    QCOMPARE(nameOf(game.shell.menuWindow()), QStringLiteral("ぱむろこ"));
  }

  // The board lists what can be told: the cards, the two label buttons, the
  // warning's notification and the clock; no shadow, no label that only shows.
  void theBoardListsWhatCanBeTold() {
    Game game;
    QAccessibleInterface* board = interfaceOf(&game.board());
    // Beside the board, only the status bar where the program's words are said.
    QCOMPARE(interfaceOf(&game.window())->childCount(), 2);
    QCOMPARE(interfaceOf(&game.window())->child(0), board);
    QCOMPARE(interfaceOf(&game.window())->child(1), interfaceOf(game.window().announcer()));
    QCOMPARE(board->childCount(), cardCount + 4);
    QSet<QAccessibleInterface*> listed;
    for (int i = 0; i < board->childCount(); ++i) {
      QAccessibleInterface* child = board->child(i);
      QCOMPARE(board->indexOfChild(child), i);
      QCOMPARE(child->parent(), board);
      QCOMPARE(board->child(i), child);  // the same interface every time
      listed << child;
    }
    for (int i = 0; i < cardCount; ++i) QVERIFY(listed.contains(cardOf(game, i)));
    for (const auto control : {GameWindow::label1, GameWindow::lblmoto, GameWindow::warning, GameWindow::pictokei})
      QVERIFY(listed.contains(controlOf(game, control)));
    QCOMPARE(controlOf(game, GameWindow::warning)->role(), QAccessible::Notification);
    // A card's place is where it shows on screen.
    const QRect card = game.cardPlace(57);
    QCOMPARE(cardOf(game, 57)->rect(), QRect(game.board().mapToGlobal(card.topLeft()), card.size()));
    QCOMPARE(board->childAt(cardOf(game, 57)->rect().center().x(), cardOf(game, 57)->rect().center().y()),
             cardOf(game, 57));
  }

  // Only the cards the player can see show: not those under upper tiers, not
  // a pair flying off, not a card taken.
  void onlyCardsInSightShow() {
    Game game;
    for (int i = 0; i < cardCount; ++i) QCOMPARE(showing(cardOf(game, i)), !covered(game.state().flags, i));
    QVERIFY(pressCard(game, 57));
    QVERIFY(pressCard(game, 49));  // the same answer as 57
    QVERIFY(!showing(cardOf(game, 57)));
    QVERIFY(!showing(cardOf(game, 49)));
    QVERIFY(showing(cardOf(game, 50)));  // under 57
    QVERIFY(showing(cardOf(game, 35)));  // under 49
    while (game.state().timer1Enabled) game.shell.timer1Tick();
    QVERIFY(!showing(cardOf(game, 57)));

    // Back at the menu and into a new game on a full board.
    QVERIFY(pressControl(game, GameWindow::lblmoto));
    game.shell.menuWindow()->game()->trigger();
    QVERIFY(showing(cardOf(game, 57)));
    QVERIFY(!showing(cardOf(game, 1)));
  }

  // The warning is a notification that appears once a blink, however often the
  // label blinks and however often a blocked card is pressed meanwhile: the
  // board tells it appearing each time it goes from out of sight to showing.
  void theWarningIsAnnouncedOncePerBlink() {
    Game game;
    QAccessibleInterface* warning = controlOf(game, GameWindow::warning);
    int appeared = 0;
    bool shown = false;
    const auto follow = [&] {
      if (showing(warning) && !shown) ++appeared;
      shown = showing(warning);
    };
    cardOf(game, 8)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());  // blocked
    follow();
    QVERIFY(!shown);
    for (int tick = 1; tick <= 9; ++tick) {
      game.shell.timer2Tick();
      if (tick == 3) cardOf(game, 9)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      follow();
      QCOMPARE(shown, tick < 9);
    }
    QCOMPARE(appeared, 1);
    QCOMPARE(warning->text(QAccessible::Name), QStringLiteral("そのカードはえらべません"));
    QVERIFY(!game.state().timer2Enabled);
    cardOf(game, 8)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    game.shell.timer2Tick();
    follow();
    QCOMPARE(appeared, 2);
  }

  // The board reports each change a screen reader hears as it happens, for
  // assistive technology to be told: a card's description as the card is
  // chosen, the warning as it shows, the focus as a key moves it.
  void theBoardReportsEachChangeAScreenReaderHears() {
    Game game;
    game.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game.window()));
    std::vector<std::pair<int, Text>> descriptions;
    std::vector<Announcement> warnings;
    std::vector<int> focused;
    Board& board = game.board();
    connect(&board, &Board::accessibleChanged, this, [&](int element, const Accessible& before, const Accessible& now) {
      if (before.description != now.description) descriptions.emplace_back(element, now.description);
    });
    connect(&board, &Board::warningChanged, this,
            [&](const Announcement&, const Announcement& now) { warnings.push_back(now); });
    connect(&board, &Board::elementFocused, this, [&](int element) { focused.push_back(element); });

    QVERIFY(pressCard(game, 63));
    const std::vector<std::pair<int, Text>> chosen{{game.window().cardItem(63), game.card(63).accessible.description}};
    QCOMPARE(descriptions, chosen);
    QVERIFY(game.state().joutai == Joutai::waitingForSecond);
    cardOf(game, 8)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());  // blocked
    game.shell.timer2Tick();
    // The text set as the blocked card is pressed, then shown as the blink begins.
    const Text blocked = u"そのカードはえらべません";
    QVERIFY(warnings == (std::vector<Announcement>{{false, blocked}, {true, blocked}}));
    QVERIFY(board.hasFocus());
    QTest::keyClick(&board, Qt::Key_Home);
    QCOMPARE(focused, (std::vector<int>{game.window().cardItem(63), game.window().cardItem(*firstCard(game.state()))}));
  }

  // One text, whose words run on across the hand-made breaks; the label
  // itself keeps them.
  void theInstructionsReadAsOneText() {
    Desktop program;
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
