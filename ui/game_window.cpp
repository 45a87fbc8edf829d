#include "game_window.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QWindow>

#include "card_speech.h"
#include "clock_view.h"
#include "fonts.h"
#include "label_box.h"
#include "qt_values.h"
#include "shadow_box.h"
#include "twip_scale.h"

namespace pamuroko::ui {

namespace {

std::size_t at(int index) { return static_cast<std::size_t>(index); }

const FontSpec& windowFont = layout::form1Font;
const FontSpec& cardFont = layout::cardFont;
const FontSpec& label1Font = layout::label1Font;
const FontSpec& lbltimeFont = layout::lbltimeFont;

Rect cardPlace(int index, const Card& card) {
  return Rect{layout::cardLeft(index), card.top, layout::cardWidth, card.height};
}
Rect bottomShadowPlace(int index, const Shadow& shadow) {
  return Rect{layout::cardLeft(index), shadow.top, layout::cardWidth, layout::bottomShadowHeight};
}
Rect rightShadowPlace(int index, const Shadow& shadow) {
  return Rect{layout::rightShadowLeft(index), shadow.top, layout::rightShadowWidth, layout::rightShadowHeight};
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
  lbltyuui_ = makeLabel(layout::lbltyuui,
                        {toQColor(layout::lbltyuuiColours.background), toQColor(layout::lbltyuuiColours.text), true,
                         Qt::AlignLeft, true, QAccessible::AlertMessage},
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
  pictokei_->setAccessibleDescription(QStringLiteral("ストップウオッチ"));
  applyScale();
}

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

void GameWindow::showChanges(const Form1State& state, const Changes& changes) {
  for (int i = 0; i < cardCount; ++i) {
    if (changes.cards.test(at(i))) showCard(i, state.lbl5[at(i)]);
    if (changes.bottomShadows.test(at(i)))
      showShadow(bottomShadows_[at(i)], bottomShadowPlaces_[at(i)], bottomShadowPlace(i, state.kage1[at(i)]),
                 state.kage1[at(i)].visible);
    if (changes.rightShadows.test(at(i)))
      showShadow(rightShadows_[at(i)], rightShadowPlaces_[at(i)], rightShadowPlace(i, state.kage2[at(i)]),
                 state.kage2[at(i)].visible);
  }
  if (changes.warningLabel) {
    lbltyuui_->setCaption(toQString(state.lbltyuui.caption));
    lbltyuui_->setVisible(state.lbltyuui.visible);
  }
  // Taking a pair frees its neighbours, whose state a screen reader tells.
  if (changes.cards.any()) describeCards(state);
  if (changes.timeLabel) {
    lbltime_->setCaption(toQString(state.lbltime.caption));
    const QString elapsed = state.lbltime.caption.empty() ? QStringLiteral("00:00") : lbltime_->caption();
    if (pictokei_->accessibleName() != elapsed) pictokei_->setAccessibleName(elapsed);
  }
  pictokei_->setVisible(state.pictokeiVisible);
  if (changes.clockBox) pictokei_->update();
}

void GameWindow::showCard(int index, const Card& card) {
  LabelBox* label = cards_[at(index)];
  cardPlaces_[at(index)] = cardPlace(index, card);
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
    const QString status = cardStatus(state, i);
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
}

void GameWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  emit closeRequested();
}

}  // namespace pamuroko::ui
