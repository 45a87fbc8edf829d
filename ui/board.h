#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>
#include <vector>

#include "board_item.h"
#include "twip_scale.h"

namespace pamuroko::ui {

class ImageCanvas;

// What the player's keys ask of the board.
enum class BoardKey { next, previous, left, right, up, down, first, last, press, pressRight, cancel };

// The game window's board: one widget that paints the scene's items in
// stacking order, from the bottom up, and repaints just the part of it that
// a change touches. A press goes to the uppermost item under the pointer
// that takes presses. The keyboard focus is one of its items, marked by a
// ring while the keyboard is in use; assistive technology meets the items
// as the board's own accessible children.
class Board final : public QWidget {
  Q_OBJECT

 public:
  explicit Board(const ImageCanvas& clock, QWidget* parent);
  ~Board() override;

  void setScale(const TwipScale& scale);
  const TwipScale& scale() const { return scale_; }

  // Shows the items, in stacking order from the bottom: repaints those that
  // changed and tells assistive technology what it hears of them.
  void showItems(std::vector<BoardItem> items);
  // Repaints the part of the clock box, in its logical pixels, that the
  // core drew over.
  void showClockDrawn(const QRect& drawn);

  const std::vector<BoardItem>& items() const { return items_; }
  // An item's place in the board's logical pixels.
  QRect place(int item) const { return places_[static_cast<std::size_t>(item)]; }
  // The uppermost drawn item under the point that takes presses, or -1.
  int itemAt(QPoint point) const;
  // The item's caption as the board lays it out.
  const CaptionLayout& captionOf(int item) const;

  // The item with the keyboard focus, or -1 for none.
  int focusedItem() const { return focused_; }
  void focusItem(int item);
  // A game starts with the focus on no item and no ring.
  void startFocus();
  // The ring's outer edge while it shows, else empty.
  QRect ring() const;

 signals:
  void pressed(int item, int button);
  void clicked(int item);
  void keyTyped(BoardKey key);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  struct Font {
    FontSpec spec;
    QFont font;
    double pitch = 0;
  };
  const Font& fontOf(const FontSpec& spec) const;
  void paintItem(QPainter& painter, int item) const;
  void paintRing(QPainter& painter) const;
  // Whether the ring goes round the focused item's box rather than inside its border.
  bool ringOutside() const;
  // The last item drawn before the ring: the focused one's card position.
  int ringAfter() const;
  void useKeyboard(bool inUse);
  void updateRing();
  // The clock's image: the board's one way to it.
  const QImage& clockImage() const;

  const ImageCanvas& clock_;
  TwipScale scale_;
  std::vector<BoardItem> items_;
  std::vector<QRect> places_;
  mutable std::vector<CaptionLayout> captions_;
  mutable std::vector<Font> fonts_;
  int focused_ = -1;
  bool keyboardInUse_ = false;
  QRect ringShown_;
  int pressedItem_ = -1;
};

}  // namespace pamuroko::ui
