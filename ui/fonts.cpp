#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace pamuroko::ui {

namespace {

QString familyOf(Face face) {
  return face == Face::gothic ? QStringLiteral("ＭＳ Ｐゴシック") : QStringLiteral("ＭＳ Ｐ明朝");
}

// Where the wanted face is missing: Debian's IPA P face, then the program's
// own cut of it, which holds every character the game shows.
struct StandIn {
  QString installed;
  QString embedded;
  QString embeddedFile;
};

StandIn standInFor(Face face) {
  if (face == Face::gothic)
    return {QStringLiteral("IPAPGothic"), QStringLiteral("Pamuroko Gothic"),
            QStringLiteral(":/fonts/pamuroko-gothic.ttf")};
  return {QStringLiteral("IPAPMincho"), QStringLiteral("Pamuroko Mincho"),
          QStringLiteral(":/fonts/pamuroko-mincho.ttf")};
}

}  // namespace

void installFontSubstitutions() {
  // The IPA faces have no bold; Qt draws their bold itself, but only below 64
  // pixels unless told otherwise, and the cards' text passes that on a large
  // window: the board would lose its weight as it grows.
  if (!qEnvironmentVariableIsSet("QT_NO_SYNTHESIZED_BOLD_LIMIT")) qputenv("QT_NO_SYNTHESIZED_BOLD_LIMIT", "1");
  for (const Face face : {Face::gothic, Face::mincho}) {
    const QString wanted = familyOf(face);
    const StandIn standIn = standInFor(face);
    // Registering the embedded face costs start-up time, so only where it
    // is the one that will be drawn.
    if (!QFontDatabase::hasFamily(wanted) && !QFontDatabase::hasFamily(standIn.installed) &&
        !QFontDatabase::hasFamily(standIn.embedded))
      QFontDatabase::addApplicationFont(standIn.embeddedFile);
    QFont::removeSubstitutions(wanted);
    QFont::insertSubstitutions(wanted, {standIn.installed, standIn.embedded});
  }
}

QFont fontFor(const FontSpec& wanted, const TwipScale& scale) {
  QFont font(familyOf(wanted.face));
  font.setPixelSize(scale.fontPixels(wanted.points));
  font.setBold(wanted.bold);
  font.setItalic(wanted.italic);
  font.setStyleHint(wanted.face == Face::gothic ? QFont::SansSerif : QFont::Serif);
  return font;
}

}  // namespace pamuroko::ui
