/*
 * Turns a scene element into a label's look and lines, lays those lines out and paints the label.
 * Layout comes first, at the width inside the border; its coordinates start at that area's top
 * left, which painting adds when it draws.
 */
#include "label_look.h"

#include <QPainter>

#include "qt_values.h"

namespace pamuroko::ui {

LabelLook lookOf(const Element& element) {
  return {toQColor(element.fill), toQColor(element.textColour), element.bordered, toQColor(element.borderColour),
          element.alignment == Alignment::left ? Qt::AlignLeft : Qt::AlignHCenter};
}

QStringList linesOf(const Element& element) {
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(element.lines.size()));
  for (const Text& line : element.lines) lines << QString::fromStdU16String(line);
  return lines;
}

void CaptionLayout::layOut(const QStringList& lines, const QFont& font, const LabelLook& look, int width, double top,
                           double pitch) {
  // The whole look is compared, so even a change of colour alone lays the lines out anew.
  if (text_ == lines && font_ == font && look_ == look && width_ == width && top_ == top && pitch_ == pitch) return;
  text_ = lines;
  font_ = font;
  look_ = look;
  width_ = width;
  top_ = top;
  pitch_ = pitch;
  lines_.clear();
  ink_ = QRectF();
  QTextOption option(look.alignment);
  option.setWrapMode(QTextOption::NoWrap);
  double y = top;
  for (const QString& text : lines) {
    // A QTextLayout can be neither copied nor moved, so each is held by pointer for the vector to
    // grow.
    auto& laid = *lines_.emplace_back(std::make_unique<QTextLayout>(text, font));
    laid.setTextOption(option);
    laid.beginLayout();
    QTextLine line = laid.createLine();
    if (line.isValid()) {
      line.setLineWidth(width);
      line.setPosition(QPointF(0, y));
      // A blank line adds no ink but still takes its pitch: with top 2 and pitch 10, the third
      // line starts at 22 even if the second is empty.
      if (line.naturalTextWidth() > 0) ink_ = ink_.united(line.naturalTextRect());
    }
    laid.endLayout();
    y += pitch;
  }
}

void CaptionLayout::draw(QPainter& painter, QPoint topLeft) const {
  for (const auto& line : lines_) line->draw(&painter, topLeft);
}

void fillFrame(QPainter& painter, const QRect& outer, int width, const QColor& colour) {
  fillBetween(painter, outer, outer.adjusted(width, width, -width, -width), colour);
}

// The side bands span only the inner height, so no pixel is filled twice. QRect's bottom is its
// last row: with outer rows 0 to 9 and inner rows 2 to 7, the lower band starts at 8 and is 9 - 7
// = 2 high.
void fillBetween(QPainter& painter, const QRect& outer, const QRect& inner, const QColor& colour) {
  painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), inner.top() - outer.top()), colour);
  painter.fillRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), outer.bottom() - inner.bottom()), colour);
  painter.fillRect(QRect(outer.left(), inner.top(), inner.left() - outer.left(), inner.height()), colour);
  painter.fillRect(QRect(inner.right() + 1, inner.top(), outer.right() - inner.right(), inner.height()), colour);
}

QRect insideBorder(const QRect& box, const LabelLook& look, int borderWidth) {
  const int inset = look.border ? borderWidth : 0;
  return box.adjusted(inset, inset, -inset, -inset);
}

void paintLabel(QPainter& painter, const QRect& box, const LabelLook& look, int borderWidth,
                const CaptionLayout& caption) {
  painter.fillRect(box, look.background);
  if (look.border) fillFrame(painter, box, borderWidth, look.borderColour);
  if (caption.lines() == 0) return;
  const QRect inside = insideBorder(box, look, borderWidth);
  painter.save();
  painter.setPen(look.text);
  // Intersecting keeps a clip the caller has already set, and cuts an overlong line at the border.
  painter.setClipRect(inside, Qt::IntersectClip);
  caption.draw(painter, inside.topLeft());
  painter.restore();
}

}  // namespace pamuroko::ui
