#!/usr/bin/python3
"""Makes the HUD font from DSEG14 Classic: narrowed so the HUD's texts fit the 1024-pixel
screen at their fixed positions ("Beste Zeit: 123.456" from x 750), shortened so the
15-pixel "Letzte Runde" line keeps a gap below the 30-pixel clock line above it, and
with a decimal point of its own width (DSEG's has none and sits on the next digit, so
"30.552" would read as "30552").

Run once; its output is committed:
  /usr/bin/python3 condense_segment_font.py DSEG14Classic-Regular.ttf KurvenjagdSegment-Regular.ttf
Needs Debian's python3-fonttools. Under the SIL OFL a modified font may not keep the
reserved name "DSEG", so the result is named "Kurvenjagd Segment".
"""
import sys

from fontTools.ttLib import TTFont

WIDTH = 0.64   # of DSEG's widths
HEIGHT = 0.86  # of DSEG's heights, and the ascender with them
SPACE_ADVANCE = 0.3  # of the em: spaces stay readable between the words
POINT_ADVANCE = 1 / 3  # of a digit's advance


def scale_glyphs(font):
    glyf = font["glyf"]
    for name in font.getGlyphOrder():
        glyph = glyf[name]
        if glyph.isComposite():
            for component in glyph.components:
                component.x = round(component.x * WIDTH)
                component.y = round(component.y * HEIGHT)
        elif glyph.numberOfContours > 0:
            glyph.coordinates.scale((WIDTH, HEIGHT))
            glyph.coordinates.toInt()
        glyph.recalcBounds(glyf)


def set_advances(font):
    em = font["head"].unitsPerEm
    cmap = font.getBestCmap()
    hmtx = font["hmtx"]
    for name, (advance, lsb) in hmtx.metrics.items():
        hmtx.metrics[name] = (round(advance * WIDTH), round(lsb * WIDTH))
    hmtx.metrics[cmap[ord(" ")]] = (round(em * SPACE_ADVANCE), 0)
    # The point gets a cell of its own with its dot in the middle of it.
    glyf = font["glyf"]
    point = cmap[ord(".")]
    advance = round(hmtx.metrics[cmap[ord("0")]][0] * POINT_ADVANCE)
    glyph = glyf[point]
    shift = (advance - (glyph.xMax - glyph.xMin)) // 2 - glyph.xMin
    glyph.coordinates.translate((shift, 0))
    glyph.recalcBounds(glyf)
    hmtx.metrics[point] = (advance, glyph.xMin)
    font["hhea"].advanceWidthMax = max(a for a, _ in hmtx.metrics.values())


def set_heights(font):
    ascender = round(font["hhea"].ascent * HEIGHT)
    font["hhea"].ascent = ascender
    font["OS/2"].sTypoAscender = ascender
    font["OS/2"].usWinAscent = ascender
    font["head"].yMax = max(font["glyf"][name].yMax for name in font.getGlyphOrder()
                            if font["glyf"][name].numberOfContours != 0)


def rename(font):
    for record in font["name"].names:
        if record.nameID in (1, 3, 4, 6, 16, 17):
            text = record.toUnicode()
            text = text.replace("DSEG14 Classic", "Kurvenjagd Segment").replace("DSEG14-Classic", "KurvenjagdSegment")
            text = text.replace("DSEG14Classic", "KurvenjagdSegment").replace("DSEG", "Kurvenjagd Segment")
            record.string = text


def condense(source, target):
    font = TTFont(source)
    scale_glyphs(font)
    set_advances(font)
    set_heights(font)
    rename(font)
    font.save(target)


if __name__ == "__main__":
    condense(sys.argv[1], sys.argv[2])
