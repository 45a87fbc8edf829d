/*
 * Writes the app's state, and separately the fixed layout, as flat runs of 32-bit words without
 * tags. A value is known only by its position, so the order of the pushes is the format, and a
 * reader has to follow it step by step. writeSnapshot puts the change flags first, then the whole
 * state whether changed or not, then the painted area. The cards' visibility and status come from
 * CardSight, which keeps its last answer and works it out again only when the changes call for it.
 */
#include "snapshot.h"

#include <cmath>

#include "card_status.h"
#include "card_visibility.h"
#include "layout.h"

namespace pamuroko::web {

namespace {

// Fills two words whatever N is, so N may be at most 64. Bit 35 goes to the high word as 1 << 3,
// which is 8.
template <std::size_t N>
void putBits(std::vector<std::int32_t>& out, const std::bitset<N>& bits) {
  std::uint32_t low = 0;
  std::uint32_t high = 0;
  for (std::size_t i = 0; i < N; ++i)
    if (bits.test(i)) (i < 32 ? low : high) |= 1U << (i % 32);
  out.push_back(static_cast<std::int32_t>(low));
  out.push_back(static_cast<std::int32_t>(high));
}

void putText(std::vector<std::int32_t>& out, const Text& text) {
  out.push_back(static_cast<std::int32_t>(text.size()));
  for (char16_t unit : text) out.push_back(unit);
}

// The first value lands in bit 0, so {true, false, true} gives 5. Reordering a caller's list
// changes the format.
std::int32_t flags(std::initializer_list<bool> values) {
  std::int32_t bits = 0;
  int bit = 0;
  for (bool value : values) bits |= (value ? 1 : 0) << bit++;
  return bits;
}

}  // namespace

// The kept words are right only if this is called with the changes of each event in turn: a change
// that is never passed in leaves them stale. The first call always fills them, as known_ is not
// yet set.
const std::array<std::int32_t, cardCount>& CardSight::of(const Form1State& state, const Changes& changes) {
  if (known_ && changes.cards.none() && changes.bottomShadows.none() && changes.rightShadows.none() && !changes.timers)
    return words_;
  // Bit 0 is visible, bit 1 is on the board, and the status starts at bit 2. A visible card on the
  // board that is covered (status 4) gives 1 + 2 + 16 = 19.
  for (int i = 0; i < cardCount; ++i)
    ofCard(words_, i) = (state.card(i).visible ? 1 : 0) | (onBoard(state, i) ? 2 : 0) |
                        static_cast<std::int32_t>(cardStatus(state, i)) << 2;
  known_ = true;
  return words_;
}

void writeSnapshot(std::vector<std::int32_t>& out, CardSight& sight, const App& app, const Changes& changes,
                   PaintedArea painted) {
  out.clear();
  out.push_back(flags({changes.warningLabel, changes.timeLabel, changes.timers, changes.clockBox, changes.windows,
                       changes.instructions}));
  putBits(out, changes.cards);
  putBits(out, changes.bottomShadows);
  putBits(out, changes.rightShadows);

  const AppState& a = app.state();
  out.push_back(flags({a.mainVisible, a.form1Visible, a.form2Visible, a.form1Loaded, a.form2Loaded, a.ended}));

  const Form1State& s = app.form1().state();
  out.push_back(flags(
      {s.timer1Enabled, s.timer2Enabled, s.timer3Enabled, s.pictokeiVisible, s.lbltyuui.visible, s.lbltime.visible}));
  out.push_back(static_cast<std::int32_t>(s.joutai));
  // The 16-bit values widen with their sign, so a negative one stays negative.
  for (std::int16_t v : {s.ichimaime, s.nimaime, s.kotae, s.kesimaisuu, s.tenmetu}) out.push_back(v);
  out.push_back(static_cast<std::int32_t>(s.foreColour));

  const std::array<std::int32_t, cardCount>& seen = sight.of(s, changes);
  // A card takes five words and then its caption, so its length varies: a caption of two units
  // makes eight words. A reader cannot jump to a card by number but has to walk there.
  for (int i = 0; i < cardCount; ++i) {
    const Card& card = s.card(i);
    out.push_back(card.top);
    out.push_back(card.height);
    out.push_back(static_cast<std::int32_t>(card.background));
    out.push_back(static_cast<std::int32_t>(card.textColour));
    out.push_back(ofCard(seen, i));
    putText(out, card.caption);
  }
  for (const auto* shadows : {&s.kage1, &s.kage2})
    for (const Shadow& shadow : *shadows) {
      out.push_back(shadow.top);
      out.push_back(shadow.visible ? 1 : 0);
    }
  putText(out, s.lbltyuui.caption);
  putText(out, s.lbltime.caption);

  // These four words are written even for an empty area, so they are always the last of the block.
  out.insert(out.end(), {painted.left, painted.top, painted.right, painted.bottom});
}

// Reads nothing but layout constants, so the result is the same on each call and does not need the
// app.
void writeLayout(std::vector<std::int32_t>& out) {
  out.clear();
  out.push_back(layout::form1Client.width);
  out.push_back(layout::form1Client.height);
  for (const Rect& r : {layout::label1, layout::lbltyuui, layout::pictokei, layout::lbltime, layout::lblmoto})
    out.insert(out.end(), {r.left, r.top, r.width, r.height});
  out.insert(out.end(), {layout::cardWidth, layout::rightShadowWidth, layout::rightShadowHeight,
                         layout::bottomShadowHeight, static_cast<std::int32_t>(layout::shadowColour)});
  // All the cards' left edges come first, then all the right shadows', not in pairs.
  for (int i = 0; i < cardCount; ++i) out.push_back(layout::cardLeft(i));
  for (int i = 0; i < cardCount; ++i) out.push_back(layout::rightShadowLeft(i));

  const auto colours = [&out](const LabelColours& c) {
    out.insert(out.end(), {static_cast<std::int32_t>(c.background), static_cast<std::int32_t>(c.text)});
  };
  // A font is four words: 9 points, italic and not bold, in the face numbered 0, gives 0, 900, 1,
  // 0.
  const auto font = [&out](const FontSpec& f) {
    out.insert(out.end(), {static_cast<std::int32_t>(f.face), static_cast<std::int32_t>(std::lround(f.points * 100)),
                           f.italic ? 1 : 0, f.bold ? 1 : 0});
  };
  const auto rect = [&out](const Rect& r) { out.insert(out.end(), {r.left, r.top, r.width, r.height}); };
  for (const LabelColours& c :
       {layout::label1Colours, layout::lbltyuuiColours, layout::lbltimeColours, layout::lblmotoColours,
        LabelColours{layout::cardDesignBackground, layout::cardDesignText}})
    colours(c);
  for (const FontSpec& f : {layout::form1Font, layout::label1Font, layout::lbltimeFont, layout::cardFont}) font(f);

  rect(layout::form2Client);
  out.push_back(static_cast<std::int32_t>(layout::form2BackColour));
  rect(layout::lbl1);
  colours(layout::lbl1Colours);
  font(layout::lbl1Font);
  rect(layout::command1);
  font(layout::command1Font);

  rect(layout::mainClient);
  font(layout::menuFont);

  out.push_back(layout::lbl1LinePitch);
}

}  // namespace pamuroko::web
