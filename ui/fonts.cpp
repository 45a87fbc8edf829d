#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <string_view>
#include <utility>

#include "faces.h"

namespace pamuroko::ui {

namespace {

QString qString(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

QString familyOf(Face face) { return qString(familiesOf(face).wanted); }

// The program's own cuts, bold made at build time: the IPA faces have no
// bold, and Qt's own fakes less weight under a device pixel ratio.
void addCarriedFaces() {
  static bool added = false;
  if (std::exchange(added, true)) return;
  for (const char* file :
       {":/fonts/pamuroko-gothic.ttf", ":/fonts/pamuroko-gothic-bold.ttf", ":/fonts/pamuroko-mincho-bold.ttf"})
    QFontDatabase::addApplicationFont(QString::fromLatin1(file));
}

}  // namespace

void installFontSubstitutions() {
  // Where the wanted faces are installed Qt draws their bold itself, but only
  // below 64 pixels unless told otherwise, and the cards' text passes that
  // on a large window: the board would lose its weight as it grows.
  if (!qEnvironmentVariableIsSet("QT_NO_SYNTHESIZED_BOLD_LIMIT")) qputenv("QT_NO_SYNTHESIZED_BOLD_LIMIT", "1");
  addCarriedFaces();
  for (const Face face : {Face::gothic, Face::mincho}) {
    const auto families = familiesOf(face).inOrder();
    QStringList standIns;
    for (auto family = families.begin() + 1; family != families.end(); ++family) standIns << qString(*family);
    const QString wanted = familyOf(face);
    QFont::removeSubstitutions(wanted);
    QFont::insertSubstitutions(wanted, standIns);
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
