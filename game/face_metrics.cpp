/*
 * Measures text for the layout from two fixed advance tables, one per face, without loading a
 * font. advance looks a character up and falls back on wide when the table lacks it, while
 * unitsToTwips turns em units into twips through emTwips. lineHeight builds on that conversion,
 * taking the ascent both faces share and the descent of the font's own face.
 */
#include "face_metrics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace pamuroko {

namespace {

using Advances = std::array<std::pair<char16_t, int>, 88>;

// The characters of the cards, the warning and the instructions, in code
// order, each with its advance in the face.
constexpr Advances gothicAdvances{{
    {u' ', 553},   {u'(', 682},   {u'2', 1290},  {u'÷', 1679},  {u'　', 2048}, {u'、', 1024}, {u'。', 1024},
    {u'「', 1167}, {u'」', 1167}, {u'あ', 1884}, {u'い', 1905}, {u'う', 1556}, {u'え', 1802}, {u'お', 1864},
    {u'か', 2007}, {u'が', 2007}, {u'き', 1679}, {u'ぎ', 1843}, {u'く', 1372}, {u'け', 1843}, {u'こ', 1618},
    {u'さ', 1679}, {u'し', 1618}, {u'じ', 1638}, {u'す', 1843}, {u'せ', 1946}, {u'ぜ', 1987}, {u'そ', 1782},
    {u'ぞ', 1884}, {u'た', 1925}, {u'だ', 1946}, {u'っ', 1638}, {u'つ', 1925}, {u'て', 1782}, {u'で', 1864},
    {u'と', 1638}, {u'ど', 1741}, {u'な', 1946}, {u'に', 1864}, {u'の', 1987}, {u'は', 1946}, {u'ぶ', 2007},
    {u'べ', 2007}, {u'ま', 1720}, {u'み', 1925}, {u'め', 1987}, {u'も', 1679}, {u'ょ', 1413}, {u'よ', 1700},
    {u'ら', 1659}, {u'り', 1597}, {u'る', 1700}, {u'れ', 2007}, {u'ろ', 1700}, {u'わ', 1987}, {u'を', 1761},
    {u'ん', 1864}, {u'ウ', 1679}, {u'オ', 1802}, {u'カ', 1802}, {u'ク', 1638}, {u'ゲ', 1864}, {u'ス', 1843},
    {u'チ', 1884}, {u'ッ', 1454}, {u'ト', 1454}, {u'ド', 1536}, {u'ニ', 1884}, {u'プ', 1864}, {u'ム', 1843},
    {u'メ', 1577}, {u'ュ', 1597}, {u'リ', 1536}, {u'ー', 1925}, {u'（', 1126}, {u'）', 1126}, {u'０', 1393},
    {u'１', 1004}, {u'２', 1352}, {u'３', 1311}, {u'４', 1393}, {u'５', 1352}, {u'６', 1352}, {u'７', 1249},
    {u'８', 1393}, {u'９', 1352}, {u'｡', 1024},  {u'､', 1024},
}};
// advance runs a binary search on this table and on gothicAdvances, so a new character must go in
// at its place in code order. The size in Advances has to grow with it: a size larger than the
// list would leave zeroed pairs at the end and break the order.
constexpr Advances minchoAdvances{{
    {u' ', 594},   {u'(', 748},   {u'2', 1266},  {u'÷', 1597},  {u'　', 2048}, {u'、', 1024}, {u'。', 1024},
    {u'「', 1085}, {u'」', 1085}, {u'あ', 1843}, {u'い', 1966}, {u'う', 1516}, {u'え', 1782}, {u'お', 1864},
    {u'か', 1946}, {u'が', 1966}, {u'き', 1720}, {u'ぎ', 1843}, {u'く', 1434}, {u'け', 1802}, {u'こ', 1679},
    {u'さ', 1659}, {u'し', 1618}, {u'じ', 1618}, {u'す', 1946}, {u'せ', 2028}, {u'ぜ', 2048}, {u'そ', 1823},
    {u'ぞ', 1946}, {u'た', 1843}, {u'だ', 1864}, {u'っ', 1659}, {u'つ', 1884}, {u'て', 1782}, {u'で', 1905},
    {u'と', 1618}, {u'ど', 1782}, {u'な', 1802}, {u'に', 1823}, {u'の', 1966}, {u'は', 1987}, {u'ぶ', 1966},
    {u'べ', 1905}, {u'ま', 1659}, {u'み', 1946}, {u'め', 1905}, {u'も', 1659}, {u'ょ', 1495}, {u'よ', 1659},
    {u'ら', 1597}, {u'り', 1475}, {u'る', 1700}, {u'れ', 2007}, {u'ろ', 1720}, {u'わ', 1946}, {u'を', 1638},
    {u'ん', 1864}, {u'ウ', 1638}, {u'オ', 1925}, {u'カ', 1802}, {u'ク', 1659}, {u'ゲ', 1946}, {u'ス', 1823},
    {u'チ', 1864}, {u'ッ', 1556}, {u'ト', 1372}, {u'ド', 1434}, {u'ニ', 1946}, {u'プ', 1884}, {u'ム', 1802},
    {u'メ', 1556}, {u'ュ', 1720}, {u'リ', 1434}, {u'ー', 1905}, {u'（', 1044}, {u'）', 1044}, {u'０', 1229},
    {u'１', 1085}, {u'２', 1106}, {u'３', 1331}, {u'４', 1352}, {u'５', 1208}, {u'６', 1167}, {u'７', 1044},
    {u'８', 1208}, {u'９', 1167}, {u'｡', 1024},  {u'､', 1024},
}};

// The gap from U+FF61 to U+FFDF holds halfwidth forms: an unlisted U+FF71 gets 1024 units, an
// unlisted kanji 2048.
bool wide(char16_t c) { return (c >= 0x1100 && c < 0xFF61) || (c >= 0xFFE0 && c <= 0xFFEE); }

}  // namespace

namespace face_metrics {

int descent(Face face) { return face == Face::gothic ? 401 : 455; }

int advance(Face face, char16_t character) {
  const Advances& table = face == Face::gothic ? gothicAdvances : minchoAdvances;
  const auto* found =
      std::lower_bound(table.begin(), table.end(), character,
                       [](const std::pair<char16_t, int>& entry, char16_t c) { return entry.first < c; });
  // The search stops at the first entry not below the character, which may be another character,
  // or the end for a code past U+FF64, so both are checked.
  if (found != table.end() && found->first == character) return found->second;
  return wide(character) ? unitsPerEm : unitsPerEm / 2;
}

}  // namespace face_metrics

double emTwips(const FontSpec& font) { return font.points * layout::twipsPerPoint; }

// Multiplying first keeps this in floating point; units / unitsPerEm alone would be an integer
// division, giving 0 for 1802 units.
double unitsToTwips(const FontSpec& font, int units) { return emTwips(font) * units / face_metrics::unitsPerEm; }

int lineHeight(const FontSpec& font) {
  const auto designPixels = [&](int units) {
    return std::lround(unitsToTwips(font, units) / layout::twipsPerDesignPixel);
  };
  return static_cast<int>(designPixels(face_metrics::ascent) + designPixels(face_metrics::descent(font.face))) *
         layout::twipsPerDesignPixel;
}

}  // namespace pamuroko
