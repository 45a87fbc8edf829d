/*
 * Keeps a copy of the scene's elements with their places in pixels, turns scene changes into
 * repaints and signals, and mouse and key events into signals for the program. showScene and
 * setScale renew the places, which painting, hit testing and clicks then read. The vectors of
 * elements, places and captions share one index, so they are resized together. Fonts and caption
 * layouts are filled in by const calls, when something is painted or asked for.
 */
#include "board.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <optional>

#include "buttons.h"
#include "fonts.h"
#include "image_canvas.h"
#include "qt_values.h"

namespace pamuroko::ui {

namespace {

std::size_t at(int index) { return static_cast<std::size_t>(index); }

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

// The clock's image shows a square face pixel for pixel.
QRect placeOf(const Element& element, const TwipScale& scale) {
  return element.kind == ElementKind::clockBox ? scale.sizedRect(element.box) : scale.rect(element.box);
}

}  // namespace

Board::Board(const ImageCanvas& clock, QWidget* parent) : QWidget(parent), clock_(clock) {
  // The board paints every pixel of itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

const QImage& Board::clockImage() const { return clock_.image(); }

// The cache knows a font only by its spec, without the scale, so a new scale must empty it. Places
// and ring are worked out anew from the twips; captionOf hands over the new font and width when
// next called.
void Board::setScale(const TwipScale& scale) {
  scale_ = scale;
  fonts_.clear();
  for (std::size_t i = 0; i < elements_.size(); ++i) places_[i] = placeOf(elements_[i], scale_);
  placeRing();
  update();
}

void Board::showScene(const std::vector<Element>& elements, const FocusScene& focus, const Announcement& warning) {
  // A different count of elements replaces them all, repaints the whole board and signals no
  // single change; with an equal count the elements are compared one by one.
  const bool fresh = elements.size() != elements_.size();
  if (fresh) {
    elements_ = elements;
    places_.assign(elements.size(), QRect());
    captions_.clear();
    captions_.resize(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) places_[i] = placeOf(elements[i], scale_);
    update();
  }
  for (std::size_t i = 0; i < elements.size() && !fresh; ++i) {
    if (elements_[i] == elements[i]) continue;
    const QRect place = placeOf(elements[i], scale_);
    // The old place is repainted along with the new one, so a moved element leaves no trace of
    // itself behind.
    if ((elements_[i].drawn || elements[i].drawn) && !looksAlike(elements_[i], elements[i])) update(places_[i] | place);
    places_[i] = place;
    const Element before = std::exchange(elements_[i], elements[i]);
    emit accessibleChanged(static_cast<int>(i), before.accessible, elements[i].accessible);
  }
  const Announcement heard = std::exchange(warning_, warning);
  if (!fresh && heard != warning) emit warningChanged(heard, warning);
  const int focusedBefore = focusedElement();
  focus_ = focus;
  placeRing();
  if (focusedElement() >= 0 && focusedElement() != focusedBefore && hasFocus()) emit elementFocused(focusedElement());
}

void Board::showClockDrawn(const QRect& drawn) {
  const auto clock = static_cast<int>(elements::pictokei);
  // The drawn area counts from the box's own corner, so it is moved to the box's place and cut to
  // it. Before the first scene there are no places to look up.
  if (at(clock) < places_.size()) update(drawn.translated(place(clock).topLeft()) & place(clock));
}

int Board::elementAt(QPoint point) const {
  // Later elements are painted over earlier ones, so the search runs from the end; the signed
  // index lets it pass below zero and stop, also with no elements.
  for (auto i = static_cast<int>(elements_.size()) - 1; i >= 0; --i)
    if (takesPresses(elements_[at(i)]) && places_[at(i)].contains(point)) return i;
  return -1;
}

int Board::focusedElement() const {
  return focus_.focus.target.holder == FocusHolder::window ? -1 : static_cast<int>(focus_.element);
}

// The reference lasts only until another font is added or setScale empties the cache, as both may
// move or destroy the vector's entries.
const Board::Font& Board::fontOf(const FontSpec& requested) const {
  for (const Font& font : fonts_)
    if (font.requested == requested) return font;
  return fonts_.emplace_back(Font{requested, fontFor(requested, scale_)});
}

const CaptionLayout& Board::captionOf(int element) const {
  const Element& e = elements_[at(element)];
  const Font& font = fontOf(e.font);
  const LabelLook look = lookOf(e);
  CaptionLayout& caption = captions_[at(element)];
  caption.layOut(linesOf(e), font.font, look, insideBorder(places_[at(element)], look, scale_.borderPixels()).width(),
                 scale_.pixels(e.lineTop), e.linePitch * scale_.pixelsPerTwip());
  return caption;
}

// Qt's raster engine hands a fill or an image of about a hundred rows or
// more to its thread pool, which wakes two threads every second for the
// clock box: bands lower than that are painted on this thread alone.
constexpr int bandRows = 64;

void Board::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  for (const QRect& r : event->region()) {
    for (int top = r.top(); top <= r.bottom(); top += bandRows) {
      // bottom() is the last row itself, hence the + 1: rows 0 to 149 give bands from 0, 64 and
      // 128, the last of min(64, 150 - 128) = 22 rows.
      const QRect band(r.left(), top, r.width(), std::min(bandRows, r.bottom() + 1 - top));
      painter.setClipRect(band);
      painter.fillRect(band, palette().window());
      for (std::size_t i = 0; i < elements_.size(); ++i) {
        if (elements_[i].drawn && band.intersects(places_[i])) paintElement(painter, static_cast<int>(i));
        // Drawn between the elements, so that those later in the order can cover the ring.
        if (!ring_.isEmpty() && i == focus_.ringAfter && band.intersects(ring_)) paintRing(painter);
      }
    }
  }
}

void Board::paintElement(QPainter& painter, int element) const {
  const Element& e = elements_[at(element)];
  const QRect& place = places_[at(element)];
  switch (e.kind) {
    case ElementKind::shadow:
      painter.fillRect(place, toQColor(e.fill));
      break;
    case ElementKind::clockBox:
      if (clockImage().isNull())
        painter.fillRect(place, palette().window());
      else
        painter.drawImage(place.topLeft(), clockImage());
      break;
    case ElementKind::card:
    case ElementKind::label:
    case ElementKind::button:
      paintLabel(painter, place, lookOf(e), scale_.borderPixels(), captionOf(element));
      break;
    case ElementKind::menuItem:
      break;
  }
}

void Board::placeRing() {
  const QRect ring = focus_.ringShown && focusedElement() >= 0 ? scale_.rect(focus_.ring) : QRect();
  if (ring == ring_) return;
  update(ring_);
  update(ring);
  ring_ = ring;
}

void Board::paintRing(QPainter& painter) const {
  // Each band from where the one outside it ends, never less than a pixel wide.
  QRect outer = ring_;
  Rect inner = focus_.ring;
  for (const RingBand& band : focus_.bands) {
    inner = {inner.left + band.width, inner.top + band.width, inner.width - 2 * band.width,
             inner.height - 2 * band.width};
    const QRect edge = scale_.rect(inner) & outer.adjusted(1, 1, -1, -1);
    fillBetween(painter, outer, edge, toQColor(band.colour));
    outer = edge;
  }
}

// showScene signals a moved focus only while the board has the keyboard; a move made without it is
// told here when the keyboard comes.
void Board::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (focusedElement() >= 0) emit elementFocused(focusedElement());
}

void Board::mousePressEvent(QMouseEvent* event) {
  const int element = elementAt(event->position().toPoint());
  emit pressed(element, buttonNumber(event->button()));
  // What a click on the element does is the program's to say.
  if (element >= 0 && event->button() == Qt::LeftButton) pressedElement_ = element;
}

void Board::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || pressedElement_ < 0) return;
  const int element = std::exchange(pressedElement_, -1);
  // The place is the one held at release. A release outside it forgets the press, as
  // pressedElement_ is back at -1 by now.
  if (places_[at(element)].contains(event->position().toPoint())) emit clicked(element);
}

// Returning true keeps Qt from moving the focus itself. A plain Tab or Shift+Tab arrives here and
// not in keyPressEvent, so keyOf has no case for it.
bool Board::focusNextPrevChild(bool next) {
  emit keyTyped(next ? Key::tab : Key::backTab, false);
  return true;
}

namespace {

std::optional<Key> keyOf(const QKeyEvent& event) {
  // Only F10 and T look at the modifiers: F10 needs Shift alone, T takes Shift or nothing, so
  // Ctrl+T goes on to QWidget. The keypad mark does not count as a modifier.
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  switch (event.key()) {
    case Qt::Key_Left:
      return Key::left;
    case Qt::Key_Right:
      return Key::right;
    case Qt::Key_Up:
      return Key::up;
    case Qt::Key_Down:
      return Key::down;
    case Qt::Key_Home:
      return Key::home;
    case Qt::Key_End:
      return Key::end;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Key::press;
    case Qt::Key_Menu:
      return Key::pressRight;
    case Qt::Key_F10:
      if (modifiers == Qt::ShiftModifier) return Key::pressRight;
      break;
    case Qt::Key_Escape:
      return Key::cancel;
    case Qt::Key_T:
      if (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier) return Key::time;
      break;
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace

void Board::keyPressEvent(QKeyEvent* event) {
  if (const std::optional<Key> key = keyOf(*event))
    emit keyTyped(*key, event->isAutoRepeat());
  else
    QWidget::keyPressEvent(event);
}

}  // namespace pamuroko::ui
