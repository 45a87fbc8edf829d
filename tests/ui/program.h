#pragma once

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QTest>
#include <QWidget>
#include <optional>

#include "board.h"
#include "fakes.h"
#include "game_window.h"
#include "menu_window.h"
#include "shell.h"

namespace pamuroko::ui::testing {

// The whole program on the desktop with a clock and draws the test controls.
struct Desktop {
  pamuroko::testing::FakeClock clock;
  pamuroko::testing::ScriptedRandom random;
  Shell shell{clock, random};

  Desktop() {
    shell.start();
    QApplication::processEvents();
  }
};

// A program whose first game is dealt in table order and is being shown, its
// game window at the given size when one is given.
struct Game : Desktop {
  explicit Game(std::optional<QSize> size = std::nullopt) {
    random.scriptIdentityDeal();
    shell.menuWindow()->game()->trigger();
    if (size) window().resize(*size);
    QApplication::processEvents();
  }
  GameWindow& window() { return *shell.gameWindow(); }
  Board& board() { return *window().board(); }
  const Form1State& state() { return shell.app().form1().state(); }
  const Element& card(int index) { return board().elements()[static_cast<std::size_t>(window().cardItem(index))]; }
  const Element& control(GameWindow::Control control) {
    return board().elements()[static_cast<std::size_t>(window().controlItem(control))];
  }
  QRect place(int item) { return board().place(item); }
  QRect cardPlace(int index) { return place(window().cardItem(index)); }
};

// The part of an item that no drawn item above it covers, in the board's pixels.
inline QRegion visiblePart(const Board& board, int item) {
  const auto& items = board.elements();
  if (!items[static_cast<std::size_t>(item)].drawn) return {};
  QRegion part(board.place(item));
  for (std::size_t above = static_cast<std::size_t>(item) + 1; above < items.size(); ++above)
    if (items[above].drawn) part -= board.place(static_cast<int>(above));
  return part;
}

// The centre of the largest rectangle of a region.
inline QPoint centreOfLargest(const QRegion& region) {
  QRect largest;
  for (const QRect& r : region)
    if (r.width() * r.height() > largest.width() * largest.height()) largest = r;
  return largest.center();
}

// A press and its release at a point of the board.
inline void pressAt(Board& board, QPoint at, Qt::MouseButton button) {
  QTest::mousePress(&board, button, {}, at);
  QTest::mouseRelease(&board, button, {}, at);
}

// A press and its release where the item can be seen; false when it cannot.
inline bool press(Board& board, int item, Qt::MouseButton button) {
  const QRegion part = visiblePart(board, item);
  if (part.isEmpty()) return false;
  pressAt(board, centreOfLargest(part), button);
  return true;
}
inline bool pressCard(Game& game, int card, Qt::MouseButton button = Qt::LeftButton) {
  return press(game.board(), game.window().cardItem(card), button);
}
inline bool pressControl(Game& game, GameWindow::Control control) {
  return press(game.board(), game.window().controlItem(control), Qt::LeftButton);
}

// The regions of the board that repaint.
class RepaintRecorder : public QObject {
 public:
  explicit RepaintRecorder(QWidget& widget) : widget_(widget) { widget.installEventFilter(this); }
  ~RepaintRecorder() override { widget_.removeEventFilter(this); }
  QRegion repainted;
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &widget_ && event->type() == QEvent::Paint) {
      repainted += static_cast<QPaintEvent*>(event)->region();
      ++paints;
    }
    return false;
  }

 private:
  QWidget& widget_;
};

// What one stopwatch tick makes the board repaint; the window itself repaints nothing.
inline QRegion repaintedByTick(Game& game) {
  RepaintRecorder board(game.board());
  RepaintRecorder window(game.window());
  game.shell.timer3Tick();
  QApplication::processEvents();
  return window.paints > 0 ? QRegion(game.window().rect()) : board.repainted;
}

// The clock box and the time label, in the board's pixels.
inline QRegion stopwatchArea(Game& game) {
  return QRegion(game.place(game.window().controlItem(GameWindow::pictokei))) +
         QRegion(game.place(game.window().controlItem(GameWindow::lbltime)));
}

// A rectangle of logical pixels as the device pixels of an image of the ratio.
inline QRect devicePixels(const QRect& logical, qreal ratio) {
  return QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toRect();
}

// The window's pixels as they are on screen: a copy of its backing store.
inline QImage onScreen(QWidget& window) {
  QApplication::processEvents();
  return static_cast<QImage*>(window.backingStore()->paintDevice())->copy();
}

// Whether every pixel that differs between two screens of the game window
// lies within the region of the board.
inline bool changedOnlyWithin(Game& game, const QImage& before, const QImage& after, const QRegion& area) {
  const qreal ratio = after.devicePixelRatio();
  QRegion device;
  for (const QRect& r : area.translated(game.board().pos())) device += devicePixels(r, ratio);
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x)
      if (before.pixel(x, y) != after.pixel(x, y) && !device.contains(QPoint(x, y))) return false;
  return true;
}

// The board's pixels at a point given in its logical pixels.
inline QColor pixelOf(Board& board, QPoint logical) {
  const QImage image = board.grab().toImage();
  return image.pixelColor((QPointF(logical) * image.devicePixelRatio()).toPoint());
}

}  // namespace pamuroko::ui::testing
