// What a screen reader is told of the program's words on the desktop: each
// utterance shows anew the notification of the shown window's announcer, a
// status bar's one child named by the words, which Orca speaks with no role
// before them; the stopwatch and the warning's blocked press say nothing new.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include "accessible_board.h"
#include "announcer.h"
#include "game_window.h"
#include "instructions_window.h"
#include "menu_window.h"
#include "program.h"

using pamuroko::ui::testing::Desktop;
using pamuroko::ui::testing::Game;
using pamuroko::ui::testing::pressCard;

namespace pamuroko::ui {

namespace {

// Every utterance an announcer shows, taken as it is heard.
class Listener {
 public:
  explicit Listener(Announcer* announcer) : spy_(announcer, &Announcer::spoken) {}
  QStringList heard() {
    QApplication::processEvents();
    QStringList words;
    for (const QList<QVariant>& arguments : spy_) words << arguments.at(0).toString();
    spy_.clear();
    return words;
  }
  // How many utterances came since the last heard(), the events delivered.
  qsizetype count() const {
    QApplication::processEvents();
    return spy_.count();
  }

 private:
  QSignalSpy spy_;
};

void key(Game& game, Qt::Key key) {
  QTest::keyClick(&game.board(), key);
  QApplication::processEvents();
}

QAccessibleInterface* notificationOf(Announcer* announcer) {
  return QAccessible::queryAccessibleInterface(announcer)->child(0);
}

}  // namespace

class SpeechTest : public QObject {
  Q_OBJECT

 private slots:
  // In table order card 0 is "4 わる 2" (answer 2) and can be taken, as can
  // 22 ("32 わる 4", 8) and 24 ("10 わる 5", 2); 8 is blocked on both sides.
  void eachChangeIsSaidOnceInTheCoresWords() {
    Game game;
    Listener listener(game.window().announcer());
    QVERIFY(pressCard(game, 0));
    QCOMPARE(listener.heard(), QStringList{QStringLiteral("4 わる 2 を えらびました")});
    key(game, Qt::Key_Escape);
    QCOMPARE(listener.heard(), QStringList{QStringLiteral("4 わる 2 を もどしました")});
    key(game, Qt::Key_Escape);
    QCOMPARE(listener.heard(), QStringList{});
    QVERIFY(pressCard(game, 0));
    listener.heard();
    QVERIFY(pressCard(game, 22));
    QVERIFY(pressCard(game, 22));
    QCOMPARE(listener.heard(),
             (QStringList{QStringLiteral("こたえが ちがいます"), QStringLiteral("こたえが ちがいます")}));
    // Pressed as a screen reader presses it: the card lies under others.
    accessibleElement(game.board(), game.window().cardItem(8))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    game.shell.timer2Tick();
    QCOMPARE(listener.heard(), QStringList{});
    QVERIFY(pressCard(game, 24));
    QCOMPARE(listener.heard(), QStringList{QStringLiteral("そろいました。4 わる 2 と 10 わる 5。のこり 62まい")});
  }

  void theTimeIsSaidOnTAndNeverByTheStopwatch() {
    Game game;
    Listener listener(game.window().announcer());
    game.clock.advance(3 * 60 + 21);
    game.shell.timer3Tick();
    QCOMPARE(listener.heard(), QStringList{});
    key(game, Qt::Key_T);
    QCOMPARE(listener.heard(), QStringList{QStringLiteral("3ぷん 21びょう")});
    key(game, Qt::Key_T);
    QCOMPARE(listener.heard(), QStringList{QStringLiteral("3ぷん 21びょう")});
  }

  // Orca speaks a notification that shows inside a status bar as its name
  // alone; the bar takes no room.
  void theWordsAreANotificationInAStatusBar() {
    Game game;
    QVERIFY(pressCard(game, 0));
    Announcer* announcer = game.window().announcer();
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(announcer);
    QCOMPARE(bar->role(), QAccessible::StatusBar);
    QCOMPARE(bar->parent()->object(), &game.window());
    QCOMPARE(bar->childCount(), 1);
    QAccessibleInterface* words = notificationOf(announcer);
    QCOMPARE(words->role(), QAccessible::Notification);
    QCOMPARE(words->parent(), bar);
    QCOMPARE(words->text(QAccessible::Name), QStringLiteral("4 わる 2 を えらびました"));
    QVERIFY(!words->state().invisible);
    QVERIFY(announcer->size().isEmpty());
  }

  // The instructions window says its text as it opens, in its own announcer,
  // each time it opens.
  void theInstructionsAreSaidWhenTheirWindowOpens() {
    Desktop program;
    program.shell.menuWindow()->asobikata()->trigger();
    Listener listener(program.shell.instructionsWindow()->announcer());
    QApplication::processEvents();
    const QString text = notificationOf(program.shell.instructionsWindow()->announcer())->text(QAccessible::Name);
    QVERIFY(text.startsWith(QStringLiteral("(1)メニューの「ゲーム」をクリックします。\n(2)")));
    QVERIFY(text.contains(QStringLiteral("(4)1まいめを")));
    program.shell.instructionsWindow()->command1()->click();
    program.shell.menuWindow()->asobikata()->trigger();
    QTRY_COMPARE(listener.count(), 1);
    QCOMPARE(listener.heard(), QStringList{text});
  }

  // Words said while their window is not the active one wait for it.
  void theWordsWaitForTheirWindowToBeActive() {
    Game game;
    Listener listener(game.window().announcer());
    QWidget other;
    other.show();
    other.activateWindow();
    QApplication::processEvents();
    if (game.window().isActiveWindow()) QSKIP("the platform does not move the activation");
    key(game, Qt::Key_T);
    QCOMPARE(listener.heard(), QStringList{});
    game.window().activateWindow();
    QApplication::processEvents();
    QTRY_COMPARE(listener.count(), 1);
    QCOMPARE(listener.heard(), QStringList{QStringLiteral("0びょう")});
  }
};

}  // namespace pamuroko::ui

QTEST_MAIN(pamuroko::ui::SpeechTest)
#include "speech_test.moc"
