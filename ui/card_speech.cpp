#include "card_speech.h"

#include "card_status.h"
#include "problems.h"

namespace pamuroko::ui {

QString spokenProblem(const QString& caption) {
  const std::optional<Problem> problem = problemOf(caption.toStdU16String());
  if (!problem) return caption;
  return QString::number(problem->dividend) + QStringLiteral(" わる ") + QString::number(problem->divisor);
}

QString cardStatus(const Form1State& state, int index) {
  switch (pamuroko::cardStatus(state, index)) {
    // A card off the board is hidden from the reader; it keeps the words it
    // had while its pair flew.
    case CardStatus::chosen:
    case CardStatus::flying:
    case CardStatus::gone:
      return QStringLiteral("えらんでいます");
    case CardStatus::blockedOnBothSides:
      return QStringLiteral("りょうがわにカードがあるので、えらべません");
    case CardStatus::covered:
      return QStringLiteral("うえにカードがあるので、えらべません");
    case CardStatus::takeable:
      break;
  }
  return QStringLiteral("えらべます");
}

}  // namespace pamuroko::ui
