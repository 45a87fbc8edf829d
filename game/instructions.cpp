#include "instructions.h"

namespace pamuroko {

// Typed as the child has always read them: the ASCII "2" of point two, the
// half-width punctuation of lines 4 and 5, the hand-made line breaks.
const std::array<std::u16string_view, 20>& instructionLines() {
  static constexpr std::array<std::u16string_view, 20> lines{
      u"（１）メニューの「ゲーム」をクリックします。",
      u"",
      u"（2）おなじこたえになるカードをさがして、クリックします。ただし、り",
      u"     ょうがわにカードがあると､そのカード(はいいろのもじ）はえらべ",
      u"     ません｡それぞれのれつの､はしのカードからさがしましょう｡ ",
      u"",
      u"（３）うまくえらぶと、カードは「くろいろ」にかわって、うえにあがり、",
      u"      きえてしまいます。きえるまでつぎのクリックをしてはいけませ",
      u"      ん。",
      u"",
      u"（４）１まいめを「くろいろ」にかえたのに、２まいめがみつからないと",
      u"      きは、「とりけし」をクリックすると、もとにもどります。",
      u"      そのカードをみぎクリックしても、もとにもどります。",
      u"",
      u"（５）ぜんぶのカードをけしてしまったら、せいこうです。",
      u"",
      u"（６）カードは４だんにつんでありますから、なるべく、うえのカードか",
      u"    　ら、けすようにしましょう。",
      u"",
      u"（７）ストップウオッチで、じかんをはかって、きろくしましょう。",
  };
  return lines;
}

}  // namespace pamuroko
