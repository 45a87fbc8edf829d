#pragma once

#include <QAccessible>
#include <QColor>
#include <QImage>
#include <QString>
#include <QTextLayout>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "digit_glyphs.h"
#include "time_tiles.h"

class QPainter;

namespace pamuroko::ui {

// A label: a filled box with an optional single-line border and a caption
// drawn from its top edge. It reports a press as it goes down and a click as
// the left button comes up over it.
class LabelBox final : public QWidget {
  Q_OBJECT

 public:
  struct Style {
    QColor background;
    QColor text;
    bool border = true;
    Qt::Alignment alignment = Qt::AlignHCenter;
    bool wraps = false;  // breaks a caption wider than the box into lines
    // What assistive technology is told the label is.
    QAccessible::Role role = QAccessible::StaticText;
  };

  LabelBox(const Style& style, QWidget* parent);

  void setCaption(const QString& caption);
  // Sets the caption without repainting: the part of the box that it changed.
  QRect replaceCaption(const QString& caption);
  void setBackground(const QColor& colour);
  void setTextColour(const QColor& colour);
  void setBorderWidth(int pixels);
  // The distance from one line of the caption to the next; the font's
  // height until set.
  void setLinePitch(double pixels);

  const QString& caption() const { return caption_; }
  QAccessible::Role accessibleRole() const { return style_.role; }
  // A press and a click of the left button, as assistive technology asks for one.
  void activate();
  // The area inside the border.
  QRect inside() const;
  // The area the caption's ink takes, as it is drawn; its number of lines.
  QRect captionBounds() const { return layOutCaption(nullptr).bounds; }
  int captionLines() const { return layOutCaption(nullptr).lines; }
  // The box's pixels over an area of it, at device resolution in the given
  // format, while its caption is a time: put together from its glyphs, each
  // drawn once. Null for any other caption.
  const QImage* timePatch(const QRect& area, QImage::Format format) const;

 signals:
  // The button as the game counts it: 1 left, 2 right, 4 middle, 0 any other.
  void pressed(int button);
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  struct Laid {
    QRect bounds;
    int lines = 0;
  };
  // The caption laid out line by line, one pitch apart, at the box's top
  // left; kept while caption, font, width and pitch stay as they were.
  struct Layout {
    QString caption;
    QFont font;
    int width = 0;
    double pitch = 0;
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    QRectF ink;
    int lines = 0;
  };
  // Paints the part of the box that the rectangle takes.
  void paint(QPainter& painter, const QRect& repainted) const;
  // The filled box and its border.
  void paintBox(QPainter& painter) const;
  // The box with a time's glyphs.
  void paintDigits(QPainter& painter, const DigitGlyphs::Line& glyphs) const;
  // Lays the caption out, and draws it when given a painter.
  Laid layOutCaption(QPainter* painter) const;
  const Layout& laidOut() const;
  // A caption of digits and colons on one line, as glyphs shaped once for
  // the font: a time changes every second and is not laid out again.
  std::optional<DigitGlyphs::Line> digitLine(std::optional<DigitGlyphs::Columns> within) const;
  // The columns of the caption's line that a rectangle of the box takes.
  DigitGlyphs::Columns columnsOf(const QRect& area) const;

  Style style_;
  QString caption_;
  int borderWidth_ = 1;
  double linePitch_ = 0;
  bool leftDown_ = false;
  mutable Layout layout_;
  mutable std::optional<DigitGlyphs> digits_;
  // What the time's tiles were drawn with; a change of any of it draws them afresh.
  struct PatchBasis {
    QColor background;
    QColor text;
    int borderWidth = 0;
    QFont font;
    QSize size;
    qreal ratio = 0;
    QImage::Format format = QImage::Format_Invalid;
    bool operator==(const PatchBasis&) const = default;
  };
  mutable PatchBasis patchBasis_;
  mutable std::optional<TimeTiles> timeTiles_;
};

}  // namespace pamuroko::ui
