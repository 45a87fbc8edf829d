#pragma once

#include <QImage>
#include <QWidget>

namespace pamuroko::ui {

class ImageCanvas;

// The clock box pictokei: shows what the core drew into the canvas. It takes
// no mouse input. A new size or pixel ratio needs a new image and a new face.
class ClockView final : public QWidget {
  Q_OBJECT

 public:
  ClockView(const ImageCanvas& canvas, QWidget* parent);
  // What the box shows: the canvas's image, at device resolution.
  const QImage& image() const;

 signals:
  void resized();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  const ImageCanvas& canvas_;
};

}  // namespace pamuroko::ui
