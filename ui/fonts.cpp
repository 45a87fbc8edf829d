#include "fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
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
  // The IPA faces have no bold; Qt draws their bold itself, but only below 64
  // pixels unless told otherwise, and the cards' text passes that on a large
  // window: the board would lose its weight as it grows.
  if (!qEnvironmentVariableIsSet("QT_NO_SYNTHESIZED_BOLD_LIMIT")) qputenv("QT_NO_SYNTHESIZED_BOLD_LIMIT", "1");
  // Any other face that writes Japanese comes last.
  QStringList anyJapanese;
  for (const QString& family : QFontDatabase::families(QFontDatabase::Japanese))
    if (!family.startsWith(u'@')) anyJapanese << family;
  const auto install = [&](Face face, QStringList faces) {
    for (const QString& family : anyJapanese)
      if (!faces.contains(family)) faces << family;
    QFont::insertSubstitutions(familyOf(face), faces);
  };
  install(Face::gothic, QStringList{QStringLiteral("IPAPGothic")} + otherGothicFaces);
  // A Gothic face still beats boxes where no Mincho face is installed.
  install(Face::mincho,
          QStringList{QStringLiteral("IPAPMincho"), QStringLiteral("Noto Serif CJK JP"), QStringLiteral("IPAMincho"),
                      QStringLiteral("TakaoPMincho"), QStringLiteral("TakaoMincho"), QStringLiteral("IPAPGothic")} +
              otherGothicFaces);
}

QFont fontFor(const FontSpec& wanted, const TwipScale& scale) {
  QFont font(familyOf(wanted.face));
  font.setPixelSize(scale.fontPixels(wanted.points));
  font.setBold(wanted.bold);
  font.setItalic(wanted.italic);
  font.setStyleHint(wanted.face == Face::gothic ? QFont::SansSerif : QFont::Serif);
  return font;
}

double linePitch(const FontSpec& wanted, const TwipScale& scale) {
  const int designPitch = QFontMetrics(fontFor(wanted, TwipScale{})).height();
  return designPitch * scale.pixelsPerTwip() * TwipScale::twipsPerDesignPixel;
}

}  // namespace pamuroko::ui
