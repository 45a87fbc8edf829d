#include "digit_glyphs.h"

#include <QList>
#include <QPointF>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>

namespace pamuroko::ui {

namespace {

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

DigitGlyphs::DigitGlyphs(const QFont& font) : font_(font) {
  for (int i = 0; i < symbolCount; ++i) {
    const OneLine alone(symbols.mid(i, 1), font);
    const QList<QGlyphRun> runs = alone.layout.glyphRuns();
    if (runs.size() != 1 || runs[0].glyphIndexes().size() != 1) return;
    // Every symbol must come from the same face: none from a fallback.
    if (i == 0) raw_ = runs[0].rawFont();
    if (runs[0].rawFont() != raw_) return;
    glyphs_[static_cast<std::size_t>(i)] = runs[0].glyphIndexes()[0];
    advances_[static_cast<std::size_t>(i)] = sixtyFourths(alone.line.horizontalAdvance());
    if (i == 0) ascent_ = sixtyFourths(alone.line.ascent());
    if (sixtyFourths(alone.line.ascent()) != ascent_) return;
  }
  // Every pair of symbols side by side, laid out at once, must sit where the
  // symbols' own advances put them.
  QString pairs;
  for (const QChar a : symbols)
    for (const QChar b : symbols) pairs.append(a).append(b);
  const OneLine together(pairs, font);
  const QList<QGlyphRun> runs = together.layout.glyphRuns();
  if (runs.size() != 1 || runs[0].glyphIndexes().size() != pairs.size()) return;
  int x = 0;
  for (qsizetype i = 0; i < pairs.size(); ++i) {
    const auto symbol = static_cast<std::size_t>(symbolOf(pairs[i]));
    if (runs[0].glyphIndexes()[i] != glyphs_[symbol] || sixtyFourths(runs[0].positions()[i].x()) != x ||
        sixtyFourths(runs[0].positions()[i].y()) != ascent_)
      return;
    x += advances_[symbol];
  }
  usable_ = true;
}

std::optional<QGlyphRun> DigitGlyphs::line(const QString& caption, Qt::Alignment alignment, int width) const {
  if (!usable_ || !writes(caption)) return std::nullopt;
  QList<quint32> indexes;
  QList<int> places;
  indexes.reserve(caption.size());
  places.reserve(caption.size());
  int advance = 0;
  for (const QChar c : caption) {
    const int symbol = symbolOf(c);
    indexes.append(glyphs_[static_cast<std::size_t>(symbol)]);
    places.append(advance);
    advance += advances_[static_cast<std::size_t>(symbol)];
  }
  // As a laid-out line aligns its text: the spare width, halved toward zero
  // to centre.
  int offset = 0;
  if (alignment & Qt::AlignRight)
    offset = width * 64 - advance;
  else if (alignment & Qt::AlignHCenter)
    offset = (width * 64 - advance) / 2;
  QList<QPointF> positions;
  positions.reserve(caption.size());
  for (const int place : places) positions.append(QPointF((offset + place) / 64.0, ascent_ / 64.0));
  QGlyphRun run;
  run.setRawFont(raw_);
  run.setGlyphIndexes(indexes);
  run.setPositions(positions);
  return run;
}

}  // namespace pamuroko::ui

namespace pamuroko::ui {

std::optional<std::pair<int, int>> DigitGlyphs::changedColumns(const QString& from, const QString& to,
                                                               Qt::Alignment alignment, int width) const {
  const std::optional<QGlyphRun> before = line(from, alignment, width);
  const std::optional<QGlyphRun> after = line(to, alignment, width);
  if (!before || !after || before->positions() != after->positions()) return std::nullopt;
  // The ink of a glyph drawn bold and smoothed reaches past its outline's box.
  const qreal room = std::ceil(raw_.pixelSize() / 8) + 2;
  qreal first = std::numeric_limits<qreal>::max();
  qreal last = std::numeric_limits<qreal>::lowest();
  const auto take = [&](quint32 glyph, qreal x, qreal advance) {
    const QRectF ink = raw_.boundingRect(glyph);
    first = std::min({first, x - room, x + ink.left() - room});
    last = std::max({last, x + advance + room, x + ink.right() + room});
  };
  for (qsizetype i = 0; i < from.size(); ++i) {
    const quint32 was = before->glyphIndexes()[i];
    const quint32 is = after->glyphIndexes()[i];
    if (was == is) continue;
    const qreal x = after->positions()[i].x();
    take(was, x, advances_[static_cast<std::size_t>(symbolOf(from[i]))] / 64.0);
    take(is, x, advances_[static_cast<std::size_t>(symbolOf(to[i]))] / 64.0);
  }
  if (first > last) return std::pair{0, 0};
  return std::pair{static_cast<int>(std::floor(first)), static_cast<int>(std::ceil(last))};
}

}  // namespace pamuroko::ui
