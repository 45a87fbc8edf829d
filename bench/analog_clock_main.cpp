// The least Qt 6 program that shows a running analog clock, the floor of the
// running stopwatch: one 120 x 120 widget that paints its face, a minute and
// a second hand and the elapsed time's text with QPainter whenever the
// second changes, as Qt's Analog Clock example paints its clock: in a space
// of its own, scaled to the widget, once a second.
#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <QTimer>
#include <QWidget>

namespace {

class AnalogClock final : public QWidget {
 public:
  AnalogClock() {
    setWindowTitle(QStringLiteral("ぱむろこ"));
    // The stopwatch's clock box, 1800 x 1800 twips at 15 a pixel.
    resize(120, 120);
    elapsed_.start();
    // Once a second, just after the second changes: the timer never fires
    // early, so no paint shows a second gone by.
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
      update();
      armTimer();
    });
    armTimer();
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    static const QPolygon minuteHand({{4, 8}, {-4, 8}, {0, -70}});
    static const QPolygon secondHand({{1, 8}, {-1, 8}, {0, -90}});
    const qint64 seconds = elapsed_.elapsed() / 1000;
    const int side = qMin(width(), height());

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().window());
    painter.translate(width() / 2.0, height() / 2.0);
    painter.scale(side / 200.0, side / 200.0);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::gray);
    painter.drawEllipse(QPoint(0, 0), 96, 96);
    painter.setPen(Qt::white);
    for (int mark = 0; mark < 60; ++mark) {
      painter.drawLine(mark % 5 == 0 ? 84 : 90, 0, 94, 0);
      painter.rotate(6.0);
    }

    painter.setFont(QFont(QStringLiteral("sans-serif"), 18, QFont::Bold));
    painter.drawText(QRect(-60, 30, 120, 36), Qt::AlignCenter,
                     QStringLiteral("%1:%2")
                         .arg(seconds / 60 % 100, 2, 10, QLatin1Char('0'))
                         .arg(seconds % 60, 2, 10, QLatin1Char('0')));

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::red);
    painter.save();
    painter.rotate(6.0 * static_cast<double>(seconds / 60 % 60) + 0.1 * static_cast<double>(seconds % 60));
    painter.drawConvexPolygon(minuteHand);
    painter.restore();
    painter.setBrush(Qt::white);
    painter.save();
    painter.rotate(6.0 * static_cast<double>(seconds % 60));
    painter.drawConvexPolygon(secondHand);
    painter.restore();
  }

 private:
  void armTimer() { timer_.start(static_cast<int>(1000 - elapsed_.elapsed() % 1000)); }

  QElapsedTimer elapsed_;
  QTimer timer_;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  AnalogClock clock;
  clock.show();
  return QApplication::exec();
}
