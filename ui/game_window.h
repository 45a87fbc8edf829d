#pragma once

#include <QRect>
#include <QWidget>
#include <array>
#include <bitset>

#include "changes.h"
#include "fonts.h"
#include "form1_state.h"
#include "twip_scale.h"

namespace pamuroko::ui {

class ClockView;
class FocusRing;
class ImageCanvas;
class KeyboardPlay;
class LabelBox;
class ShadowBox;
class SpokenWarning;

// The game window Form1: the 64 cards with their shadows, the labels, the
// clock box. It shows the core's state and reports presses and clicks. The
// board keeps the layout's proportions at any window size, centred with even
// margins. It can be played from the keyboard (see KeyboardPlay).
class GameWindow final : public QWidget {
  Q_OBJECT

 public:
  // Opens at the layout's size at the given scale.
  GameWindow(const TwipScale& scale, const ImageCanvas& clockCanvas);
  ~GameWindow() override;

  // The window's mapping from twips to pixels, the largest at which the
  // board fits the window.
  const TwipScale& scale() const { return scale_; }

  // Shows everything, or only what a handler changed, with the part of the
  // clock's image that it drew over.
  void showState(const Form1State& state);
  void showChanges(const Form1State& state, const Changes& changes, const QRect& clockDrawn = {});

  LabelBox* card(int index) const { return cards_[static_cast<std::size_t>(index)]; }
  ShadowBox* bottomShadow(int index) const { return bottomShadows_[static_cast<std::size_t>(index)]; }
  ShadowBox* rightShadow(int index) const { return rightShadows_[static_cast<std::size_t>(index)]; }
  LabelBox* label1() const { return label1_; }    // "とりけし"
  LabelBox* lblmoto() const { return lblmoto_; }  // "もとにもどす"
  LabelBox* lbltyuui() const { return lbltyuui_; }
  LabelBox* lbltime() const { return lbltime_; }
  ClockView* pictokei() const { return pictokei_; }
  // The client area of the layout, at the window's scale.
  QWidget* board() const { return board_; }
  FocusRing* focusRing() const;
  SpokenWarning* spokenWarning() const { return spokenWarning_; }

  // The index of the card the object is, or -1.
  int cardIndex(const QObject* object) const;
  // Whether the player can see the card where it lies.
  bool cardShowing(int index) const { return showing_.test(static_cast<std::size_t>(index)); }
  // What assistive technology is told the elapsed time is.
  QString elapsedTime() const;

 signals:
  void cardPressed(int index, int button);
  // Shown, or moved to another screen: the clock box needs a fresh face.
  void exposed();
  void closeRequested();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  // A label that never moves, with the font it shows.
  struct PlacedLabel {
    LabelBox* label = nullptr;
    Rect place;
    FontSpec font{};
  };

  // Places, sizes, fonts and borders of everything at the window's scale.
  void applyScale();
  void showCard(const Form1State& state, int index);
  // Each card's accessible description: whether it can be taken.
  void describeCards(const Form1State& state);
  // The time's and the clock's new pixels, on screen.
  void showStopwatch(const QRect& timeChanged, const QRect& clockDrawn);
  void showShadow(QWidget* shadow, Rect& shown, const Rect& place, bool visible);
  // Which cards can be seen, told to assistive technology when asked.
  void followBoard(const Form1State& state, bool told);
  void followWarning(const Form1State& state);

  TwipScale scale_;
  QWidget* board_;
  std::array<LabelBox*, cardCount> cards_{};
  std::array<ShadowBox*, cardCount> bottomShadows_{};
  std::array<ShadowBox*, cardCount> rightShadows_{};
  // Where the cards and shadows were last shown, in twips.
  std::array<Rect, cardCount> cardPlaces_{};
  std::array<Rect, cardCount> bottomShadowPlaces_{};
  std::array<Rect, cardCount> rightShadowPlaces_{};
  LabelBox* label1_ = nullptr;
  std::array<PlacedLabel, 4> labels_{};
  LabelBox* lbltyuui_ = nullptr;
  LabelBox* lblmoto_ = nullptr;
  LabelBox* lbltime_ = nullptr;
  ClockView* pictokei_ = nullptr;
  SpokenWarning* spokenWarning_ = nullptr;
  KeyboardPlay* keyboard_ = nullptr;
  bool screenWatched_ = false;
  std::bitset<cardCount> showing_;
};

}  // namespace pamuroko::ui
