// The menu bar from the keyboard: Alt alone and F10 open it alike, on its
// first item shown as chosen, and close it again.
#include <QAction>
#include <QImage>
#include <QMenuBar>
#include <functional>
#include <optional>

#include "instructions_window.h"
#include "menu_window.h"
#include "program.h"

using pamuroko::ui::testing::Desktop;

namespace pamuroko::ui {

namespace {

// A key typed into the window, as the toolkit delivers it: to the focus.
QWidget& focusOf(QWidget& window) {
  QWidget* focused = window.focusWidget();
  return focused ? *focused : window;
}
void type(QWidget& window, Qt::Key key) { QTest::keyClick(&focusOf(window), key); }

QImage pictureOf(QMenuBar& bar) { return bar.grab().toImage(); }

const Qt::Key openingKeys[] = {Qt::Key_Alt, Qt::Key_F10};

}  // namespace

class MenuBarKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void altAndF10OpenTheBarAlikeAndCloseIt() {
    std::optional<QImage> openPicture;
    for (Qt::Key key : openingKeys) {
      for (Qt::Key closingKey : {key, Qt::Key_Escape}) {
        Desktop program;
        MenuWindow& menu = *program.shell.menuWindow();
        QMenuBar& bar = *menu.menuBar();
        const QImage closed = pictureOf(bar);
        type(menu, key);
        QCOMPARE(bar.activeAction(), menu.asobikata());
        QVERIFY(bar.hasFocus());
        // Shown as chosen, and the same whichever key opened it.
        const QImage open = pictureOf(bar);
        QVERIFY(open != closed);
        if (openPicture) QVERIFY(open == *openPicture);
        openPicture = open;
        type(menu, Qt::Key_Right);
        QCOMPARE(bar.activeAction(), menu.game());
        type(menu, closingKey);
        QCOMPARE(bar.activeAction(), nullptr);
        QVERIFY(pictureOf(bar) == closed);
        // Closed, the same key opens it again.
        type(menu, key);
        QCOMPARE(bar.activeAction(), menu.asobikata());
      }
    }
  }

  void enterStartsTheItemTheKeysChose() {
    for (Qt::Key key : openingKeys) {
      Desktop program;
      MenuWindow& menu = *program.shell.menuWindow();
      type(menu, key);
      type(menu, Qt::Key_Return);
      QVERIFY(program.shell.instructionsWindow() && program.shell.instructionsWindow()->isVisible());
      QVERIFY(!menu.isVisible());
    }
  }

  // Alt held for another key or a click is no Alt alone.
  void altWithSomethingBetweenLeavesTheBarShut() {
    const std::function<void(MenuWindow&)> between[] = {
        [](MenuWindow& menu) { QTest::keyClick(&focusOf(menu), Qt::Key_X, Qt::AltModifier); },
        [](MenuWindow& menu) { QTest::mouseClick(menu.centralWidget(), Qt::LeftButton, Qt::AltModifier); },
    };
    for (const auto& step : between) {
      Desktop program;
      MenuWindow& menu = *program.shell.menuWindow();
      QTest::keyPress(&focusOf(menu), Qt::Key_Alt);
      step(menu);
      QTest::keyRelease(&focusOf(menu), Qt::Key_Alt, Qt::AltModifier);
      QCOMPARE(menu.menuBar()->activeAction(), nullptr);
    }
  }

  // A window that is not shown takes no part in the keys.
  void altOnAnotherWindowLeavesTheBarShut() {
    Desktop program;
    MenuWindow& menu = *program.shell.menuWindow();
    menu.asobikata()->trigger();
    InstructionsWindow& instructions = *program.shell.instructionsWindow();
    type(instructions, Qt::Key_Alt);
    QCOMPARE(menu.menuBar()->activeAction(), nullptr);
  }
};

}  // namespace pamuroko::ui

QTEST_MAIN(pamuroko::ui::MenuBarKeysTest)
#include "menu_bar_keys_test.moc"
