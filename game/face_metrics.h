#pragma once

#include "layout.h"

namespace pamuroko {

// The two faces' measures as the IPA P faces give them, in units of their
// em of 2048: what a caption's lines are worked out from, at the layout's
// size, the same for every front end.
namespace face_metrics {
inline constexpr int unitsPerEm = 2048;
inline constexpr int ascent = 1802;
int descent(Face face);
// The advance of a character; one the table does not hold is taken as
// wide as the widest of its kind, a full em or half of one.
int advance(Face face, char16_t character);
}  // namespace face_metrics

// A font's size in twips, and a length in its units as twips.
double emTwips(const FontSpec& font);
double unitsToTwips(const FontSpec& font, int units);

// The font's own line at the layout's size, in twips: its ascent and its
// descent each rounded to a whole design pixel.
int lineHeight(const FontSpec& font);

}  // namespace pamuroko
