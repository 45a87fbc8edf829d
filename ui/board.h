#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>
#include <vector>

#include "label_look.h"
#include "program.h"
#include "scene.h"
#include "twip_scale.h"

namespace pamuroko::ui {

class ImageCanvas;

// The game window's board: one widget that paints the scene's elements in
// stacking order, from the bottom up, and repaints just the part of it that
// a change touches. A press goes to the uppermost element under the pointer
// that takes presses, a key as the program names it. It draws the focus ring
// where the scene puts it;
// assistive technology meets the elements as the board's own accessible
// children.
class Board final : public QWidget {
  Q_OBJECT

 public:
  explicit Board(const ImageCanvas& clock, QWidget* parent);

  void setScale(const TwipScale& scale);
  const TwipScale& scale() const { return scale_; }

  // Shows the window's elements, the focus and the warning's announcement:
  // repaints what changed and signals what assistive technology hears of it.
  void showScene(const std::vector<Element>& elements, const FocusScene& focus, const Announcement& warning);
  // Repaints the part of the clock box, in its logical pixels, that the
  // core drew over.
  void showClockDrawn(const QRect& drawn);

  const std::vector<Element>& elements() const { return elements_; }
  const FocusScene& focus() const { return focus_; }
  const Announcement& warning() const { return warning_; }
  // An element's place in the board's logical pixels.
  QRect place(int element) const { return places_[static_cast<std::size_t>(element)]; }
  // The uppermost drawn element under the point that takes presses, or -1.
  int elementAt(QPoint point) const;
  // The element's caption as the board lays it out.
  const CaptionLayout& captionOf(int element) const;
  // The element with the keyboard focus, or -1 for the window itself.
  int focusedElement() const;
  // The ring's outer edge while it shows, else empty.
  QRect ring() const { return ring_; }

 signals:
  // A press on an element, or on none (-1), with the button as buttons.h numbers it.
  void pressed(int element, int button);
  void clicked(int element);
  void keyTyped(pamuroko::Key key, bool repeat);
  // An element changed, with what assistive technology heard of it before
  // and hears now; the warning's announcement changed.
  void accessibleChanged(int element, const pamuroko::Accessible& before, const pamuroko::Accessible& now);
  void warningChanged(const pamuroko::Announcement& before, const pamuroko::Announcement& now);
  // The element took the keyboard focus: it moved there while the board has
  // it, or the board took it.
  void elementFocused(int element);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  struct Font {
    FontSpec requested;
    QFont font;
  };
  const Font& fontOf(const FontSpec& requested) const;
  void paintElement(QPainter& painter, int element) const;
  void paintRing(QPainter& painter) const;
  void placeRing();
  // The clock's image: the board's one way to it.
  const QImage& clockImage() const;

  const ImageCanvas& clock_;
  TwipScale scale_;
  std::vector<Element> elements_;
  std::vector<QRect> places_;
  FocusScene focus_;
  Announcement warning_;
  mutable std::vector<CaptionLayout> captions_;
  mutable std::vector<Font> fonts_;
  QRect ring_;
  int pressedElement_ = -1;
};

}  // namespace pamuroko::ui
