#pragma once

#include <QColor>
#include <QWidget>

namespace pamuroko::ui {

// A filled rectangle without outline. It takes no mouse input, so a press on
// it reaches the card below.
class ShadowBox final : public QWidget {
 public:
  ShadowBox(const QColor& fill, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fill_;
};

}  // namespace pamuroko::ui
