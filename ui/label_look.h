#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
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
  Qt::Alignment alignment = Qt::AlignHCenter;
  bool wraps = false;  // breaks a caption wider than the box into lines
  bool operator==(const LabelLook&) const = default;
};

// How the scene's element looks as a label.
LabelLook lookOf(const Element& element);

// A caption laid out line by line, one pitch apart, from the top left of
// the area inside a label's border; laid out again only when caption, font,
// width or pitch change.
class CaptionLayout {
 public:
  CaptionLayout() = default;
  CaptionLayout(CaptionLayout&&) noexcept = default;
  CaptionLayout& operator=(CaptionLayout&&) noexcept = default;

  void layOut(const QString& caption, const QFont& font, const LabelLook& look, int width, double pitch);
  void draw(QPainter& painter, QPoint topLeft) const;
  // The area the caption's lines take, from the top left; its number of lines.
  QRect ink() const { return ink_.toAlignedRect(); }
  int lines() const { return lines_; }

 private:
  QString caption_;
  QFont font_;
  LabelLook look_;
  int width_ = -1;
  double pitch_ = 0;
  std::vector<std::unique_ptr<QTextLayout>> paragraphs_;
  QRectF ink_;
  int lines_ = 0;
};

// The band between a rectangle's edge and the rectangle the given width inside it.
void fillFrame(QPainter& painter, const QRect& outer, int width, const QColor& colour);
// The area of a box inside its border.
QRect insideBorder(const QRect& box, const LabelLook& look, int borderWidth);
// The box, its border and its caption.
void paintLabel(QPainter& painter, const QRect& box, const LabelLook& look, int borderWidth,
                const CaptionLayout& caption);

}  // namespace pamuroko::ui
