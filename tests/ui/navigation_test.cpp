// The menu window, the moves between the three windows, the instructions and
// the close boxes.
#include <QAction>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>

#include "fonts.h"
#include "game_window.h"
#include "instructions.h"
#include "instructions_window.h"
#include "label_box.h"
#include "menu_window.h"
#include "program.h"

using pamuroko::ui::testing::Desktop;
using pamuroko::ui::testing::press;

namespace pamuroko::ui {

namespace {

// A click on "もとにもどす".
void clickBack(GameWindow& game) {
  // QVERIFY returns from this helper alone, so a press that fails marks the test failed while the
  // calling test still runs on to its next line.
  QVERIFY(press(*game.board(), game.controlItem(GameWindow::lblmoto), Qt::LeftButton));
}

// The top of card 7's place.
int topOfCard7(GameWindow& game) { return game.board()->place(game.cardItem(7)).y(); }

}  // namespace

// Each test, and each data row of closeBoxes, builds its own Desktop, so the checks on windows
// that do not exist yet do not depend on the order of the slots. The font substitutions alone are
// shared.
class NavigationTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest calls this slot by its name once, before the first test, so the substitutions are in
  // place before a window here asks for its fonts.
  void initTestCase() { installFontSubstitutions(); }

  void theTwoFacesAreStoodInForByTheIpaFaces() {
    Desktop program;
    program.shell.menuWindow()->asobikata()->trigger();
    const LabelBox* lbl1 = program.shell.instructionsWindow()->lbl1();
    const QFont gothic = program.shell.instructionsWindow()->command1()->font();
    // QFontInfo reports the face the system really resolved; QFont::family() would only give back
    // the name that was asked for.
    QCOMPARE(QFontInfo(lbl1->font()).family(), QStringLiteral("IPAPMincho"));
    QCOMPARE(QFontInfo(gothic).family(), QStringLiteral("IPAPGothic"));
    // Every character of the instructions has a glyph: no boxes.
    const QFontMetrics metrics(lbl1->font());
    // Line feeds only break the caption into lines and need no glyph, so they are passed over.
    for (QChar c : lbl1->caption())
      if (c != '\n') QVERIFY2(metrics.inFont(c), qPrintable(QString(c)));
  }

  void startUpShowsOnlyTheMenu() {
    Desktop program;
    MenuWindow* menu = program.shell.menuWindow();
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->windowTitle(), QStringLiteral("ぱむろこ"));
    // The size is that of the central widget, which leaves out the menu bar above it.
    QCOMPARE(menu->centralWidget()->size(), QSize(465, 382));
    QStringList items;
    for (QAction* action : menu->menuBar()->actions()) {
      items << action->text();
      // No item opens a submenu: each acts directly, which is why the tests can call trigger() on
      // it.
      QVERIFY(action->menu() == nullptr);
    }
    QCOMPARE(items, (QStringList{QStringLiteral("あそびかた"), QStringLiteral("ゲーム"), QStringLiteral("おわり")}));
    // The other two windows do not exist before their first show.
    QVERIFY(program.shell.gameWindow() == nullptr);
    QVERIFY(program.shell.instructionsWindow() == nullptr);
  }

  void gameLeadsThereAndBackToTheSameWindow() {
    Desktop program;
    program.shell.menuWindow()->game()->trigger();
    GameWindow* game = program.shell.gameWindow();
    QVERIFY(game && game->isVisible());
    QVERIFY(!program.shell.menuWindow()->isVisible());
    QCOMPARE(game->windowTitle(), QStringLiteral("ぱむろこゲーム"));
    QCOMPARE(game->size(), QSize(549, 435));
    QVERIFY(!game->board()->elements()[0].caption.empty());  // the start dealt the cards
    QVERIFY(program.shell.timer3().isActive());

    clickBack(*game);
    QVERIFY(!game->isVisible());
    QVERIFY(program.shell.menuWindow()->isVisible());

    // The second start must show the window kept from the first, so the pointer taken earlier is
    // compared and not just the visibility.
    program.shell.menuWindow()->game()->trigger();
    QCOMPARE(program.shell.gameWindow(), game);
    QVERIFY(game->isVisible());
    QVERIFY(!program.shell.menuWindow()->isVisible());
  }

  void instructionsAreExactBuiltOnceAndFitTheirLabel() {
    Desktop program;
    QString expected;
    // Every line gets a line feed, the last one too, so the expected caption ends in one.
    for (std::u16string_view line : instructionLines())
      expected += QString::fromStdU16String(std::u16string(line)) + '\n';

    // The second visit catches a caption that grows when the window is shown again.
    for (int visit = 0; visit < 2; ++visit) {
      program.shell.menuWindow()->asobikata()->trigger();
      InstructionsWindow* instructions = program.shell.instructionsWindow();
      QVERIFY(instructions && instructions->isVisible());
      QVERIFY(!program.shell.menuWindow()->isVisible());
      QCOMPARE(instructions->windowTitle(), QStringLiteral("あそびかた"));
      QCOMPARE(instructions->command1()->text(), QStringLiteral("わかりました"));
      QCOMPARE(instructions->lbl1()->caption(), expected);
      // The expected text comes from instructionLines() itself, so its beginning and end are also
      // held against literals.
      QVERIFY(expected.startsWith(QStringLiteral("（１）メニューの「ゲーム」をクリックします。\n\n（2）")));
      QVERIFY(
          expected.endsWith(QStringLiteral("\n\n（７）ストップウオッチで、じかんをはかって、きろくしましょう。\n")));

      QTest::mouseClick(instructions->command1(), Qt::LeftButton);
      QVERIFY(!instructions->isVisible());
      QVERIFY(program.shell.menuWindow()->isVisible());
    }

    // All twenty lines show inside the border, none cut off.
    const LabelBox* lbl1 = program.shell.instructionsWindow()->lbl1();
    QCOMPARE(lbl1->captionLines(), 20);
    QVERIFY(lbl1->inside().contains(lbl1->captionBounds()));
  }

  // QtTest pairs this with closeBoxes by the _data suffix and runs that test once for each row.
  // The number indexes the windows array there: 0 menu, 1 game, 2 instructions.
  void closeBoxes_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<bool>("menuAfter");
    QTest::newRow("menu ends the program") << 0 << false;
    QTest::newRow("game window goes back to the menu") << 1 << true;
    QTest::newRow("instructions go back to the menu") << 2 << true;
  }

  void closeBoxes() {
    QFETCH(int, window);
    QFETCH(bool, menuAfter);
    Desktop program;
    // The spy has to be connected before the close, since it counts only signals sent after it was
    // made.
    QSignalSpy ended(&program.shell, &Shell::ended);
    if (window == 1) program.shell.menuWindow()->game()->trigger();
    if (window == 2) program.shell.menuWindow()->asobikata()->trigger();
    // Filled only after the triggers, because a window is null until its first show. The entry of
    // a window not opened in this row stays null, so only windows[window] is used.
    QWidget* windows[] = {program.shell.menuWindow(), program.shell.gameWindow(), program.shell.instructionsWindow()};

    windows[window]->close();

    QVERIFY(!windows[window]->isVisible());
    QCOMPARE(program.shell.menuWindow()->isVisible(), menuAfter);
    QCOMPARE(ended.count(), menuAfter ? 0 : 1);
    // (945 + 4500) / 15 gives 363 pixels; rows 735 apart, as in a new game, would give 357.
    if (window == 1) QCOMPARE(topOfCard7(*program.shell.gameWindow()), (945 + 750 * 6) / 15);  // laid out again
  }

  void endHidesEverythingWhileTheStopwatchRuns() {
    Desktop program;
    QSignalSpy ended(&program.shell, &Shell::ended);
    program.shell.menuWindow()->game()->trigger();
    clickBack(*program.shell.gameWindow());
    // The stopwatch runs on behind the hidden game window, so ending the program from the menu has
    // a live timer to stop.
    QVERIFY(program.shell.timer3().isActive());  // the re-layout restarted it

    program.shell.menuWindow()->end()->trigger();

    QCOMPARE(ended.count(), 1);
    QVERIFY(!program.shell.menuWindow()->isVisible());
    QVERIFY(!program.shell.gameWindow()->isVisible());
    QVERIFY(!program.shell.timer3().isActive());
  }
};

}  // namespace pamuroko::ui

QTEST_MAIN(pamuroko::ui::NavigationTest)
#include "navigation_test.moc"
