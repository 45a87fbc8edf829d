#include "card_speech.h"

namespace pamuroko::ui {

QString spokenProblem(const QString& caption) {
  QString spoken;
  for (QChar c : caption) {
    if (c >= QChar(0xFF10) && c <= QChar(0xFF19))
      spoken += QChar(u'0' + (c.unicode() - 0xFF10));
    else if (c == QChar(0x00F7))
      spoken += QStringLiteral(" わる ");
    else if (c != QChar(0x3000))
      spoken += c;
  }
  return spoken;
}

QString cardStatus(const Form1State& state, int index) {
  // A visible black card is the first card of a pair or one flying away.
  if (state.lbl5[static_cast<std::size_t>(index)].background == colours::black) return QStringLiteral("えらんでいます");
  // Blocked first, as the grey text and the warning tell it.
  if (blockedOnBothSides(state.flags, index)) return QStringLiteral("りょうがわにカードがあるので、えらべません");
  if (covered(state.flags, index)) return QStringLiteral("うえにカードがあるので、えらべません");
  return QStringLiteral("えらべます");
}

}  // namespace pamuroko::ui
