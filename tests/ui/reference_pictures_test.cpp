// The three windows as they are drawn, compared with recorded pictures of
// them: every pixel the same outside the clock box; inside it, where lines
// are rasterised, at most one in a hundred may differ. Run with
// PAMUROKO_RECORD_PICTURES=1 to record the pictures anew.
#include <QAction>
#include <QDir>
#include <QFontDatabase>
#include <QImage>

#include "buttons.h"
#include "card_status.h"
#include "fonts.h"
#include "game_window.h"
#include "instructions_window.h"
#include "menu_window.h"
#include "problems.h"
#include "program.h"

namespace pamuroko::ui {

namespace {

std::size_t at(int index) { return static_cast<std::size_t>(index); }

constexpr double clockBoxShare = 0.01;

// The whole program, dealing from a seeded generator at a fixed second.
struct SeededProgram {
  pamuroko::testing::FakeClock clock{1'700'000'000};
  pamuroko::testing::SeededRandom random;
  Shell shell{clock, random};

  SeededProgram() {
    installFontSubstitutions();
    shell.start();
    QApplication::processEvents();
  }
  // From here on the timers run: no event loop turns, so that only the
  // test's own ticks reach the game.
  GameWindow& startGame() {
    shell.menuWindow()->game()->trigger();
    return *shell.gameWindow();
  }
  const Form1State& state() const { return shell.app().form1().state(); }
};

QImage picture(QWidget& window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Two takeable cards with one answer.
std::pair<int, int> takeablePair(const Form1State& state) {
  for (int a = 0; a < cardCount; ++a)
    for (int b = a + 1; b < cardCount; ++b)
      if (cardStatus(state, a) == CardStatus::takeable && cardStatus(state, b) == CardStatus::takeable &&
          answerOf(state.lbl5[at(a)].caption) == answerOf(state.lbl5[at(b)].caption))
        return {a, b};
  return {-1, -1};
}

int blockedCard(const Form1State& state) {
  for (int card = 0; card < cardCount; ++card)
    if (cardStatus(state, card) == CardStatus::blockedOnBothSides) return card;
  return -1;
}

QString ratioName(qreal ratio) { return QString::number(ratio).replace(u'.', u'_'); }

QString fileOf(const QString& name, qreal ratio) {
  return QStringLiteral(PAMUROKO_REFERENCE_DIR "/%1@%2.png").arg(name, ratioName(ratio));
}

// The clock box in the device pixels of a picture of the game window at the
// layout's size, with every pixel its edges touch.
QRect clockBoxIn(const GameWindow& window, qreal ratio) {
  const QRect logical = window.scale().rect(layout::pictokei);
  return QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toAlignedRect();
}

// Records the picture, or compares it with the one recorded: exactly, but
// for at most the share of the clock box.
void check(const QString& name, const QImage& shown, const QRect& clockBox = {}) {
  const QString file = fileOf(name, shown.devicePixelRatio());
  if (qEnvironmentVariableIsSet("PAMUROKO_RECORD_PICTURES")) {
    QVERIFY2(shown.save(file, "PNG", 0), qPrintable(file));
    return;
  }
  QImage recorded(file);
  QVERIFY2(!recorded.isNull(), qPrintable(QStringLiteral("no picture ") + file));
  recorded = recorded.convertToFormat(QImage::Format_RGB32);
  QVERIFY2(recorded.size() == shown.size(), qPrintable(name));
  qint64 differingInBox = 0;
  for (int y = 0; y < shown.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(recorded.constScanLine(y));
    for (int x = 0; x < shown.width(); ++x) {
      if (a[x] == b[x]) continue;
      if (!clockBox.contains(x, y))
        QFAIL(qPrintable(QStringLiteral("%1: pixel %2, %3 differs").arg(name).arg(x).arg(y)));
      ++differingInBox;
    }
  }
  const double share =
      static_cast<double>(differingInBox) / (static_cast<double>(clockBox.width()) * clockBox.height());
  if (differingInBox > 0) qInfo("%s: %lld pixels of the clock box differ", qPrintable(name), differingInBox);
  QVERIFY2(clockBox.isEmpty() || share <= clockBoxShare,
           qPrintable(QStringLiteral("%1: %2 of the clock box differs").arg(name).arg(share)));
}

}  // namespace

class ReferencePicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The program's embedded faces, whatever Japanese faces are installed.
    QVERIFY2(QFontDatabase::families(QFontDatabase::Japanese).isEmpty(),
             "run with FONTCONFIG_FILE set to tests/ui/without-japanese-fonts.conf");
    QDir().mkpath(QStringLiteral(PAMUROKO_REFERENCE_DIR));
  }

  void menuAndInstructions() {
    SeededProgram program;
    check(QStringLiteral("menu"), picture(*program.shell.menuWindow()));
    program.shell.menuWindow()->asobikata()->trigger();
    QApplication::processEvents();
    check(QStringLiteral("instructions"), picture(*program.shell.instructionsWindow()));
  }

  // The stopwatch as it ticks each second, then skipping one.
  void theClock() {
    SeededProgram program;
    GameWindow& w = program.startGame();
    const qreal ratio = picture(w).devicePixelRatio();
    check(QStringLiteral("game-dealt"), picture(w), clockBoxIn(w, ratio));
    program.shell.timer3Tick();
    check(QStringLiteral("game-clock-0s"), picture(w), clockBoxIn(w, ratio));
    for (int second = 1; second <= 61; ++second) {
      program.clock.advance(1);
      program.shell.timer3Tick();
      if (second == 59) check(QStringLiteral("game-clock-59s"), picture(w), clockBoxIn(w, ratio));
    }
    check(QStringLiteral("game-clock-61s"), picture(w), clockBoxIn(w, ratio));
    program.clock.advance(2);
    program.shell.timer3Tick();
    check(QStringLiteral("game-clock-63s-skipping-62s"), picture(w), clockBoxIn(w, ratio));
  }

  void aPairInFlightAndTaken() {
    SeededProgram program;
    GameWindow& w = program.startGame();
    const auto [a, b] = takeablePair(program.state());
    QVERIFY(b >= 0);
    emit w.board()->pressed(GameWindow::cardItem(a), buttons::left);
    emit w.board()->pressed(GameWindow::cardItem(b), buttons::left);
    QCOMPARE(cardStatus(program.state(), a), CardStatus::flying);
    QVERIFY(program.shell.timer1().isActive());
    program.shell.timer1Tick();
    const qreal ratio = picture(w).devicePixelRatio();
    check(QStringLiteral("game-pair-flying"), picture(w), clockBoxIn(w, ratio));
    while (program.shell.timer1().isActive()) program.shell.timer1Tick();
    QCOMPARE(cardStatus(program.state(), a), CardStatus::gone);
    check(QStringLiteral("game-pair-taken"), picture(w), clockBoxIn(w, ratio));
  }

  void theWarningBlinks() {
    SeededProgram program;
    GameWindow& w = program.startGame();
    const int card = blockedCard(program.state());
    QVERIFY(card >= 0);
    emit w.board()->pressed(GameWindow::cardItem(card), buttons::left);  // on a full board it lies under others
    QCOMPARE(program.state().joutai, Joutai::waitingForFirst);           // nothing chosen
    program.shell.timer2Tick();
    QVERIFY(program.state().lbltyuui.visible && !program.state().lbltyuui.caption.empty());
    const qreal ratio = picture(w).devicePixelRatio();
    check(QStringLiteral("game-warning-shown"), picture(w), clockBoxIn(w, ratio));
  }
};

}  // namespace pamuroko::ui

QTEST_MAIN(pamuroko::ui::ReferencePicturesTest)
#include "reference_pictures_test.moc"
