// The time under the clock, drawn from glyphs shaped once, is pixel for
// pixel the text a laid-out line draws: every "mm:ss" of an hour, at the
// layout's size and at twice and 1.37 times it; and a new second repaints
// every pixel that changed.
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>

#include "digit_glyphs.h"
#include "fonts.h"
#include "label_box.h"
#include "layout.h"
#include "program.h"
#include "qt_values.h"

using pamuroko::ui::testing::devicePixels;
using pamuroko::ui::testing::Game;

namespace pamuroko::ui {

namespace {

const QSize designSize(549, 435);

QImage blank(const LabelBox& label, QImage::Format format = QImage::Format_RGB32) {
  const qreal ratio = label.devicePixelRatioF();
  QImage image((QSizeF(label.size()) * ratio).toSize(), format);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  return image;
}

// The label as it paints itself.
QImage painted(LabelBox& label, QImage::Format format = QImage::Format_RGB32) {
  QImage image = blank(label, format);
  label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

// The caption laid out as a line of text and drawn over the bare label, the
// way every label draws its text.
QImage laidOut(const QImage& bare, const LabelBox& label, const QString& caption) {
  QImage image = bare;
  QPainter painter(&image);
  painter.setPen(toQColor(layout::lbltimeColours.text));
  painter.setClipRect(label.inside());
  QTextLayout layout(caption, label.font());
  QTextOption option(Qt::AlignHCenter);
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(label.inside().width());
  line.setPosition(QPointF(0, 0));
  layout.endLayout();
  layout.draw(&painter, label.inside().topLeft());
  return image;
}

// The regions a widget is asked to repaint.
class RepaintRecorder : public QObject {
 public:
  QRegion repainted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) repainted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

class TimeLabelTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutions(); }

  void everyTimeOfAnHourMatchesItsLaidOutText_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("layout size") << designSize;
    QTest::newRow("twice the size") << designSize * 2;
    QTest::newRow("1.37 times the size") << designSize * 1.37;
  }
  void everyTimeOfAnHourMatchesItsLaidOutText() {
    QFETCH(QSize, size);
    Game game(size);
    LabelBox& label = *game.window().lbltime();
    // Else the test would compare the laid-out text with itself.
    QVERIFY(DigitGlyphs(label.font()).usable());
    label.setCaption(QString());
    const QImage bare = painted(label);
    int compared = 0;
    for (int minutes = 0; minutes < 60; ++minutes)
      for (int seconds = 0; seconds < 60; ++seconds) {
        const QString caption = twoDigits(minutes) + u':' + twoDigits(seconds);
        label.setCaption(caption);
        const QImage expected = laidOut(bare, label, caption);
        if (painted(label) != expected) QFAIL(qPrintable(caption + QStringLiteral(" differs")));
        ++compared;
      }
    QCOMPARE(compared, 3600);
    // A caption with another character is laid out as before.
    label.setCaption(QStringLiteral("12:3a"));
    QCOMPARE(painted(label), laidOut(bare, label, QStringLiteral("12:3a")));
  }

  // A new second repaints only part of the label; what is on screen is then
  // still every pixel of the new time.
  void aNewSecondRepaintsAllThatChanged_data() { everyTimeOfAnHourMatchesItsLaidOutText_data(); }
  void aNewSecondRepaintsAllThatChanged() {
    QFETCH(QSize, size);
    Game game(size);
    LabelBox& label = *game.window().lbltime();
    label.setCaption(QStringLiteral("00:00"));
    QApplication::processEvents();
    QImage screen = painted(label);
    RepaintRecorder recorder;
    label.installEventFilter(&recorder);
    int partly = 0;
    for (int minutes = 0; minutes < 60; ++minutes)
      for (int seconds = minutes == 0 ? 1 : 0; seconds < 60; ++seconds) {
        const QString caption = twoDigits(minutes) + u':' + twoDigits(seconds);
        recorder.repainted = QRegion();
        label.setCaption(caption);
        QApplication::processEvents();
        // Taken before the label is rendered again for the comparison.
        const QRegion repainted = recorder.repainted;
        const QImage now = painted(label);
        QPainter onScreen(&screen);
        onScreen.setClipRegion(repainted);
        onScreen.drawImage(QPoint(0, 0), now);
        onScreen.end();
        if (screen != now) QFAIL(qPrintable(caption + QStringLiteral(" is not all on screen")));
        if (repainted != QRegion(label.rect())) ++partly;
      }
    QVERIFY(partly > 3000);
  }

  // The pixels kept for a new second are those the label paints there, in
  // the first hour and again, from what was kept, in the next; in the two
  // formats of a screen's backing store.
  void aNewSecondsPatchIsWhatTheLabelPaints_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("layout size") << designSize << QImage::Format_RGB32;
    QTest::newRow("1.37 times the size") << designSize * 1.37 << QImage::Format_RGB32;
    QTest::newRow("layout size, with alpha") << designSize << QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("twice the size, with alpha") << designSize * 2 << QImage::Format_ARGB32_Premultiplied;
  }
  void aNewSecondsPatchIsWhatTheLabelPaints() {
    QFETCH(QSize, size);
    QFETCH(QImage::Format, format);
    Game game(size);
    LabelBox& label = *game.window().lbltime();
    label.setCaption(QStringLiteral("00:00"));
    for (int minutes = 0; minutes < 120; ++minutes)
      for (int seconds = minutes == 0 ? 1 : 0; seconds < 60; ++seconds) {
        const QString caption = twoDigits(minutes % 60) + u':' + twoDigits(seconds);
        const QRect area = label.replaceCaption(caption);
        const QImage* patch = label.timePatch(area, format);
        if (patch == nullptr) QFAIL(qPrintable(caption + QStringLiteral(" has no patch")));
        if (*patch != painted(label, format).copy(devicePixels(area, patch->devicePixelRatio())))
          QFAIL(qPrintable(caption + QStringLiteral(" differs")));
      }
    label.setCaption(QStringLiteral("12:3a"));
    QCOMPARE(label.timePatch(label.rect(), format), nullptr);
  }

  void onlyDigitsAndColonsAreGlyphs() {
    const DigitGlyphs glyphs(QFont(QStringLiteral("IPAPGothic")));
    QVERIFY(glyphs.placed(QStringLiteral("59:59"), Qt::AlignHCenter, 100).has_value());
    for (const QString& other : {QString(), QStringLiteral("１２"), QStringLiteral("1 2"), QStringLiteral("1\n2")})
      QVERIFY(!glyphs.placed(other, Qt::AlignHCenter, 100));
  }
};

}  // namespace pamuroko::ui

QTEST_MAIN(pamuroko::ui::TimeLabelTest)
#include "time_label_test.moc"
