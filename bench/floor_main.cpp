// The floor: the least a Qt 6 program with the menu window's caption and
// menu bar costs, to measure the game against.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("ぱむろこ"));
  window.menuBar()->addAction(QStringLiteral("あそびかた"));
  window.menuBar()->addAction(QStringLiteral("ゲーム"));
  QObject::connect(window.menuBar()->addAction(QStringLiteral("おわり")), &QAction::triggered, &application,
                   &QApplication::quit);
  // The menu window's place and client size, 6975 x 5730 twips at 15 a pixel.
  window.move(76, 120);
  window.resize(465, 382 + window.menuBar()->sizeHint().height());
  window.show();
  return QApplication::exec();
}
