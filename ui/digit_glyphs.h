#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <QVarLengthArray>
#include <array>
#include <optional>
#include <utility>

namespace pamuroko::ui {

// The digits 0 to 9 and the colon of one font, shaped once: a time such as
// "12:34" is then drawn from their glyphs with no text layout, at exactly the
// places a laid-out line puts them. The font's glyphs must not change with
// their neighbours (no kerning, no ligatures); where they do, or where the font
// lacks one of them, it offers no glyphs and the caption is laid out as any other.
class DigitGlyphs {
 public:
  // Columns of a line, [first, last), in pixels from its left end.
  using Columns = std::pair<int, int>;

  explicit DigitGlyphs(const QFont& font);

  // Whether the caption is made of digits and colons only.
  static bool writes(const QString& caption);

  const QFont& font() const { return font_; }
  // Whether the font's digits and colon can be drawn this way.
  bool usable() const { return usable_; }
  // A glyph at its place along the line, in 64ths of a pixel.
  struct Placed {
    quint32 glyph = 0;
    int place = 0;
  };
  using Line = QVarLengthArray<Placed, 8>;

  // The caption's glyphs at their places in a line of the given width,
  // aligned as a laid-out, unwrapped line is; nothing when the caption holds
  // any other character. Given columns, only the glyphs whose ink may reach
  // into them.
  std::optional<Line> placed(const QString& caption, Qt::Alignment alignment, int width,
                             std::optional<Columns> within = std::nullopt) const;
  // Such a line as a run of glyphs to draw, the baseline at the top edge's ascent.
  QGlyphRun run(const Line& line) const;
  // At each place of the line, every glyph a time of its length may show
  // there: the colon where it has one, each digit where it has a digit.
  Line everyGlyphAt(const Line& line) const;
  // The columns of such a line whose pixels may differ between the two
  // captions: those the glyphs that differ may ink. Nothing when either
  // caption cannot be drawn so, or their glyphs do not stand at the same places.
  std::optional<Columns> changedColumns(const QString& from, const QString& to, Qt::Alignment alignment,
                                        int width) const;

 private:
  static constexpr int symbolCount = 11;
  // Index of the character among "0123456789:", or -1.
  static int symbolOf(QChar c);
  // Where each symbol of the caption stands, in 64ths of a pixel.
  std::optional<QVarLengthArray<int, 8>> places(const QString& caption, Qt::Alignment alignment, int width) const;
  // The columns a symbol standing at the place may ink.
  std::pair<qreal, qreal> reach(int symbol, int place) const;

  QFont font_;
  bool usable_ = false;
  QRawFont raw_;
  std::array<quint32, symbolCount> glyphs_{};
  // In 64ths of a pixel, the unit text layout places glyphs in.
  std::array<int, symbolCount> advances_{};
  int ascent_ = 0;
  // From a symbol's place, the columns its ink may take, with room to spare.
  std::array<std::pair<qreal, qreal>, symbolCount> ink_{};
};

}  // namespace pamuroko::ui
