// Where neither the two faces nor the IPA faces are installed, the windows
// still write Japanese, in any face that has it. Run with a font
// configuration that hides the IPA faces.
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

#include "fonts.h"
#include "instructions.h"

namespace pamuroko::ui {

class FontFallbackTest : public QObject {
  Q_OBJECT

 private slots:
  void anyJapaneseFaceStandsIn_data() {
    QTest::addColumn<int>("face");
    QTest::newRow("Gothic") << static_cast<int>(Face::gothic);
    QTest::newRow("Mincho") << static_cast<int>(Face::mincho);
  }
  void anyJapaneseFaceStandsIn() {
    QFETCH(int, face);
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
    for (const QString& family : japanese) QVERIFY2(!family.startsWith(QStringLiteral("IPA")), qPrintable(family));
    if (japanese.isEmpty()) QSKIP("no Japanese face but the IPA faces is installed (fonts-droid-fallback has one)");
    installFontSubstitutions();

    const QFont font = fontFor({static_cast<Face>(face), 14.25}, TwipScale{});
    QVERIFY2(japanese.contains(QFontInfo(font).family()), qPrintable(QFontInfo(font).family()));
    QString text = QStringLiteral("０１２３４５６７８９÷とりけしもとにもどすそのカードはえらべません");
    for (std::u16string_view line : instructionLines()) text += QString::fromStdU16String(std::u16string(line));
    const QFontMetrics metrics(font);
    for (QChar c : text) QVERIFY2(metrics.inFont(c), qPrintable(QString(c)));
  }
};

}  // namespace pamuroko::ui

QTEST_MAIN(pamuroko::ui::FontFallbackTest)
#include "font_fallback_test.moc"
