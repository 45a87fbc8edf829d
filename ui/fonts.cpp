#include "fonts.h"

#include <QStringList>

namespace pamuroko::ui {

namespace {

QString familyOf(Face face) {
  return face == Face::gothic ? QStringLiteral("ＭＳ Ｐゴシック") : QStringLiteral("ＭＳ Ｐ明朝");
}

const QStringList otherGothicFaces{QStringLiteral("Noto Sans CJK JP"),   QStringLiteral("IPAGothic"),
                                   QStringLiteral("VL PGothic"),         QStringLiteral("TakaoPGothic"),
                                   QStringLiteral("VL Gothic"),          QStringLiteral("TakaoGothic"),
                                   QStringLiteral("Droid Sans Japanese")};

}  // namespace

void installFontSubstitutions() {
  QFont::insertSubstitutions(familyOf(Face::gothic), QStringList{QStringLiteral("IPAPGothic")} + otherGothicFaces);
  // A Gothic face still beats boxes where no Mincho face is installed.
  QFont::insertSubstitutions(
      familyOf(Face::mincho),
      QStringList{QStringLiteral("IPAPMincho"), QStringLiteral("Noto Serif CJK JP"), QStringLiteral("IPAMincho"),
                  QStringLiteral("TakaoPMincho"), QStringLiteral("TakaoMincho"), QStringLiteral("IPAPGothic")} +
          otherGothicFaces);
}

QFont fontFor(const FontSpec& spec, const TwipScale& scale) {
  QFont font(familyOf(spec.face));
  font.setPixelSize(scale.fontPixels(spec.points));
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  font.setStyleHint(spec.face == Face::gothic ? QFont::SansSerif : QFont::Serif);
  return font;
}

}  // namespace pamuroko::ui
