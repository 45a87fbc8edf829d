#pragma once

#include "colour.h"
#include "topology.h"

namespace pamuroko {

// A rectangle in twips, from the top-left corner of a client area.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
};

// The two Japanese faces the windows ask for by name.
enum class Face { gothic, mincho };

struct FontSpec {
  Face face = Face::gothic;
  double points = 9;
  bool italic = false;
  bool bold = true;
  bool operator==(const FontSpec&) const = default;
};

struct LabelColours {
  Colour background = colours::white;
  Colour text = colours::black;
};

// The three windows as designed. Everything is in twips and 0xBBGGRR colours.
namespace layout {

// A twip is 1/1440 inch: a pixel of the design, at 96 dpi, is 15 of them,
// and a point 20.
inline constexpr int twipsPerDesignPixel = 15;
inline constexpr int twipsPerPoint = 20;
// A single-line border is one design pixel wide.
inline constexpr int borderWidth = twipsPerDesignPixel;

// A window's background where none is set: the toolkit's default.
inline constexpr Colour defaultBackground = 0xEFEFEF;

// A window's title bar, where a front end draws it itself rather than the
// system: its height and the size of its caption.
inline constexpr int titleBarHeight = 375;
inline constexpr double titleFontPoints = 9;

// The menu window.
inline constexpr Rect mainClient{1140, 1800, 6975, 5730};  // screen position, client size
inline constexpr int menuBarHeight = 330;
inline constexpr FontSpec menuFont{.face = Face::gothic, .points = 9, .bold = false};

// The instructions window.
inline constexpr Rect form2Client{2400, 1515, 7425, 5820};  // screen position, client size
inline constexpr Colour form2BackColour = 0x000080;
inline constexpr Rect lbl1{210, 210, 6945, 4845};
inline constexpr LabelColours lbl1Colours{.background = 0xC0E0FF, .text = 0x800000};
inline constexpr FontSpec lbl1Font{.face = Face::mincho, .points = 11.25};
// The instructions' lines lie one line of the Mincho stand-in apart, as it is
// at the layout's size (16 pixels: its ascent and descent each rounded up),
// so that the twenty lines fill the label alike in every front end.
inline constexpr int lbl1LinePitch = 240;
inline constexpr Rect command1{2730, 5250, 1800, 330};
inline constexpr FontSpec command1Font{.face = Face::gothic, .points = 9.75};

// The focus ring: a white band and a black line on its side away from the
// element's box, so that it shows on any colour. On a card it is as thin
// as leaves the widest problem clear of it.
inline constexpr int ringBand = 45;
inline constexpr int ringLine = 15;
inline constexpr Colour ringBandColour = colours::white;
inline constexpr Colour ringLineColour = colours::black;

// The game window.
inline constexpr Rect form1Client{1530, 1995, 8235, 6525};  // screen position, client size
inline constexpr Colour form1ForeColour = colours::grey;

inline constexpr FontSpec form1Font{.face = Face::gothic, .points = 14.25};  // lbltyuui and lblmoto

inline constexpr Rect label1{105, 105, 1800, 330};
inline constexpr LabelColours label1Colours{.background = colours::cyan, .text = colours::red};
inline constexpr FontSpec label1Font{.face = Face::gothic, .points = 12, .italic = true};
inline constexpr Rect lbltyuui{105, 630, 1800, 855};
inline constexpr LabelColours lbltyuuiColours{.background = 0xFF8080, .text = colours::red};
inline constexpr Rect pictokei{105, 1680, 1800, 1800};
inline constexpr Rect lbltime{105, 3570, 1800, 435};
inline constexpr LabelColours lbltimeColours{.background = 0x80FFFF, .text = 0x800080};
inline constexpr FontSpec lbltimeFont{.face = Face::gothic, .points = 15.75};
inline constexpr Rect lblmoto{1995, 105, 1800, 330};
inline constexpr LabelColours lblmotoColours{.background = 0x0080FF, .text = colours::white};

inline constexpr int cardWidth = 1905;
inline constexpr int cardHeight = 750;
inline constexpr Colour cardDesignBackground = colours::white;
inline constexpr Colour cardDesignText = colours::black;  // the system's window text colour
inline constexpr FontSpec cardFont{.face = Face::gothic, .points = 27.75};
inline constexpr Colour shadowColour = 0x400040;
inline constexpr int rightShadowWidth = 120;
inline constexpr int rightShadowHeight = 960;
inline constexpr int bottomShadowHeight = 225;

// Rows of the design layout lie 735 apart, those laid out again 750 apart.
inline constexpr int designRowPitch = 735;
inline constexpr int reLaidRowPitch = 750;

constexpr int cardLeft(int card) { return 210 + 1890 * columnOf(card) - 105 * tierOf(card); }
constexpr int cardTop(int card, int rowPitch) { return 945 + rowPitch * rowOf(card) - 210 * tierOf(card); }
constexpr int designCardTop(int card) { return cardTop(card, designRowPitch); }
constexpr int reLaidCardTop(int card) { return cardTop(card, reLaidRowPitch); }
// Laid out again, the cards' tops run from the top tier's first row down to
// the bottom row of tier 0.
inline constexpr int reLaidTopOfTier3 = 315;
static_assert(reLaidCardTop(57) == reLaidTopOfTier3);
static_assert(reLaidCardTop(21) == 5445);
constexpr int rightShadowLeft(int card) { return cardLeft(card) + 1890; }

}  // namespace layout
}  // namespace pamuroko
