#!/usr/bin/python3
"""Bakes the game's bitmap fonts (text .fnt + one PNG page each) into Resources/fonts/.

Each font is printable ASCII drawn from a TrueType face with a fill colour, an
optional vertical gradient and an outline, packed row by row into one page.
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(__file__))

import output  # noqa: E402

FACE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"  # fonts-dejavu-core
OUT_DIR = os.path.join(output.resources_root(), "fonts")
CHARS = [chr(c) for c in range(32, 127)]
PAGE_WIDTH = 512
PAD = 2

# name: (pixel size, top colour, bottom colour, outline colour, outline width)
FONTS = {
    "number6_0": (30, (255, 255, 255), (255, 236, 150), (120, 60, 20), 3),   # HUD distance and score
    "number7": (26, (255, 255, 255), (255, 255, 255), (90, 50, 30), 3),      # counts and prices
    "number8": (24, (140, 255, 120), (60, 200, 60), (20, 80, 20), 3),        # increments, team bonus
    "number9": (54, (255, 240, 90), (255, 150, 20), (120, 40, 0), 4),        # final score
    "number10": (28, (255, 250, 160), (255, 190, 40), (110, 50, 0), 3),      # bonus toast
    "num03": (26, (255, 255, 255), (220, 220, 220), (70, 70, 90), 3),        # ranks 4 and up
    "num04": (28, (255, 245, 170), (255, 200, 60), (120, 70, 0), 3),         # top three ranks
    "num11": (26, (255, 255, 120), (255, 200, 0), (120, 60, 0), 3),          # floating score
    "num12": (24, (180, 240, 255), (90, 190, 255), (20, 60, 120), 3),        # pet's floating score
    "num13": (26, (200, 200, 200), (160, 160, 160), (80, 80, 80), 3),        # claimed login day
}


def gradient_glyph(font, ch, top, bottom, outline, width):
    left, upper, right, lower = font.getbbox(ch, stroke_width=width)
    w = max(1, right - left)
    h = max(1, lower - upper)
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).text((-left, -upper), ch, font=font, fill=255)
    stroke = Image.new("L", (w, h), 0)
    ImageDraw.Draw(stroke).text((-left, -upper), ch, font=font, fill=255, stroke_width=width, stroke_fill=255)
    fill = Image.new("RGBA", (w, h))
    for y in range(h):
        t = y / max(1, h - 1)
        colour = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (255,)
        ImageDraw.Draw(fill).line([(0, y), (w, y)], fill=colour)
    glyph = Image.new("RGBA", (w, h), outline + (0,))
    glyph.putalpha(stroke)
    glyph = Image.composite(fill, glyph, mask)
    return glyph, left, upper


def bake(name, size, top, bottom, outline, width):
    font = ImageFont.truetype(FACE, size)
    ascent, descent = font.getmetrics()
    glyphs = []
    for ch in CHARS:
        image, left, upper = gradient_glyph(font, ch, top, bottom, outline, width)
        advance = int(round(font.getlength(ch))) + width
        glyphs.append((ch, image, left, upper, advance))
    x = y = PAD
    row_height = 0
    places = []
    for ch, image, left, upper, advance in glyphs:
        if x + image.width + PAD > PAGE_WIDTH:
            x = PAD
            y += row_height + PAD
            row_height = 0
        places.append((x, y))
        x += image.width + PAD
        row_height = max(row_height, image.height)
    page_height = 1
    while page_height < y + row_height + PAD:
        page_height *= 2
    page = Image.new("RGBA", (PAGE_WIDTH, page_height), (0, 0, 0, 0))
    line_height = ascent + descent + 2 * width
    lines = [
        'info face="%s" size=%d bold=1 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 '
        'padding=0,0,0,0 spacing=%d,%d' % (name, size, PAD, PAD),
        "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0" % (
            line_height, ascent + width, PAGE_WIDTH, page_height),
        'page id=0 file="%s.png"' % name,
        "chars count=%d" % len(glyphs),
    ]
    for (ch, image, left, upper, advance), (px, py) in zip(glyphs, places):
        page.paste(image, (px, py))
        lines.append("char id=%d x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d page=0 chnl=15" % (
            ord(ch), px, py, image.width, image.height, left, upper + width, advance))
    lines.append("kernings count=0")
    page.save(os.path.join(OUT_DIR, name + ".png"), optimize=False)
    with open(os.path.join(OUT_DIR, name + ".fnt"), "w", encoding="ascii") as f:
        f.write("\n".join(lines) + "\n")


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    for name, spec in FONTS.items():
        bake(name, *spec)
    print("wrote %d bitmap fonts to %s" % (len(FONTS), os.path.normpath(OUT_DIR)), file=sys.stderr)


if __name__ == "__main__":
    main()
