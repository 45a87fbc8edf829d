#pragma once

#include <QFont>

#include "layout.h"
#include "twip_scale.h"

namespace pamuroko::ui {

// Registers the stand-ins for the two faces in the order of game/faces.h:
// the program's embedded cuts of the IPA P faces, their bold made at build
// time, so that the text takes the same room and weight on every system and
// at every size, then the IPA P faces. Call again after fonts were added.
void installFontSubstitutions();

QFont fontFor(const FontSpec& wanted, const TwipScale& scale);

}  // namespace pamuroko::ui
