/*
 * Shapes the digits and the colon of a font once, in the constructor, and checks there that
 * laid-out text puts them exactly where their summed advances do. After that a caption's glyphs
 * are placed by integer sums in 64ths of a pixel. placed() and changedColumns() both build on
 * places(), and return nothing when the font failed the check or the caption holds another
 * character. run() and everyGlyphAt() take lines that placed() made on the same object, because
 * glyph indexes mean something only in its own raw font.
 */
#include "digit_glyphs.h"

#include <QList>
#include <QPointF>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>

namespace pamuroko::ui {

namespace {

// The order is the index that symbolOf gives and that glyphs_, advances_ and ink_ are filled by;
// the colon must stay last, at symbolCount - 1.
const QString symbols = QStringLiteral("0123456789:");

// Text layout keeps places and widths in 64ths of a pixel.
int sixtyFourths(qreal pixels) { return static_cast<int>(std::lround(pixels * 64)); }

// The text laid out on one unwrapped line at the top left.
struct OneLine {
  QTextLayout layout;
  QTextLine line;

  OneLine(const QString& text, const QFont& font) : layout(text, font) {
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    line = layout.createLine();
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
  }
};

}  // namespace

int DigitGlyphs::symbolOf(QChar c) {
  if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
  return c == u':' ? symbolCount - 1 : -1;
}

bool DigitGlyphs::writes(const QString& caption) {
  if (caption.isEmpty()) return false;
  for (const QChar c : caption)
    if (symbolOf(c) < 0) return false;
  return true;
}

// Each early return leaves usable_ false, which makes places() refuse every caption; only a font
// that passes all the checks reaches the last line.
DigitGlyphs::DigitGlyphs(const QFont& font) : font_(font) {
  for (std::size_t i = 0; i < symbolCount; ++i) {
    const OneLine alone(symbols.mid(static_cast<qsizetype>(i), 1), font);
    const QList<QGlyphRun> runs = alone.layout.glyphRuns();
    if (runs.size() != 1 || runs[0].glyphIndexes().size() != 1) return;
    // Every symbol must come from the same face: none from a fallback.
    if (i == 0) raw_ = runs[0].rawFont();
    if (runs[0].rawFont() != raw_) return;
    glyphs_[i] = runs[0].glyphIndexes()[0];
    advances_[i] = sixtyFourths(alone.line.horizontalAdvance());
    if (i == 0) ascent_ = sixtyFourths(alone.line.ascent());
    if (sixtyFourths(alone.line.ascent()) != ascent_) return;
    // The ink of a glyph drawn bold and smoothed reaches past its outline's box.
    const qreal room = std::ceil(raw_.pixelSize() / 8) + 2;
    const QRectF outline = raw_.boundingRect(glyphs_[i]);
    // With a pixel size of 16 the room is 4, so a glyph 8 pixels wide whose outline runs from 0.5
    // to 7.5 gets the columns -4 to 12.
    ink_[i] = {std::min(0.0, outline.left()) - room, std::max(advances_[i] / 64.0, outline.right()) + room};
  }
  // Every pair of symbols side by side, laid out at once, must sit where the
  // symbols' own advances put them.
  QString pairs;
  // All 121 ordered pairs go into one string of 242 symbols, so one layout tests every neighbour.
  for (const QChar a : symbols)
    for (const QChar b : symbols) pairs.append(a).append(b);
  const OneLine together(pairs, font);
  const QList<QGlyphRun> runs = together.layout.glyphRuns();
  if (runs.size() != 1 || runs[0].glyphIndexes().size() != pairs.size()) return;
  int x = 0;
  for (qsizetype i = 0; i < pairs.size(); ++i) {
    const auto symbol = static_cast<std::size_t>(symbolOf(pairs[i]));
    // A different glyph index shows a substitution, a different x shows kerning or other spacing.
    // The comparison is exact, since changedColumns relies on glyphs standing where layout would
    // put them.
    if (runs[0].glyphIndexes()[i] != glyphs_[symbol] || sixtyFourths(runs[0].positions()[i].x()) != x ||
        sixtyFourths(runs[0].positions()[i].y()) != ascent_)
      return;
    x += advances_[symbol];
  }
  usable_ = true;
}

std::optional<QVarLengthArray<int, 8>> DigitGlyphs::places(const QString& caption, Qt::Alignment alignment,
                                                           int width) const {
  if (!usable_ || !writes(caption)) return std::nullopt;
  QVarLengthArray<int, 8> places;
  int advance = 0;
  for (const QChar c : caption) {
    places.append(advance);
    advance += advances_[static_cast<std::size_t>(symbolOf(c))];
  }
  // As a laid-out line aligns its text: the spare width, halved toward zero
  // to centre.
  int offset = 0;
  // For text 40 pixels wide in a width of 100, centring gives (6400 - 2560) / 2 = 1920, or 30
  // pixels. Text wider than the line gets a negative offset and starts left of it.
  if (alignment & Qt::AlignRight)
    offset = width * 64 - advance;
  else if (alignment & Qt::AlignHCenter)
    offset = (width * 64 - advance) / 2;
  for (int& place : places) place += offset;
  return places;
}

std::pair<qreal, qreal> DigitGlyphs::reach(int symbol, int place) const {
  const auto& [left, right] = ink_[static_cast<std::size_t>(symbol)];
  return {place / 64.0 + left, place / 64.0 + right};
}

std::optional<DigitGlyphs::Line> DigitGlyphs::placed(const QString& caption, Qt::Alignment alignment, int width,
                                                     std::optional<Columns> within) const {
  const auto places = this->places(caption, alignment, width);
  if (!places) return std::nullopt;
  Line line;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    const int symbol = symbolOf(caption[i]);
    const auto [left, right] = reach(symbol, (*places)[i]);
    // The range is half-open: for columns 10 to 20, ink that ends at 10 or starts at 20 is left
    // out.
    if (within && (right <= within->first || left >= within->second)) continue;
    line.append(Placed{glyphs_[static_cast<std::size_t>(symbol)], (*places)[i]});
  }
  return line;
}

QGlyphRun DigitGlyphs::run(const Line& line) const {
  QList<quint32> indexes;
  QList<QPointF> positions;
  for (const Placed& glyph : line) {
    indexes.append(glyph.glyph);
    positions.append(QPointF(glyph.place / 64.0, ascent_ / 64.0));
  }
  QGlyphRun run;
  run.setRawFont(raw_);
  run.setGlyphIndexes(indexes);
  run.setPositions(positions);
  return run;
}

// A line for "12:34" becomes 41 entries, ten digits at each of four places and one colon, which is
// more than the 8 that Line holds without allocating.
DigitGlyphs::Line DigitGlyphs::everyGlyphAt(const Line& line) const {
  constexpr std::size_t colon = symbolCount - 1;
  Line every;
  for (const Placed& glyph : line) {
    if (glyph.glyph == glyphs_[colon]) {
      every.append(glyph);
      continue;
    }
    for (std::size_t digit = 0; digit < colon; ++digit) every.append(Placed{glyphs_[digit], glyph.place});
  }
  return every;
}

std::optional<DigitGlyphs::Columns> DigitGlyphs::changedColumns(const QString& from, const QString& to,
                                                                Qt::Alignment alignment, int width) const {
  const auto before = places(from, alignment, width);
  const auto after = places(to, alignment, width);
  // Equal places also mean equal lengths, so to[i] below stays in range. "9:59" and "10:00" differ
  // in length and give nothing; so do equally long captions whose digits have different advances.
  if (!before || !after || *before != *after) return std::nullopt;
  qreal first = std::numeric_limits<qreal>::max();
  qreal last = std::numeric_limits<qreal>::lowest();
  for (qsizetype i = 0; i < from.size(); ++i) {
    if (from[i] == to[i]) continue;
    // Both the old and the new glyph count, as the old ink has to be cleared and the new drawn.
    for (const int symbol : {symbolOf(from[i]), symbolOf(to[i])}) {
      const auto [left, right] = reach(symbol, (*after)[i]);
      first = std::min(first, left);
      last = std::max(last, right);
    }
  }
  // No symbol differed, so the two limits were never narrowed: the captions are equal and the
  // range is empty.
  if (first > last) return Columns{0, 0};
  return Columns{static_cast<int>(std::floor(first)), static_cast<int>(std::ceil(last))};
}

}  // namespace pamuroko::ui
