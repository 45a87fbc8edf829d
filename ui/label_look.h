#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QStringList>
#include <QTextLayout>
#include <memory>
#include <vector>

#include "scene.h"

class QPainter;

namespace pamuroko::ui {

// How a label looks: a filled box with an optional single-line border and a
// caption drawn from its top edge.
struct LabelLook {
  QColor background;
  QColor text;
  bool border = true;
  QColor borderColour;
  Qt::Alignment alignment = Qt::AlignHCenter;
  bool operator==(const LabelLook&) const = default;
};

// How the scene's element looks as a label.
LabelLook lookOf(const Element& element);
// The caption's lines as the scene gives them.
QStringList linesOf(const Element& element);

// A caption's lines as the scene gives them, one pitch apart from the top
// given, inside a label's border; none is broken again. Laid out anew only
// when lines, font, width or places change.
class CaptionLayout {
 public:
  CaptionLayout() = default;
  CaptionLayout(CaptionLayout&&) noexcept = default;
  CaptionLayout& operator=(CaptionLayout&&) noexcept = default;

  void layOut(const QStringList& lines, const QFont& font, const LabelLook& look, int width, double top, double pitch);
  void draw(QPainter& painter, QPoint topLeft) const;
  // The area the caption's lines take, from the top left; its number of lines.
  QRect ink() const { return ink_.toAlignedRect(); }
  int lines() const { return static_cast<int>(lines_.size()); }

 private:
  QStringList text_;
  QFont font_;
  LabelLook look_;
  int width_ = -1;
  double top_ = 0;
  double pitch_ = 0;
  std::vector<std::unique_ptr<QTextLayout>> lines_;
  QRectF ink_;
};

// The band between a rectangle's edge and the rectangle the given width inside it.
void fillFrame(QPainter& painter, const QRect& outer, int width, const QColor& colour);
// The band between a rectangle and one inside it.
void fillBetween(QPainter& painter, const QRect& outer, const QRect& inner, const QColor& colour);
// The area of a box inside its border.
QRect insideBorder(const QRect& box, const LabelLook& look, int borderWidth);
// The box, its border and its caption.
void paintLabel(QPainter& painter, const QRect& box, const LabelLook& look, int borderWidth,
                const CaptionLayout& caption);

}  // namespace pamuroko::ui
