#!/usr/bin/env python3
"""Writes a subset of a font that holds only the given characters (and the
few the auto-hinter measures the face by), under a new family name, as
TrueType or WOFF2.

The IPA Font License lets a derived font be shipped only under a name that
is not the original's, so every name record that names the family is
rewritten; the copyright, version and licence records stay as they are.
"""
import argparse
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


def rename(font, family):
    name = font["name"]
    version = name.getDebugName(5) or ""
    postscript = "".join(c for c in family if c.isalnum()) + "-Regular"
    name.names = [record for record in name.names if record.nameID not in FAMILY_NAME_IDS | {2}]
    for platform, encoding, language in {(r.platformID, r.platEncID, r.langID) for r in name.names}:
        for name_id, value in ((1, family), (2, "Regular"), (3, f"{family} {version}".strip()), (4, family),
                               (6, postscript)):
            name.setName(value, name_id, platform, encoding, language)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", required=True, help="the font to take the glyphs from")
    parser.add_argument("--family", required=True, help="the family name of the subset")
    parser.add_argument("--flavor", choices=["ttf", "woff2"], default="ttf")
    parser.add_argument("--characters", required=True, help="UTF-8 text file of the characters to keep")
    parser.add_argument("--output", required=True)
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
    unicodes |= {u for u in characters_in(AUTOHINTER_REFERENCES, comments=True) if u in cmap}

    options = subset.Options()
    # Same glyphs, hinting and metrics as the source: text laid out in the
    # subset takes exactly the room it takes in the original.
    options.hinting = True
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.prune_unicode_ranges = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(unicodes))
    subsetter.subset(font)
    rename(font, args.family)
    font.flavor = None if args.flavor == "ttf" else args.flavor
    font.save(args.output)


if __name__ == "__main__":
    main()
