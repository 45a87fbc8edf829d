/*
 * Lays out captions and paints them in bordered boxes. layOut() turns a caption into positioned
 * lines and records their extent and number; paintLabel() then draws fill, border and caption in
 * that order. The layout must have been made for the width insideBorder() gives, since painting
 * does not lay it out again.
 */
#include "label_look.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>

#include "qt_values.h"

namespace pamuroko::ui {

LabelLook lookOf(const Element& element) {
  return {toQColor(element.fill), toQColor(element.textColour), element.bordered,
          element.alignment == Alignment::left ? Qt::AlignLeft : Qt::AlignHCenter, element.wraps};
}

void CaptionLayout::layOut(const QString& caption, const QFont& font, const LabelLook& look, int width, double pitch) {
  // Every input takes part in the comparison; one left out would let a stale layout be drawn.
  if (caption_ == caption && font_ == font && look_ == look && width_ == width && pitch_ == pitch) return;
  caption_ = caption;
  font_ = font;
  look_ = look;
  width_ = width;
  pitch_ = pitch;
  paragraphs_.clear();
  ink_ = QRectF();
  lines_ = 0;
  if (caption.isEmpty()) return;
  QTextOption option(look.alignment);
  option.setWrapMode(look.wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  // QTextLayout handles a single paragraph and does not break at '\n', so each piece gets a layout
  // of its own.
  QStringList paragraphs = caption.split(u'\n');
  // A caption ending in a line break has no empty line after it.
  if (paragraphs.size() > 1 && paragraphs.back().isEmpty()) paragraphs.pop_back();
  double y = 0;
  for (const QString& paragraph : paragraphs) {
    auto& laid = *paragraphs_.emplace_back(std::make_unique<QTextLayout>(paragraph, font));
    laid.setTextOption(option);
    laid.beginLayout();
    int lines = 0;
    for (QTextLine line = laid.createLine(); line.isValid(); line = laid.createLine()) {
      line.setLineWidth(width);
      line.setPosition(QPointF(0, y));
      // Empty lines take up height but add nothing to the ink. The first line with width replaces
      // the null rectangle.
      if (line.naturalTextWidth() > 0) ink_ = ink_.united(line.naturalTextRect());
      y += pitch;
      ++lines;
    }
    laid.endLayout();
    // An empty paragraph takes one line even if its layout yields none: "A", an empty line and "B"
    // at pitch 20 stand at 0, 20 and 40, and lines_ is 3.
    if (lines == 0) y += pitch;
    lines_ += std::max(lines, 1);
  }
}

void CaptionLayout::draw(QPainter& painter, QPoint topLeft) const {
  // Each line's position already includes its height down the caption, so all paragraphs share one
  // origin.
  for (const auto& paragraph : paragraphs_) paragraph->draw(&painter, topLeft);
}

void fillFrame(QPainter& painter, const QRect& outer, int width, const QColor& colour) {
  painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), colour);
  // QRect's bottom() is the last row inside: with top 0, height 10 and width 2 it is 9, and the
  // band starts at 8.
  painter.fillRect(QRect(outer.left(), outer.bottom() + 1 - width, outer.width(), width), colour);
  painter.fillRect(QRect(outer.left(), outer.top(), width, outer.height()), colour);
  painter.fillRect(QRect(outer.right() + 1 - width, outer.top(), width, outer.height()), colour);
}

QRect insideBorder(const QRect& box, const LabelLook& look, int borderWidth) {
  const int inset = look.border ? borderWidth : 0;
  return box.adjusted(inset, inset, -inset, -inset);
}

void paintLabel(QPainter& painter, const QRect& box, const LabelLook& look, int borderWidth,
                const CaptionLayout& caption) {
  painter.fillRect(box, look.background);
  if (look.border) fillFrame(painter, box, borderWidth, Qt::black);
  if (caption.lines() == 0) return;
  const QRect inside = insideBorder(box, look, borderWidth);
  painter.save();
  painter.setPen(look.text);
  // Cuts off text that overruns the box before it covers the border, while keeping any clip the
  // caller set; restore() brings back the caller's pen and clip.
  painter.setClipRect(inside, Qt::IntersectClip);
  caption.draw(painter, inside.topLeft());
  painter.restore();
}

}  // namespace pamuroko::ui
