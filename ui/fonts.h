#pragma once

#include <QFont>

#include "layout.h"
#include "twip_scale.h"

namespace pamuroko::ui {

// Registers the stand-ins for the two faces: Debian's IPA P faces where they
// are installed, else the program's embedded cuts of them, so that the text
// takes the same room on every system. Bold stays bold at every size. Call
// again after fonts were added.
void installFontSubstitutions();

QFont fontFor(const FontSpec& wanted, const TwipScale& scale);

}  // namespace pamuroko::ui
