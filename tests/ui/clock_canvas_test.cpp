// The clock box's image, painted from footprints found once, is pixel for
// pixel what QPainter draws command by command, over an hour and more of
// stopwatch ticks with skipped seconds and clock jumps, at several scales
// and pixel ratios; and the region a commit reports holds every pixel it changed.
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QTest>

#include "fakes.h"
#include "form1.h"
#include "image_canvas.h"
#include "layout.h"
#include "qt_values.h"

namespace pamuroko::ui {

namespace {

const QColor background(0xF0, 0xF0, 0xF0);

// Draws every command at once with QPainter, as the clock box always did.
class PainterCanvas final : public Canvas {
 public:
  PainterCanvas(const TwipScale& scale, QSize logicalSize, qreal ratio)
      : scale_(scale), image_((QSizeF(logicalSize) * ratio).toSize(), QImage::Format_RGB32) {
    image_.setDevicePixelRatio(ratio);
    image_.fill(background);
  }
  const QImage& image() const { return image_; }

  void setDrawWidth(int pixels) override { drawWidth_ = pixels; }
  void setFillStyle(FillStyle style) override { fillStyle_ = style; }
  void setFillColour(Colour colour) override { fillColour_ = colour; }
  void circle(Point centre, int radius, Colour outline) override {
    QPainter painter(&image_);
    prepare(painter);
    painter.setPen(pen(outline));
    painter.setBrush(fillStyle_ == FillStyle::solid ? QBrush(toQColor(fillColour_)) : QBrush(Qt::NoBrush));
    painter.drawEllipse(QPointF(centre.x, centre.y), radius, radius);
  }
  void line(Point from, Point to, Colour colour) override {
    if (from == to) return point(from, colour);
    QPainter painter(&image_);
    prepare(painter);
    painter.setPen(pen(colour));
    painter.drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y));
  }
  void point(Point at, Colour colour) override {
    QPainter painter(&image_);
    prepare(painter);
    const double side = TwipScale::designPixelsToTwips(drawWidth_);
    painter.fillRect(QRectF(at.x - side / 2, at.y - side / 2, side, side), toQColor(colour));
  }

 private:
  void prepare(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setTransform(scale_.twipsToPixels());
  }
  QPen pen(Colour colour) const {
    QPen pen(toQColor(colour));
    pen.setWidthF(TwipScale::designPixelsToTwips(drawWidth_));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
  }

  TwipScale scale_;
  QImage image_;
  int drawWidth_ = 1;
  FillStyle fillStyle_ = FillStyle::transparent;
  Colour fillColour_ = colours::black;
};

// Gives every command to both canvases.
class BothCanvases final : public Canvas {
 public:
  BothCanvases(Canvas& a, Canvas& b) : a_(a), b_(b) {}
  void setDrawWidth(int pixels) override { a_.setDrawWidth(pixels), b_.setDrawWidth(pixels); }
  void setFillStyle(FillStyle style) override { a_.setFillStyle(style), b_.setFillStyle(style); }
  void setFillColour(Colour colour) override { a_.setFillColour(colour), b_.setFillColour(colour); }
  void circle(Point c, int r, Colour o) override { a_.circle(c, r, o), b_.circle(c, r, o); }
  void line(Point from, Point to, Colour c) override { a_.line(from, to, c), b_.line(from, to, c); }
  void point(Point at, Colour c) override { a_.point(at, c), b_.point(at, c); }

 private:
  Canvas& a_;
  Canvas& b_;
};

// The device pixels that differ between the two images, outside the
// rectangle given in logical pixels.
int changedOutside(const QImage& before, const QImage& after, const QRect& region) {
  const qreal ratio = after.devicePixelRatio();
  int outside = 0;
  for (int y = 0; y < after.height(); ++y) {
    const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(y));
    const auto* is = reinterpret_cast<const QRgb*>(after.constScanLine(y));
    for (int x = 0; x < after.width(); ++x)
      if (was[x] != is[x] && !region.contains(QPoint(static_cast<int>(x / ratio), static_cast<int>(y / ratio))))
        ++outside;
  }
  return outside;
}

}  // namespace

class ClockCanvasTest : public QObject {
  Q_OBJECT

 private slots:
  void ticksPaintWhatQPainterDraws_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("ratio");
    QTest::newRow("layout size") << 1.0 << 1.0;
    QTest::newRow("twice the size") << 2.0 << 1.0;
    QTest::newRow("pixel ratio 2") << 1.0 << 2.0;
    QTest::newRow("1.37 times, ratio 1.5") << 1.37 << 1.5;
  }
  void ticksPaintWhatQPainterDraws() {
    QFETCH(double, scale);
    QFETCH(double, ratio);
    const TwipScale twips(scale / TwipScale::twipsPerDesignPixel);
    const QSize size = twips.rect(layout::pictokei).size();
    ImageCanvas canvas;
    canvas.reset(twips, size, ratio, background);
    PainterCanvas reference(twips, size, ratio);
    BothCanvases both(canvas, reference);
    pamuroko::testing::FakeClock clock;
    pamuroko::testing::ScriptedRandom random;
    Form1 form1(clock, random, both);
    form1.form1Load();
    random.scriptIdentityDeal();
    form1.form1Activate();
    const std::int64_t start = form1.state().kaisi.seconds;

    int step = 0;
    // What is wrong with the commit of the handler's drawing, if anything.
    const auto faultOf = [&](const char* what) {
      const QImage before = canvas.image().copy();
      const QRect drawn = canvas.commit();
      const QString where = QStringLiteral("%1 at step %2").arg(what).arg(step++);
      if (canvas.image() != reference.image()) return where + QStringLiteral(": other pixels");
      if (const int outside = changedOutside(before, canvas.image(), drawn))
        return where + QStringLiteral(": %1 pixels changed outside the rectangle").arg(outside);
      return QString();
    };
    QString fault;
    form1.pictokeiPaint();
    fault = faultOf("the face");
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // An hour and a minute, a second tick now and then within the same
    // second; then a skipped second, the clock set back and ten minutes on,
    // and the face drawn afresh.
    for (std::int64_t elapsed = 0; elapsed <= 3660; ++elapsed)
      for (int tick = 0; tick < (elapsed % 7 == 0 ? 2 : 1); ++tick) {
        clock.set(start + elapsed);
        form1.timer3Tick();
        fault = faultOf("a tick");
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
      }
    for (const std::int64_t elapsed : {3662, 3000, 3600, 4200, 4201}) {
      clock.set(start + elapsed);
      form1.timer3Tick();
      fault = faultOf("a jump");
      QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    form1.pictokeiPaint();
    fault = faultOf("the face again");
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    clock.advance(1);
    form1.timer3Tick();
    fault = faultOf("the tick after it");
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
  }
};

}  // namespace pamuroko::ui

QTEST_MAIN(pamuroko::ui::ClockCanvasTest)
#include "clock_canvas_test.moc"
