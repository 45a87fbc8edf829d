#!/usr/bin/env python3
"""Writes a subset of a font that holds only the given characters (and the
few the auto-hinter measures the face by), under a new family name, as
TrueType or WOFF2; with --bold, its outlines emboldened as FreeType's
synthetic bold draws them.

The IPA Font License lets a derived font be shipped only under a name that
is not the original's, so every name record that names the family is
rewritten; the copyright, version and licence records stay as they are.
"""
import argparse
import math
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Name records that carry the family: family, unique id, full name,
# PostScript name, typographic family and subfamily, and the Mac and WWS
# variants of them.
FAMILY_NAME_IDS = {1, 3, 4, 6, 16, 17, 18, 21, 22}


AUTOHINTER_REFERENCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "autohinter_references.txt")


def characters_in(path, comments=False):
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    if comments:
        lines = [line for line in lines if not line.startswith("#")]
    # Line breaks only separate the texts in the list; every other character,
    # spaces included, is drawn.
    return {ord(c) for line in lines for c in line}


def rename(font, family, style):
    name = font["name"]
    version = name.getDebugName(5) or ""
    postscript = "".join(c for c in family if c.isalnum()) + "-" + style
    full = family if style == "Regular" else f"{family} {style}"
    name.names = [record for record in name.names if record.nameID not in FAMILY_NAME_IDS | {2}]
    for platform, encoding, language in {(r.platformID, r.platEncID, r.langID) for r in name.names}:
        for name_id, value in ((1, family), (2, style), (3, f"{full} {version}".strip()), (4, full),
                               (6, postscript)):
            name.setName(value, name_id, platform, encoding, language)


def embolden_contour(points, strength, truetype):
    """Moves the points of one closed contour as FreeType's
    FT_Outline_EmboldenXY does: each along the bisector of its two edges'
    normals by half the strength, limited where edges are short, and the
    whole by half the strength up and to the right, so that the ink grows by
    the strength in width and height while its left and lower edges stay."""
    half = strength / 2
    count = len(points)
    moved = list(points)
    # Unit edge vectors from each point to the next, skipping repeated points.
    corners = [i for i in range(count) if points[i] != points[(i + 1) % count]]
    if len(corners) < 2:
        return moved
    edges = {}
    for n, i in enumerate(corners):
        j = corners[(n + 1) % len(corners)]
        dx, dy = points[j][0] - points[i][0], points[j][1] - points[i][1]
        length = math.hypot(dx, dy)
        edges[i] = (dx / length, dy / length, length)
    for n, i in enumerate(corners):
        # The edge into point i is the one leaving the corner before it.
        in_x, in_y, l_in = edges[corners[n - 1]]
        out_x, out_y, l_out = edges[i]
        d = in_x * out_x + in_y * out_y
        shift_x = shift_y = 0.0
        # No shift where the outline turns back by more than about 160 degrees.
        if d > -0xF000 / 0x10000:
            d += 1
            shift_x, shift_y = in_y + out_y, in_x + out_x
            if truetype:
                shift_x = -shift_x
            else:
                shift_y = -shift_y
            q = out_x * in_y - out_y * in_x
            if truetype:
                q = -q
            shortest = min(l_in, l_out)
            shift_x = shift_x * half / d if half * q <= shortest * d else shift_x * shortest / q
            shift_y = shift_y * half / d if half * q <= shortest * d else shift_y * shortest / q
        x, y = points[i]
        moved[i] = (x + half + shift_x, y + half + shift_y)
        # A run of repeated points moves with the corner it repeats.
        k = (i - 1) % count
        while points[k] == points[i] and k != i:
            moved[k] = moved[i]
            k = (k - 1) % count
    return moved


def embolden(font):
    """Emboldens every outline by a 24th of the em, as FreeType's
    FT_GlyphSlot_Embolden (and with it Qt's synthetic bold) does; the
    advances stay, as Qt keeps them."""
    strength = font["head"].unitsPerEm / 24
    glyf = font["glyf"]
    for name in font.getGlyphOrder():
        glyph = glyf[name]
        if glyph.isComposite() or glyph.numberOfContours <= 0:
            continue
        coordinates = glyph.coordinates
        area = 0.0
        start = 0
        contours = []
        for end in glyph.endPtsOfContours:
            contour = [tuple(coordinates[i]) for i in range(start, end + 1)]
            contours.append((start, contour))
            area += sum(contour[i - 1][0] * contour[i][1] - contour[i][0] * contour[i - 1][1]
                        for i in range(len(contour)))
            start = end + 1
        # TrueType's outer contours run clockwise: a negative area.
        truetype = area <= 0
        for start, contour in contours:
            for offset, (x, y) in enumerate(embolden_contour(contour, strength, truetype)):
                coordinates[start + offset] = (round(x), round(y))
        glyph.recalcBounds(glyf)
        advance, _ = font["hmtx"][name]
        font["hmtx"][name] = (advance, glyph.xMin)
    drawn = [glyf[name] for name in font.getGlyphOrder() if glyf[name].numberOfContours > 0]
    head = font["head"]
    head.xMin, head.yMin = min(g.xMin for g in drawn), min(g.yMin for g in drawn)
    head.xMax, head.yMax = max(g.xMax for g in drawn), max(g.yMax for g in drawn)
    font["OS/2"].usWeightClass = 700
    # Bold, not regular, in the style bits of OS/2 and of the head.
    font["OS/2"].fsSelection = (font["OS/2"].fsSelection & ~0x40) | 0x20
    font["head"].macStyle |= 0x01


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", required=True, help="the font to take the glyphs from")
    parser.add_argument("--family", required=True, help="the family name of the subset")
    parser.add_argument("--flavor", choices=["ttf", "woff2"], default="ttf")
    parser.add_argument("--characters", required=True, help="UTF-8 text file of the characters to keep")
    parser.add_argument("--output", required=True)
    parser.add_argument("--bold", action="store_true", help="embolden the outlines as FreeType's synthetic bold")
    parser.add_argument("--plain", action="store_true",
                        help="no hinting and no reference characters: for a short text, where the size counts most")
    args = parser.parse_args()

    unicodes = characters_in(args.characters)
    if not unicodes:
        sys.exit(f"{args.characters}: no characters")
    # Bounds as they are: a recomputed bounding box moves the hinting of some glyphs.
    font = TTFont(args.source, recalcBBoxes=False, recalcTimestamp=False)
    cmap = font.getBestCmap()
    missing = sorted(u for u in unicodes if u not in cmap)
    if missing:
        sys.exit(f"{args.source} has no glyph for " + " ".join(f"U+{u:04X}" for u in missing))
    # The auto-hinter then measures the cut as it measures the whole face.
    if not args.plain:
        unicodes |= {u for u in characters_in(AUTOHINTER_REFERENCES, comments=True) if u in cmap}

    options = subset.Options()
    # Same glyphs, hinting and metrics as the source: text laid out in the
    # subset takes exactly the room it takes in the original.
    # An emboldened outline would be moved back by the regular's hinting.
    options.hinting = not args.bold and not args.plain
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.prune_unicode_ranges = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(unicodes))
    subsetter.subset(font)
    if args.bold:
        embolden(font)
    rename(font, args.family, "Bold" if args.bold else "Regular")
    font.flavor = None if args.flavor == "ttf" else args.flavor
    font.save(args.output)


if __name__ == "__main__":
    main()
