#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include "fakes.h"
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

// A press and its release at a point of the widget (its centre by default).
inline void press(QWidget* widget, Qt::MouseButton button, QPoint at = {}) {
  QTest::mousePress(widget, button, {}, at);
  QTest::mouseRelease(widget, button, {}, at);
}

}  // namespace pamuroko::ui::testing
