#include "game_window.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QResizeEvent>
#include <QVarLengthArray>
#include <QWindow>
#include <algorithm>

#include "card_speech.h"
#include "card_visibility.h"
#include "clock_view.h"
#include "fonts.h"
#include "keyboard_play.h"
#include "label_box.h"
#include "pixel_patch.h"
#include "qt_values.h"
#include "scene.h"
#include "shadow_box.h"
#include "spoken_warning.h"
#include "twip_scale.h"

namespace pamuroko::ui {

namespace {

std::size_t at(int index) { return static_cast<std::size_t>(index); }

const FontSpec& windowFont = layout::form1Font;
const FontSpec& cardFont = layout::cardFont;
const FontSpec& label1Font = layout::label1Font;
const FontSpec& lbltimeFont = layout::lbltimeFont;

// Tells assistive technology that a card came into sight or went out of it.
void tellShowing(QWidget* card, bool showing) {
  QAccessibleEvent event(card, showing ? QAccessible::ObjectShow : QAccessible::ObjectHide);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

GameWindow::GameWindow(const TwipScale& scale, const ImageCanvas& clockCanvas) : scale_(scale) {
  setWindowTitle(QStringLiteral("ぱむろこゲーム"));
  move(scale.pixels(layout::form1Client.left), scale.pixels(layout::form1Client.top));
  board_ = new QWidget(this);
  const Rect& client = layout::form1Client;
  resize(scale.size(client.width, client.height));
  // Below half the layout's size the cards' text is no longer legible.
  setMinimumSize(scale.size(client.width / 2, client.height / 2));

  const QColor shadow = toQColor(layout::shadowColour);
  const LabelBox::Style cardStyle{toQColor(layout::cardDesignBackground),
                                  toQColor(layout::cardDesignText),
                                  true,
                                  Qt::AlignHCenter,
                                  false,
                                  QAccessible::Button};
  const auto makeCard = [&](int i) {
    cards_[at(i)] = new LabelBox(cardStyle, board_);
    cards_[at(i)]->setFocusPolicy(Qt::ClickFocus);
    connect(cards_[at(i)], &LabelBox::pressed, this, [this, i](int button) { emit cardPressed(i, button); });
  };
  std::size_t next = 0;
  const auto makeLabel = [&](const Rect& place, const LabelBox::Style& style, const FontSpec& font) {
    auto* label = new LabelBox(style, board_);
    labels_[next++] = PlacedLabel{label, place, font};
    return label;
  };

  // Children are stacked in the order they are made, the first at the
  // bottom. Card 0 lies under its own shadows, the bottom one uppermost;
  // every other card lies over its right shadow, which lies over its bottom one.
  makeCard(0);
  rightShadows_[0] = new ShadowBox(shadow, board_);
  bottomShadows_[0] = new ShadowBox(shadow, board_);
  label1_ = makeLabel(layout::label1,
                      {toQColor(layout::label1Colours.background), toQColor(layout::label1Colours.text), true,
                       Qt::AlignHCenter, false, QAccessible::Button},
                      label1Font);
  label1_->setCaption(QStringLiteral("とりけし"));
  // Assistive technology hears the warning from its notification, not from the blinking label.
  lbltyuui_ = makeLabel(
      layout::lbltyuui,
      {toQColor(layout::lbltyuuiColours.background), toQColor(layout::lbltyuuiColours.text), true, Qt::AlignLeft, true},
      windowFont);
  lblmoto_ = makeLabel(layout::lblmoto,
                       {toQColor(layout::lblmotoColours.background), toQColor(layout::lblmotoColours.text), true,
                        Qt::AlignHCenter, false, QAccessible::Button},
                       windowFont);
  lblmoto_->setCaption(QStringLiteral("もとにもどす"));
  for (int i = 1; i < cardCount; ++i) {
    bottomShadows_[at(i)] = new ShadowBox(shadow, board_);
    rightShadows_[at(i)] = new ShadowBox(shadow, board_);
    makeCard(i);
  }
  lbltime_ = makeLabel(layout::lbltime,
                       {toQColor(layout::lbltimeColours.background), toQColor(layout::lbltimeColours.text), true,
                        Qt::AlignHCenter, false},
                       lbltimeFont);
  pictokei_ = new ClockView(clockCanvas, board_);
  // The clock tells the elapsed time when asked. The time label, which
  // repeats it, is named once, so that its caption's change every second is
  // not sent as a new name.
  pictokei_->setAccessibleName(QStringLiteral("ストップウオッチ"));
  lbltime_->setAccessibleName(pictokei_->accessibleName());
  spokenWarning_ = new SpokenWarning(board_);
  spokenWarning_->stackUnder(lbltyuui_);

  label1_->setFocusPolicy(Qt::ClickFocus);
  lblmoto_->setFocusPolicy(Qt::ClickFocus);
  // A game starts with the focus on the window itself, on no card yet.
  setFocusPolicy(Qt::StrongFocus);
  keyboard_ = new KeyboardPlay(*this);
  applyScale();
}

// The keyboard goes first: the focus leaving the controls as they go would
// reach it in a window half taken down.
GameWindow::~GameWindow() { delete keyboard_; }

void GameWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const Rect& client = layout::form1Client;
  scale_ = TwipScale::fitting(event->size(), client.width, client.height);
  applyScale();
}

void GameWindow::applyScale() {
  const Rect& client = layout::form1Client;
  board_->setGeometry(scale_.centred(size(), client.width, client.height));
  for (const PlacedLabel& placed : labels_) {
    placed.label->setGeometry(scale_.rect(placed.place));
    placed.label->setFont(fontFor(placed.font, scale_));
    placed.label->setLinePitch(linePitch(placed.font, scale_));
    placed.label->setBorderWidth(scale_.borderPixels());
  }
  const QFont cardQFont = fontFor(cardFont, scale_);
  const double cardPitch = linePitch(cardFont, scale_);
  for (int i = 0; i < cardCount; ++i) {
    cards_[at(i)]->setGeometry(scale_.rect(cardPlaces_[at(i)]));
    cards_[at(i)]->setFont(cardQFont);
    cards_[at(i)]->setLinePitch(cardPitch);
    cards_[at(i)]->setBorderWidth(scale_.borderPixels());
    bottomShadows_[at(i)]->setGeometry(scale_.rect(bottomShadowPlaces_[at(i)]));
    rightShadows_[at(i)]->setGeometry(scale_.rect(rightShadowPlaces_[at(i)]));
  }
  pictokei_->setGeometry(scale_.rect(layout::pictokei));
  spokenWarning_->setGeometry(lbltyuui_->geometry());
  if (keyboard_) keyboard_->placeRing();
}

void GameWindow::showState(const Form1State& state) {
  Changes everything;
  everything.cards.set();
  everything.bottomShadows.set();
  everything.rightShadows.set();
  everything.warningLabel = true;
  everything.timeLabel = true;
  everything.clockBox = true;
  showChanges(state, everything);
}

void GameWindow::showChanges(const Form1State& state, const Changes& changes, const QRect& clockDrawn) {
  for (int i = 0; i < cardCount; ++i) {
    if (changes.cards.test(at(i))) showCard(state, i);
    if (changes.bottomShadows.test(at(i)))
      showShadow(bottomShadows_[at(i)], bottomShadowPlaces_[at(i)], bottomShadowRect(state, i),
                 state.kage1[at(i)].visible);
    if (changes.rightShadows.test(at(i)))
      showShadow(rightShadows_[at(i)], rightShadowPlaces_[at(i)], rightShadowRect(state, i),
                 state.kage2[at(i)].visible);
  }
  if (changes.warningLabel) {
    lbltyuui_->setCaption(toQString(state.lbltyuui.caption));
    lbltyuui_->setVisible(state.lbltyuui.visible);
    followWarning(state);
  }
  // Taking a pair frees its neighbours, whose state a screen reader tells.
  if (changes.cards.any()) describeCards(state);
  const bool boardChanged = changes.cards.any() || changes.bottomShadows.any() || changes.rightShadows.any();
  if (boardChanged) followBoard(state, isVisible());
  keyboard_->follow(state, boardChanged);
  QRect timeChanged;
  if (changes.timeLabel) timeChanged = lbltime_->replaceCaption(toQString(state.lbltime.caption));
  pictokei_->setVisible(state.pictokeiVisible);
  if (changes.clockBox) pictokei_->update();
  showStopwatch(timeChanged, changes.clockBox ? QRect() : clockDrawn);
}

void GameWindow::showStopwatch(const QRect& timeChanged, const QRect& clockDrawn) {
  // Once a second: straight to the screen when that shows what a repaint would.
  QVarLengthArray<PixelPatch, 2> patches;
  if (!timeChanged.isEmpty())
    patches.append({lbltime_, timeChanged, lbltime_->timePatch(timeChanged, screenFormat(*this)), {}});
  if (!clockDrawn.isEmpty()) patches.append({pictokei_, clockDrawn, &pictokei_->image(), clockDrawn.topLeft()});
  if (showNow(*this, std::span<const PixelPatch>(patches.data(), static_cast<std::size_t>(patches.size())))) return;
  lbltime_->update(timeChanged);
  pictokei_->update(clockDrawn);
}

QString GameWindow::elapsedTime() const {
  return lbltime_->caption().isEmpty() ? QStringLiteral("00:00") : lbltime_->caption();
}

FocusRing* GameWindow::focusRing() const { return keyboard_->ring(); }

int GameWindow::cardIndex(const QObject* object) const {
  const auto found = std::find(cards_.begin(), cards_.end(), object);
  return found == cards_.end() ? -1 : static_cast<int>(found - cards_.begin());
}

void GameWindow::followBoard(const Form1State& state, bool told) {
  for (int i = 0; i < cardCount; ++i) {
    const bool showing = onBoard(state, i);
    if (showing_.test(at(i)) == showing) continue;
    showing_.set(at(i), showing);
    if (told && cards_[at(i)]->isVisible()) tellShowing(cards_[at(i)], showing);
  }
}

void GameWindow::followWarning(const Form1State& state) {
  const Announcement warning = warningAnnouncement(state);
  if (warning.spoken && spokenWarning_->isHidden()) {
    if (spokenWarning_->accessibleName() != toQString(warning.text))
      spokenWarning_->setAccessibleName(toQString(warning.text));
    spokenWarning_->show();
  } else if (!warning.spoken) {
    spokenWarning_->hide();
  }
}

bool GameWindow::focusNextPrevChild(bool next) {
  keyboard_->step(next);
  return true;
}

void GameWindow::showCard(const Form1State& state, int index) {
  const Card& card = state.lbl5[at(index)];
  LabelBox* label = cards_[at(index)];
  cardPlaces_[at(index)] = cardRect(state, index);
  label->setGeometry(scale_.rect(cardPlaces_[at(index)]));
  label->setCaption(toQString(card.caption));
  label->setBackground(toQColor(card.background));
  label->setTextColour(toQColor(card.textColour));
  label->setVisible(card.visible);
  const QString name = spokenProblem(label->caption());
  if (label->accessibleName() != name) label->setAccessibleName(name);
}

void GameWindow::describeCards(const Form1State& state) {
  for (int i = 0; i < cardCount; ++i) {
    const QString status = ui::cardStatus(state, i);
    if (cards_[at(i)]->accessibleDescription() != status) cards_[at(i)]->setAccessibleDescription(status);
  }
}

void GameWindow::showShadow(QWidget* shadow, Rect& shown, const Rect& place, bool visible) {
  shown = place;
  shadow->setGeometry(scale_.rect(place));
  shadow->setVisible(visible);
}

void GameWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!screenWatched_ && windowHandle()) {
    connect(windowHandle(), &QWindow::screenChanged, this, &GameWindow::exposed);
    screenWatched_ = true;
  }
  emit exposed();
  keyboard_->start();
  // The cards that lie out of sight are told so again, as showing the window
  // showed them all.
  for (int i = 0; i < cardCount; ++i)
    if (cards_[at(i)]->isVisible() && !cardShowing(i)) tellShowing(cards_[at(i)], false);
}

void GameWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  emit closeRequested();
}

}  // namespace pamuroko::ui
