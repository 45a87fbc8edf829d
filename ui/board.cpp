#include "board.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "accessible_board.h"
#include "buttons.h"
#include "fonts.h"
#include "image_canvas.h"

namespace pamuroko::ui {

namespace {

// The ring's white band, in twips: three pixels at 96 dpi.
constexpr int ringBandTwips = 45;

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

// The band between a rectangle's edge and the rectangle the given width inside it.
void fillFrame(QPainter& painter, const QRect& outer, int width, const QColor& colour) {
  painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), colour);
  painter.fillRect(QRect(outer.left(), outer.bottom() + 1 - width, outer.width(), width), colour);
  painter.fillRect(QRect(outer.left(), outer.top(), width, outer.height()), colour);
  painter.fillRect(QRect(outer.right() + 1 - width, outer.top(), width, outer.height()), colour);
}

}  // namespace

Board::Board(const ImageCanvas& clock, QWidget* parent) : QWidget(parent), clock_(clock) {
  // The board paints every pixel of itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

Board::~Board() = default;

const QImage& Board::clockImage() const { return clock_.image(); }

void Board::setScale(const TwipScale& scale) {
  scale_ = scale;
  fonts_.clear();
  for (std::size_t i = 0; i < items_.size(); ++i) places_[i] = scale_.rect(items_[i].box);
  updateRing();
  update();
}

void Board::showItems(std::vector<BoardItem> items) {
  const bool fresh = items.size() != items_.size();
  if (fresh) {
    places_.assign(items.size(), QRect());
    captions_.clear();
    captions_.resize(items.size());
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    const BoardItem& now = items[i];
    if (!fresh && items_[i] == now) continue;
    const QRect place = scale_.rect(now.box);
    if (fresh || items_[i].drawn || now.drawn) update(places_[i] | place);
    places_[i] = place;
    if (!fresh) tellChange(*this, static_cast<int>(i), items_[i], now);
  }
  items_ = std::move(items);
  updateRing();
}

void Board::showClockDrawn(const QRect& drawn) {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i].kind == BoardItem::Kind::clock) update(drawn.translated(places_[i].topLeft()) & places_[i]);
}

int Board::itemAt(QPoint point) const {
  for (auto i = static_cast<int>(items_.size()) - 1; i >= 0; --i) {
    const BoardItem& item = items_[at(i)];
    if (!item.drawn || item.kind == BoardItem::Kind::shadow || item.kind == BoardItem::Kind::clock) continue;
    if (places_[at(i)].contains(point)) return i;
  }
  return -1;
}

const Board::Font& Board::fontOf(const FontSpec& spec) const {
  for (const Font& font : fonts_)
    if (font.spec == spec) return font;
  return fonts_.emplace_back(Font{spec, fontFor(spec, scale_), linePitch(spec, scale_)});
}

const CaptionLayout& Board::captionOf(int item) const {
  const BoardItem& it = items_[at(item)];
  const Font& font = fontOf(it.font);
  CaptionLayout& caption = captions_[at(item)];
  caption.layOut(it.caption, font.font, it.look,
                 insideBorder(places_[at(item)], it.look, scale_.borderPixels()).width(), font.pitch);
  return caption;
}

void Board::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRegion& region = event->region();
  for (const QRect& r : region) painter.fillRect(r, palette().window());
  const int ringBelow = ringShown_.isEmpty() ? -1 : ringAfter();
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].drawn && region.intersects(places_[i])) paintItem(painter, static_cast<int>(i));
    if (static_cast<int>(i) == ringBelow && region.intersects(ringShown_)) paintRing(painter);
  }
}

void Board::paintItem(QPainter& painter, int item) const {
  const BoardItem& it = items_[at(item)];
  const QRect& place = places_[at(item)];
  switch (it.kind) {
    case BoardItem::Kind::shadow:
      painter.fillRect(place, it.look.background);
      break;
    case BoardItem::Kind::clock:
      if (clockImage().isNull())
        painter.fillRect(place, palette().window());
      else
        painter.drawImage(place.topLeft(), clockImage());
      break;
    case BoardItem::Kind::notification:
      break;
    case BoardItem::Kind::card:
    case BoardItem::Kind::label:
    case BoardItem::Kind::button:
      paintLabel(painter, place, it.look, scale_.borderPixels(), captionOf(item));
      break;
  }
}

int Board::ringAfter() const {
  const BoardItem& focused = items_[at(focused_)];
  int last = focused_;
  if (focused.kind == BoardItem::Kind::card)
    while (last + 1 < static_cast<int>(items_.size()) && items_[at(last + 1)].kind == BoardItem::Kind::shadow &&
           items_[at(last + 1)].id == focused.id)
      ++last;
  return last;
}

bool Board::ringOutside() const {
  // The cards lie close together, their captions clear of the band inside
  // the border; a label's caption fills its box, so its ring goes round it.
  return items_[at(focused_)].kind != BoardItem::Kind::card;
}

QRect Board::ring() const { return ringShown_; }

void Board::updateRing() {
  QRect ring;
  if (keyboardInUse_ && hasFocus() && focused_ >= 0 && items_[at(focused_)].drawn) {
    const int border = scale_.borderPixels();
    const int width = std::max(2, scale_.pixels(ringBandTwips)) + border;
    const QRect place = places_[at(focused_)];
    ring =
        ringOutside() ? place.adjusted(-width, -width, width, width) : place.adjusted(border, border, -border, -border);
  }
  if (ring == ringShown_) return;
  update(ringShown_);
  update(ring);
  ringShown_ = ring;
}

void Board::paintRing(QPainter& painter) const {
  // A white band with a black line on the side away from the box's border.
  const int border = scale_.borderPixels();
  const int band = std::max(2, scale_.pixels(ringBandTwips));
  if (ringOutside()) {
    fillFrame(painter, ringShown_, border, Qt::black);
    fillFrame(painter, ringShown_.adjusted(border, border, -border, -border), band, Qt::white);
  } else {
    fillFrame(painter, ringShown_, band, Qt::white);
    fillFrame(painter, ringShown_.adjusted(band, band, -band, -band), border, Qt::black);
  }
}

void Board::focusItem(int item) {
  if (item == focused_) return;
  focused_ = item;
  updateRing();
  if (item >= 0 && hasFocus()) tellFocus(*this, item);
}

void Board::startFocus() {
  focused_ = -1;
  keyboardInUse_ = false;
  setFocus(Qt::OtherFocusReason);
  updateRing();
}

void Board::useKeyboard(bool inUse) {
  keyboardInUse_ = inUse;
  updateRing();
}

void Board::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  updateRing();
  if (focused_ >= 0) tellFocus(*this, focused_);
}

void Board::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  updateRing();
}

void Board::mousePressEvent(QMouseEvent* event) {
  useKeyboard(false);
  const int item = itemAt(event->position().toPoint());
  if (item < 0) return;
  const BoardItem& it = items_[at(item)];
  if (it.focusable) focusItem(item);
  if (it.kind == BoardItem::Kind::card) emit pressed(item, buttonNumber(event->button()));
  if (it.kind == BoardItem::Kind::button && event->button() == Qt::LeftButton) pressedItem_ = item;
}

void Board::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || pressedItem_ < 0) return;
  const int item = pressedItem_;
  pressedItem_ = -1;
  if (places_[at(item)].contains(event->position().toPoint())) emit clicked(item);
}

bool Board::focusNextPrevChild(bool next) {
  useKeyboard(true);
  emit keyTyped(next ? BoardKey::next : BoardKey::previous);
  return true;
}

void Board::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  std::optional<BoardKey> key;
  switch (event->key()) {
    case Qt::Key_Left:
      key = BoardKey::left;
      break;
    case Qt::Key_Right:
      key = BoardKey::right;
      break;
    case Qt::Key_Up:
      key = BoardKey::up;
      break;
    case Qt::Key_Down:
      key = BoardKey::down;
      break;
    case Qt::Key_Home:
      key = BoardKey::first;
      break;
    case Qt::Key_End:
      key = BoardKey::last;
      break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      key = BoardKey::press;
      break;
    case Qt::Key_Menu:
      key = BoardKey::pressRight;
      break;
    case Qt::Key_F10:
      if (modifiers == Qt::ShiftModifier) key = BoardKey::pressRight;
      break;
    case Qt::Key_Escape:
      key = BoardKey::cancel;
      break;
    default:
      break;
  }
  if (!key) {
    QWidget::keyPressEvent(event);
    return;
  }
  useKeyboard(true);
  // A key held down presses once.
  const bool presses = *key == BoardKey::press || *key == BoardKey::pressRight || *key == BoardKey::cancel;
  if (!(presses && event->isAutoRepeat())) emit keyTyped(*key);
}

}  // namespace pamuroko::ui
