#pragma once

#include <QRect>
#include <QWidget>

#include "board.h"
#include "changes.h"
#include "form1_state.h"
#include "twip_scale.h"

namespace pamuroko::ui {

class ImageCanvas;

// The game window Form1: the board, at the largest scale at which it fits
// the window, centred with even margins. It shows the core's state and
// reports presses, clicks and keys.
class GameWindow final : public QWidget {
  Q_OBJECT

 public:
  // What the board's items other than cards and shadows are.
  enum Control { label1, lbltyuui, warning, lblmoto, lbltime, pictokei };

  // Opens at the layout's size at the given scale.
  GameWindow(const TwipScale& scale, const ImageCanvas& clockCanvas);

  const TwipScale& scale() const { return board_->scale(); }
  Board* board() const { return board_; }

  // Shows everything, or only what a handler changed, with the part of the
  // clock's image that it drew over.
  void showState(const Form1State& state);
  void showChanges(const Form1State& state, const Changes& changes, const QRect& clockDrawn = {});

  // The board's item that is the card, or the control.
  int cardItem(int card) const;
  int controlItem(Control control) const;

 signals:
  void cardPressed(int index, int button);
  void label1Clicked();   // "とりけし"
  void lblmotoClicked();  // "もとにもどす"
  // Shown, or moved to another screen: the clock box needs a fresh face.
  void exposed();
  void closeRequested();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void itemPressed(int item, int button);
  void itemClicked(int item);
  void keyTyped(BoardKey key);
  // The card an item is, or -1.
  int cardOf(int item) const;

  Board* board_;
  // The state last shown, which the keys' moves are worked out on.
  const Form1State* state_ = nullptr;
  bool screenWatched_ = false;
};

}  // namespace pamuroko::ui
