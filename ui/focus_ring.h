#pragma once

#include <QWidget>

namespace pamuroko::ui {

// The keyboard focus ring: a white band with a black inner line just inside
// the border of the focused control, above everything else on the board.
// The widget is only its band, so it hides nothing else and takes no input.
class FocusRing final : public QWidget {
 public:
  explicit FocusRing(QWidget* parent);

  // Rings the area, given in the parent's pixels, inside a border of the
  // given width.
  void ring(const QRect& area, int border, int band, int line);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int border_ = 0;
  int band_ = 0;
  int width_ = 0;  // band and line
};

}  // namespace pamuroko::ui
