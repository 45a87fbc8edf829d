#pragma once

#include <array>
#include <string_view>

#include "layout.h"

namespace pamuroko {

// The families a face's text is set in, in the order they are tried, one
// order for every front end: the face the windows ask for, under its
// Japanese and its Latin name; the program's own cut of the IPA P face,
// whose bold is made at build time, so that bold text weighs the same at
// every size and in every front end; the IPA P face itself, which has no
// bold, for a character the cut might lack.
struct FaceFamilies {
  std::string_view wanted;
  std::string_view wantedLatin;
  std::string_view carried;
  std::string_view installed;
  std::array<std::string_view, 4> inOrder() const { return {wanted, wantedLatin, carried, installed}; }
};

constexpr FaceFamilies familiesOf(Face face) {
  if (face == Face::gothic) return {"ＭＳ Ｐゴシック", "MS PGothic", "Pamuroko Gothic", "IPAPGothic"};
  return {"ＭＳ Ｐ明朝", "MS PMincho", "Pamuroko Mincho", "IPAPMincho"};
}

}  // namespace pamuroko
