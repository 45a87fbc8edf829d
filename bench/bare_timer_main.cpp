// The least a Qt 6 program with a 200 ms timer costs while it runs: one
// window, one timer of the stopwatch's interval and type, nothing done on
// its ticks. The stopwatch's own cost is measured against it.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("ぱむろこ"));
  // The game window's client size, 8235 x 6525 twips at 15 a pixel.
  window.resize(549, 435);
  window.show();
  QTimer timer;
  timer.setInterval(200);
  timer.setTimerType(Qt::CoarseTimer);
  QObject::connect(&timer, &QTimer::timeout, &window, [] {});
  timer.start();
  return QApplication::exec();
}
