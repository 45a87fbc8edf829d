#pragma once

#include <QWidget>

namespace pamuroko::ui {

// The warning as assistive technology meets it: a notification that appears
// once when the warning label starts to blink and goes when the blink is
// over, so that the blinking itself is not announced. It lies under the
// label, draws nothing and takes no input; its name is the warning. Screen
// readers speak a notification as it appears, where an alert inside a
// window goes unspoken.
class SpokenWarning final : public QWidget {
  Q_OBJECT

 public:
  explicit SpokenWarning(QWidget* parent);
};

}  // namespace pamuroko::ui
