#pragma once

#include <QHash>
#include <QImage>
#include <QRect>
#include <functional>
#include <utility>

#include "digit_glyphs.h"

class QPainter;

namespace pamuroko::ui {

// A time label's pixels put together from its glyphs, each drawn once alone
// at its place over the bare box: a new second then costs a copy of a few
// columns, not a drawing of text. That holds while no two glyphs ink the same
// column, as the digits and colon of a text face seldom do; where two do,
// those two are drawn together.
class TimeTiles {
 public:
  // Draws the box with the glyphs given (none: the bare box).
  using Draw = std::function<void(QPainter&, const DigitGlyphs::Line&)>;
  // The box's whole image: its size in device pixels, ratio and format.
  struct Surface {
    QSize size;
    qreal ratio = 1;
    QImage::Format format = QImage::Format_RGB32;
  };

  TimeTiles(Surface surface, Draw draw);

  // Draws, ahead of their need, the tiles of the glyphs given.
  void prepare(const DigitGlyphs::Line& glyphs);
  // The box's pixels over a rectangle of device pixels, drawn with the
  // glyphs given: all those that may ink it. Null when it lies outside the box.
  const QImage* patch(const QRect& device, const DigitGlyphs::Line& glyphs);

 private:
  // The columns a glyph inks, in device pixels from the box's left, and
  // their pixels from the box's top to its bottom.
  struct Tile {
    int first = 0;
    QImage pixels;
  };
  QImage drawn(const DigitGlyphs::Line& glyphs) const;
  const Tile& tileOf(const DigitGlyphs::Placed& glyph);

  Surface surface_;
  Draw draw_;
  QImage bare_;
  QHash<std::pair<quint32, int>, Tile> tiles_;
  QImage patch_;
};

}  // namespace pamuroko::ui
