#include "game_window.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QWindow>

#include "buttons.h"
#include "card_speech.h"
#include "card_visibility.h"
#include "keyboard_focus.h"
#include "qt_values.h"

namespace pamuroko::ui {

namespace {

std::size_t at(int index) { return static_cast<std::size_t>(index); }

BoardItem labelItem(BoardItem::Kind kind, int id, const Rect& box, const LabelColours& colours, const FontSpec& font,
                    const QString& caption) {
  BoardItem item;
  item.kind = kind;
  item.id = id;
  item.box = box;
  item.look = {toQColor(colours.background), toQColor(colours.text), true, Qt::AlignHCenter, false};
  item.font = font;
  item.caption = caption;
  return item;
}

BoardItem shadowItem(int card, const Rect& box, bool visible) {
  BoardItem item;
  item.kind = BoardItem::Kind::shadow;
  item.id = card;
  item.box = box;
  item.drawn = visible;
  item.look.background = toQColor(layout::shadowColour);
  return item;
}

BoardItem cardItemOf(const Form1State& state, int i) {
  const Card& card = state.card(i);
  BoardItem item = labelItem(BoardItem::Kind::card, i, cardRect(state, i), {card.background, card.textColour},
                             layout::cardFont, toQString(card.caption));
  item.drawn = card.visible;
  item.role = QAccessible::Button;
  item.name = spokenProblem(item.caption);
  item.description = cardStatus(state, i);
  item.shown = onBoard(state, i);
  item.focusable = item.shown;
  return item;
}

BoardItem buttonItem(int id, const Rect& box, const LabelColours& colours, const FontSpec& font,
                     const QString& caption) {
  BoardItem item = labelItem(BoardItem::Kind::button, id, box, colours, font, caption);
  item.role = QAccessible::Button;
  item.name = caption;
  item.shown = true;
  item.focusable = true;
  return item;
}

// The board's items in stacking order from the bottom. Card 0 lies under its
// own shadows, the bottom one uppermost; every other card lies over its right
// shadow, which lies over its bottom one.
std::vector<BoardItem> itemsOf(const Form1State& state, bool warned) {
  std::vector<BoardItem> items;
  items.push_back(cardItemOf(state, 0));
  items.push_back(shadowItem(0, rightShadowRect(state, 0), state.kage2[0].visible));
  items.push_back(shadowItem(0, bottomShadowRect(state, 0), state.kage1[0].visible));
  items.push_back(buttonItem(GameWindow::label1, layout::label1, layout::label1Colours, layout::label1Font,
                             QStringLiteral("とりけし")));
  BoardItem warning = labelItem(BoardItem::Kind::label, GameWindow::lbltyuui, layout::lbltyuui, layout::lbltyuuiColours,
                                layout::form1Font, toQString(state.lbltyuui.caption));
  warning.look.alignment = Qt::AlignLeft;
  warning.look.wraps = true;
  warning.drawn = state.lbltyuui.visible;
  items.push_back(warning);
  // Heard once from the blink's first showing of the warning to the blink's end.
  BoardItem notification;
  notification.kind = BoardItem::Kind::notification;
  notification.id = GameWindow::warning;
  notification.box = layout::lbltyuui;
  notification.drawn = false;
  notification.role = QAccessible::Notification;
  notification.name = warning.caption;
  notification.shown = state.timer2Enabled && (state.lbltyuui.visible || warned);
  items.push_back(notification);
  items.push_back(buttonItem(GameWindow::lblmoto, layout::lblmoto, layout::lblmotoColours, layout::form1Font,
                             QStringLiteral("もとにもどす")));
  for (int i = 1; i < cardCount; ++i) {
    items.push_back(shadowItem(i, bottomShadowRect(state, i), state.kage1[at(i)].visible));
    items.push_back(shadowItem(i, rightShadowRect(state, i), state.kage2[at(i)].visible));
    items.push_back(cardItemOf(state, i));
  }
  items.push_back(labelItem(BoardItem::Kind::label, GameWindow::lbltime, layout::lbltime, layout::lbltimeColours,
                            layout::lbltimeFont, toQString(state.lbltime.caption)));
  BoardItem clock;
  clock.kind = BoardItem::Kind::clock;
  clock.id = GameWindow::pictokei;
  clock.box = layout::pictokei;
  clock.drawn = state.pictokeiVisible;
  clock.role = QAccessible::StaticText;
  clock.name = QStringLiteral("ストップウオッチ");
  clock.caption = state.lbltime.caption.empty() ? QStringLiteral("00:00") : toQString(state.lbltime.caption);
  clock.shown = true;
  items.push_back(clock);
  return items;
}

}  // namespace

GameWindow::GameWindow(const TwipScale& scale, const ImageCanvas& clockCanvas) {
  setWindowTitle(QStringLiteral("ぱむろこゲーム"));
  move(scale.pixels(layout::form1Client.left), scale.pixels(layout::form1Client.top));
  board_ = new Board(clockCanvas, this);
  board_->setScale(scale);
  const Rect& client = layout::form1Client;
  resize(scale.size(client.width, client.height));
  // Below half the layout's size the cards' text is no longer legible.
  setMinimumSize(scale.size(client.width / 2, client.height / 2));
  setFocusProxy(board_);
  connect(board_, &Board::pressed, this, &GameWindow::itemPressed);
  connect(board_, &Board::clicked, this, &GameWindow::itemClicked);
  connect(board_, &Board::keyTyped, this, &GameWindow::keyTyped);
}

void GameWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const Rect& client = layout::form1Client;
  const TwipScale scale = TwipScale::fitting(event->size(), client.width, client.height);
  board_->setGeometry(scale.centred(size(), client.width, client.height));
  board_->setScale(scale);
  emit exposed();
}

void GameWindow::showState(const Form1State& state) { showChanges(state, Changes{}); }

void GameWindow::showChanges(const Form1State& state, const Changes&, const QRect& clockDrawn) {
  state_ = &state;
  const bool warned = !board_->items().empty() && board_->items()[at(controlItem(warning))].shown;
  board_->showItems(itemsOf(state, warned));
  // A focused card that has left the board hands the focus on.
  const int focused = cardOf(board_->focusedItem());
  if (focused >= 0 && !onBoard(state, focused)) {
    const std::optional<int> replacing = cardReplacing(state, focused);
    board_->focusItem(replacing ? cardItem(*replacing) : controlItem(lblmoto));
  }
  board_->showClockDrawn(clockDrawn);
}

int GameWindow::cardItem(int card) const { return card == 0 ? 0 : 7 + 3 * (card - 1) + 2; }

int GameWindow::controlItem(Control control) const {
  switch (control) {
    case label1:
      return 3;
    case lbltyuui:
      return 4;
    case warning:
      return 5;
    case lblmoto:
      return 6;
    case lbltime:
      return 7 + 3 * (cardCount - 1);
    case pictokei:
      return 8 + 3 * (cardCount - 1);
  }
  return -1;
}

int GameWindow::cardOf(int item) const {
  if (item < 0) return -1;
  const BoardItem& it = board_->items()[at(item)];
  return it.kind == BoardItem::Kind::card ? it.id : -1;
}

void GameWindow::itemPressed(int item, int button) {
  if (const int card = cardOf(item); card >= 0) emit cardPressed(card, button);
}

void GameWindow::itemClicked(int item) {
  if (item == controlItem(label1)) emit label1Clicked();
  if (item == controlItem(lblmoto)) emit lblmotoClicked();
}

void GameWindow::keyTyped(BoardKey key) {
  if (!state_) return;
  const Form1State& state = *state_;
  const int focused = board_->focusedItem();
  const int card = cardOf(focused);
  const auto focusCard = [&](std::optional<int> to, int otherwise) {
    if (to)
      board_->focusItem(cardItem(*to));
    else if (otherwise >= 0)
      board_->focusItem(otherwise);
  };
  const auto go = [&](Direction direction) {
    focusCard(card < 0 ? firstCard(state) : cardInDirection(state, card, direction), -1);
  };
  const int cancel = controlItem(label1);
  const int back = controlItem(lblmoto);
  switch (key) {
    // The cards in reading order, then the two label buttons, round and round.
    case BoardKey::next:
      if (card >= 0)
        focusCard(nextCard(state, card), cancel);
      else if (focused == cancel)
        board_->focusItem(back);
      else
        focusCard(firstCard(state), cancel);
      break;
    case BoardKey::previous:
      if (card >= 0)
        focusCard(previousCard(state, card), back);
      else if (focused == back)
        board_->focusItem(cancel);
      else if (focused == cancel)
        focusCard(lastCard(state), back);
      else
        board_->focusItem(back);
      break;
    case BoardKey::left:
      go(Direction::left);
      break;
    case BoardKey::right:
      go(Direction::right);
      break;
    case BoardKey::up:
      go(Direction::up);
      break;
    case BoardKey::down:
      go(Direction::down);
      break;
    case BoardKey::first:
      focusCard(firstCard(state), -1);
      break;
    case BoardKey::last:
      focusCard(lastCard(state), -1);
      break;
    case BoardKey::press:
      if (card >= 0)
        emit cardPressed(card, buttons::left);
      else if (focused >= 0)
        itemClicked(focused);
      break;
    case BoardKey::pressRight:
      if (card >= 0) emit cardPressed(card, buttons::right);
      break;
    case BoardKey::cancel:
      emit label1Clicked();
      break;
  }
}

void GameWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!screenWatched_ && windowHandle()) {
    connect(windowHandle(), &QWindow::screenChanged, this, &GameWindow::exposed);
    screenWatched_ = true;
  }
  emit exposed();
  board_->startFocus();
}

void GameWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  emit closeRequested();
}

}  // namespace pamuroko::ui
