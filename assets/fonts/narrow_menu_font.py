#!/usr/bin/python3
"""Makes the menu font: Quicksand Medium narrowed to 94 %, so the lock notice "Du hast
dich fuer diese Strecke" at 20 pixels from x 100 ends before the menu's right arrow.
R, n and the space keep their advances: "Rennen " stays 78 pixels wide at 20 pixels, so
the golden S the menu draws at x 938 stays exactly over the S of "Rennen Starten".

Run once; its output is committed:
  /usr/bin/python3 narrow_menu_font.py Quicksand-Medium.ttf KurvenjagdRund-Medium.ttf
Needs Debian's python3-fonttools. Under the SIL OFL a modified font may not keep the
reserved name "Quicksand", so the result is named "Kurvenjagd Rund".
"""
import sys

from fontTools.ttLib import TTFont

WIDTH = 0.94
KEEP_ADVANCE = "Rn "


def narrow(source, target):
    font = TTFont(source)
    glyf = font["glyf"]
    hmtx = font["hmtx"]
    kept = {font.getBestCmap()[ord(c)] for c in KEEP_ADVANCE}
    for name in font.getGlyphOrder():
        glyph = glyf[name]
        if glyph.isComposite():
            for component in glyph.components:
                component.x = round(component.x * WIDTH)
        elif glyph.numberOfContours > 0:
            glyph.coordinates.scale((WIDTH, 1))
            glyph.coordinates.toInt()
        glyph.recalcBounds(glyf)
        advance, _ = hmtx.metrics[name]
        if name in kept:
            # The narrowed outline sits in the middle of the old advance.
            if glyph.numberOfContours > 0:
                ink = glyph.xMax - glyph.xMin
                glyph.coordinates.translate(((advance - ink) // 2 - glyph.xMin, 0))
                glyph.recalcBounds(glyf)
        else:
            advance = round(advance * WIDTH)
        hmtx.metrics[name] = (advance, glyph.xMin if glyph.numberOfContours != 0 else 0)
    font["hhea"].advanceWidthMax = max(a for a, _ in hmtx.metrics.values())
    for record in font["name"].names:
        if record.nameID in (1, 3, 4, 6, 16, 17):
            text = record.toUnicode().replace("Quicksand", "Kurvenjagd Rund")
            if record.nameID in (3, 6):
                text = text.replace("Kurvenjagd Rund", "KurvenjagdRund")
            record.string = text
    font.save(target)


if __name__ == "__main__":
    narrow(sys.argv[1], sys.argv[2])
