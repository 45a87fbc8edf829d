#pragma once

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QList>
#include <QMouseEvent>
#include <QObject>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "fakes.h"
#include "game_window.h"
#include "menu_window.h"
#include "shell.h"

namespace pamuroko::ui::testing {

// The whole program with a clock and draws the test controls.
struct Program {
  pamuroko::testing::FakeClock clock;
  pamuroko::testing::ScriptedRandom random;
  Shell shell{clock, random};

  Program() {
    shell.start();
    QApplication::processEvents();
  }
};

// A program whose first game is dealt in table order and is being shown, its
// game window at the given size when one is given.
struct Game : Program {
  explicit Game(std::optional<QSize> size = std::nullopt) {
    random.scriptIdentityDeal();
    shell.menuWindow()->game()->trigger();
    if (size) window().resize(*size);
    QApplication::processEvents();
  }
  GameWindow& window() { return *shell.gameWindow(); }
  const Form1State& state() { return shell.app().form1().state(); }
};

// A press and its release at a point of the widget (its centre by default).
inline void press(QWidget* widget, Qt::MouseButton button, QPoint at = {}) {
  QTest::mousePress(widget, button, {}, at);
  QTest::mouseRelease(widget, button, {}, at);
}

// Records which widgets receive a paint event.
class PaintRecorder : public QObject {
 public:
  QSet<QObject*> painted;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted.insert(watched);
    return false;
  }
};

// The window and controls that one stopwatch tick makes paint themselves.
inline QSet<QObject*> paintedByTick(Game& game) {
  PaintRecorder recorder;
  QList<QWidget*> widgets = game.window().findChildren<QWidget*>();
  widgets.append(&game.window());
  for (QWidget* widget : widgets) widget->installEventFilter(&recorder);
  game.shell.timer3Tick();
  QApplication::processEvents();
  for (QWidget* widget : widgets) widget->removeEventFilter(&recorder);
  return recorder.painted;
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

// Whether every pixel that differs between two screens lies within one of
// the widgets.
inline bool changedOnlyWithin(const QImage& before, const QImage& after, const QList<QWidget*>& widgets) {
  const qreal ratio = after.devicePixelRatio();
  QList<QRect> areas;
  for (const QWidget* widget : widgets)
    areas.append(devicePixels(QRect(widget->mapTo(widget->window(), QPoint()), widget->size()), ratio));
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x)
      if (before.pixel(x, y) != after.pixel(x, y) &&
          std::none_of(areas.begin(), areas.end(), [&](const QRect& area) { return area.contains(x, y); }))
        return false;
  return true;
}

}  // namespace pamuroko::ui::testing
