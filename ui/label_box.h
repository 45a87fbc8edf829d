#pragma once

#include <QString>
#include <QWidget>

#include "label_look.h"

namespace pamuroko::ui {

// A label widget of its own, as the instructions window shows its text:
// a filled box with an optional single-line border and a caption drawn from
// its top edge.
class LabelBox final : public QWidget {
  Q_OBJECT

 public:
  LabelBox(const LabelLook& look, QWidget* parent);

  // The caption, and the lines it is drawn in.
  void setCaption(const QString& caption, const QStringList& lines);
  void setBorderWidth(int pixels);
  // Where the caption's first line starts inside the border, and the
  // distance from one line to the next.
  void setLinePlaces(double top, double pitch);

  const QString& caption() const { return caption_; }
  // The area inside the border.
  QRect inside() const { return insideBorder(rect(), look_, borderWidth_); }
  // The area the caption's ink takes, as it is drawn; its number of lines.
  QRect captionBounds() const { return laidOut().ink().translated(inside().topLeft()); }
  int captionLines() const { return laidOut().lines(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const CaptionLayout& laidOut() const;

  LabelLook look_;
  QString caption_;
  QStringList lines_;
  int borderWidth_ = 1;
  double lineTop_ = 0;
  double linePitch_ = 0;
  mutable CaptionLayout layout_;
};

}  // namespace pamuroko::ui
