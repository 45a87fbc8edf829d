#include "label_box.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

#include "buttons.h"

namespace pamuroko::ui {

namespace {

int buttonNumber(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return buttons::left;
    case Qt::RightButton:
      return buttons::right;
    case Qt::MiddleButton:
      return buttons::middle;
    default:
      return 0;
  }
}

}  // namespace

LabelBox::LabelBox(const Style& style, QWidget* parent) : QWidget(parent), style_(style) {
  // The box paints every pixel of itself, so nothing behind it is repainted.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void LabelBox::setCaption(const QString& caption) { update(replaceCaption(caption)); }

QRect LabelBox::replaceCaption(const QString& caption) {
  if (caption_ == caption) return {};
  // A time that moves on by a second changes just the digits that changed.
  std::optional<DigitGlyphs::Columns> columns;
  if (!style_.wraps && DigitGlyphs::writes(caption_) && DigitGlyphs::writes(caption) && digits_ &&
      digits_->font() == font())
    columns = digits_->changedColumns(caption_, caption, style_.alignment, inside().width());
  caption_ = caption;
  if (accessibleName().isEmpty()) {
    // The caption is the label's name.
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
  }
  if (!columns) return rect();
  return QRect(inside().left() + columns->first, 0, columns->second - columns->first, height()) & inside();
}

void LabelBox::activate() {
  emit pressed(buttons::left);
  emit clicked();
}

void LabelBox::setBackground(const QColor& colour) {
  if (style_.background == colour) return;
  style_.background = colour;
  update();
}

void LabelBox::setTextColour(const QColor& colour) {
  if (style_.text == colour) return;
  style_.text = colour;
  update();
}

void LabelBox::setLinePitch(double pixels) {
  if (linePitch_ == pixels) return;
  linePitch_ = pixels;
  update();
}

void LabelBox::setBorderWidth(int pixels) {
  if (borderWidth_ == pixels) return;
  borderWidth_ = pixels;
  update();
}

void LabelBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  paint(painter, event->rect());
}

void LabelBox::paint(QPainter& painter, const QRect& repainted) const {
  // Of a time, just the glyphs that may ink the part repainted.
  if (const auto digits = digitLine(columnsOf(repainted))) {
    paintDigits(painter, *digits);
    return;
  }
  paintBox(painter);
  if (caption_.isEmpty()) return;
  painter.setPen(style_.text);
  painter.setClipRect(inside());
  layOutCaption(&painter);
}

void LabelBox::paintBox(QPainter& painter) const {
  painter.fillRect(rect(), style_.background);
  if (!style_.border) return;
  const int inset = borderWidth_;
  const QRect r = rect();
  painter.fillRect(QRect(r.left(), r.top(), r.width(), inset), Qt::black);
  painter.fillRect(QRect(r.left(), r.bottom() + 1 - inset, r.width(), inset), Qt::black);
  painter.fillRect(QRect(r.left(), r.top(), inset, r.height()), Qt::black);
  painter.fillRect(QRect(r.right() + 1 - inset, r.top(), inset, r.height()), Qt::black);
}

void LabelBox::paintDigits(QPainter& painter, const DigitGlyphs::Line& glyphs) const {
  paintBox(painter);
  if (glyphs.isEmpty()) return;
  painter.setPen(style_.text);
  painter.setClipRect(inside());
  painter.drawGlyphRun(inside().topLeft(), digits_->run(glyphs));
}

const QImage* LabelBox::timePatch(const QRect& area, QImage::Format format) const {
  const auto digits = area.isEmpty() ? std::nullopt : digitLine(columnsOf(area));
  if (!digits) return nullptr;
  const PatchBasis basis{style_.background, style_.text, borderWidth_, font(), size(), devicePixelRatioF(), format};
  if (!timeTiles_ || patchBasis_ != basis) {
    patchBasis_ = basis;
    timeTiles_.emplace(TimeTiles::Surface{(QSizeF(size()) * basis.ratio).toSize(), basis.ratio, format},
                       [this](QPainter& painter, const DigitGlyphs::Line& glyphs) { paintDigits(painter, glyphs); });
    // Every glyph that a time as long may show, drawn now rather than one a second.
    timeTiles_->prepare(digits_->everyGlyphAt(*digitLine(std::nullopt)));
  }
  const QRectF device(QPointF(area.topLeft()) * basis.ratio, QSizeF(area.size()) * basis.ratio);
  return timeTiles_->patch(device.toRect(), *digits);
}

DigitGlyphs::Columns LabelBox::columnsOf(const QRect& area) const {
  return {area.left() - inside().left(), area.right() + 1 - inside().left()};
}

std::optional<DigitGlyphs::Line> LabelBox::digitLine(std::optional<DigitGlyphs::Columns> within) const {
  if (style_.wraps || !DigitGlyphs::writes(caption_)) return std::nullopt;
  if (!digits_ || digits_->font() != font()) digits_.emplace(font());
  return digits_->placed(caption_, style_.alignment, inside().width(), within);
}

QRect LabelBox::inside() const {
  const int inset = style_.border ? borderWidth_ : 0;
  return rect().adjusted(inset, inset, -inset, -inset);
}

LabelBox::Laid LabelBox::layOutCaption(QPainter* painter) const {
  const QPoint topLeft = inside().topLeft();
  const Layout& layout = laidOut();
  if (painter)
    for (const auto& paragraph : layout.paragraphs) paragraph->draw(painter, topLeft);
  return Laid{layout.ink.translated(topLeft).toAlignedRect(), layout.lines};
}

const LabelBox::Layout& LabelBox::laidOut() const {
  const int width = inside().width();
  const double pitch = linePitch_ > 0 ? linePitch_ : QFontMetrics(font()).height();
  if (layout_.caption == caption_ && layout_.font == font() && layout_.width == width && layout_.pitch == pitch)
    return layout_;
  layout_ = Layout{caption_, font(), width, pitch, {}, {}, 0};
  QTextOption option(style_.alignment);
  option.setWrapMode(style_.wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  QStringList paragraphs = caption_.split(u'\n');
  // A caption ending in a line break has no empty line after it.
  if (paragraphs.size() > 1 && paragraphs.back().isEmpty()) paragraphs.pop_back();
  double y = 0;
  for (const QString& paragraph : paragraphs) {
    auto& laid = *layout_.paragraphs.emplace_back(std::make_unique<QTextLayout>(paragraph, font()));
    laid.setTextOption(option);
    laid.beginLayout();
    int lines = 0;
    for (QTextLine line = laid.createLine(); line.isValid(); line = laid.createLine()) {
      line.setLineWidth(width);
      line.setPosition(QPointF(0, y));
      if (line.naturalTextWidth() > 0) layout_.ink = layout_.ink.united(line.naturalTextRect());
      y += pitch;
      ++lines;
    }
    laid.endLayout();
    if (lines == 0) y += pitch;
    layout_.lines += std::max(lines, 1);
  }
  return layout_;
}

void LabelBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) leftDown_ = true;
  emit pressed(buttonNumber(event->button()));
}

void LabelBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !leftDown_) return;
  leftDown_ = false;
  if (rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace pamuroko::ui
