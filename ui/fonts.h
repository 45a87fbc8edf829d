#pragma once

#include <QFont>

#include "twip_scale.h"

namespace pamuroko::ui {

// The two Japanese faces the windows ask for by name.
enum class Face { gothic, mincho };

struct FontSpec {
  Face face;
  double points;
  bool italic = false;
  bool bold = true;
};

// Registers the stand-ins for the two faces: Debian's IPA faces first, then
// other Japanese faces, so that kana never show as boxes. Bold stays bold at
// every size.
void installFontSubstitutions();

QFont fontFor(const FontSpec& wanted, const TwipScale& scale);
// The font's line height at the layout's own scale, scaled: a face's height
// does not grow in step with its rounded pixel size, and text laid out to fit
// a label at the layout's size must fit it at every size.
double linePitch(const FontSpec& wanted, const TwipScale& scale);

}  // namespace pamuroko::ui
