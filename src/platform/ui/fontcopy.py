#!/usr/bin/python3
"""Copies one face of an installed CJK font with every glyph reached from one character only.

The CJK fonts map radicals (U+2E80-U+2FDF), compatibility ideographs and a few symbols onto
the glyph of another character. A PDF writer that builds its text map by looking glyphs up
backwards then names the wrong character: 一 is found again as the radical ⼀, and a search
for it fails. The copy keeps, for each glyph, the character that text uses; the others are
left to the fallback fonts. Only the character map changes: every other table is copied as
it stands.

    fontcopy.py SOURCE FAMILY OUTPUT
"""
import collections
import sys

from fontTools.ttLib import TTCollection, TTFont
from fontTools.ttLib.tables.DefaultTable import DefaultTable


def is_ideograph(cp):
    return (0x3400 <= cp <= 0x4DBF or 0x4E00 <= cp <= 0x9FFF
            or 0x20000 <= cp <= 0x2A6DF or 0x2A700 <= cp <= 0x2EBEF or 0x30000 <= cp <= 0x3134F)


def rank(cp):
    """Lower ranks are kept: ideographs, then the full-width forms and CJK punctuation that
    Chinese text is typed in, then whatever else comes first."""
    if is_ideograph(cp):
        return (0, cp)
    if 0xFF01 <= cp <= 0xFF5E:
        return (1, cp)
    if 0x3000 <= cp <= 0x303F:
        return (2, cp)
    if cp == 0x2013:  # the en dash over the figure dash
        return (3, cp)
    return (4, cp)


def face(source, family):
    if source.lower().endswith(('.ttc', '.otc')):
        faces = TTCollection(source, lazy=True, recalcBBoxes=False, recalcTimestamp=False).fonts
    else:
        faces = [TTFont(source, lazy=True, recalcBBoxes=False, recalcTimestamp=False)]
    for f in faces:
        if f['name'].getDebugName(1) == family:
            return f
    sys.exit('%s: no face of the family %s' % (source, family))


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    source, family, output = sys.argv[1:]
    font = face(source, family)
    cmap = font['cmap']
    users = collections.defaultdict(list)
    for cp, glyph in font.getBestCmap().items():
        users[glyph].append(cp)
    dropped = set()
    for cps in users.values():
        if len(cps) > 1:
            kept = min(cps, key=rank)
            dropped.update(cp for cp in cps if cp != kept)
    for table in cmap.tables:
        if hasattr(table, 'cmap'):
            for cp in dropped.intersection(table.cmap):
                del table.cmap[cp]
    # Reading the map loaded the outlines for the glyph names; write them back untouched
    # rather than compiled again.
    for tag in list(font.tables):
        if tag != 'cmap':
            raw = DefaultTable(tag)
            raw.data = font.reader[tag]
            font.tables[tag] = raw
    font.save(output)


if __name__ == '__main__':
    main()
