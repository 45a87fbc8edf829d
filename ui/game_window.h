#pragma once

#include <QRect>
#include <QWidget>

#include "board.h"
#include "scene.h"
#include "twip_scale.h"

namespace pamuroko::ui {

class Announcer;

class ImageCanvas;

// The game window Form1: the board, at the largest scale at which it fits
// the window, centred with even margins. It shows the scene; its board
// reports presses, clicks and keys.
class GameWindow final : public QWidget {
  Q_OBJECT

 public:
  // The elements other than cards and shadows; the warning is the board's
  // notification, one past its last element.
  enum Control { label1, lbltyuui, warning, lblmoto, lbltime, pictokei };

  // Opens at the layout's size at the given scale.
  GameWindow(const TwipScale& scale, const ImageCanvas& clockImage);

  const TwipScale& scale() const { return board_->scale(); }
  Board* board() const { return board_; }
  // Where the window says the program's words.
  Announcer* announcer() const { return announcer_; }

  // Shows the scene, with the part of the clock's image that a handler drew over.
  void showScene(const Scene& scene, const QRect& clockDrawn = {});

  // The board's element that is the card, or the control.
  static int cardItem(int card) { return static_cast<int>(elements::card(card)); }
  static int controlItem(Control control);

 signals:
  // Shown, or moved to another screen: the clock box needs a fresh face.
  void exposed();
  void closeRequested();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  Board* board_;
  Announcer* announcer_;
  bool screenWatched_ = false;
};

}  // namespace pamuroko::ui
