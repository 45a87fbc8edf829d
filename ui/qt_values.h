#pragma once

#include <QColor>
#include <QString>

#include "colour.h"
#include "text.h"

namespace pamuroko::ui {

// 0xBBGGRR: red is the low byte.
inline QColor toQColor(Colour colour) { return QColor(redOf(colour), greenOf(colour), blueOf(colour)); }
inline Colour toColour(const QColor& colour) {
  return static_cast<Colour>(colour.blue()) << 16 | static_cast<Colour>(colour.green()) << 8 |
         static_cast<Colour>(colour.red());
}

// A caption as the toolkit shows it: a carriage return and line feed break a line.
inline QString toQString(const Text& text) {
  QString shown = QString::fromStdU16String(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

}  // namespace pamuroko::ui
