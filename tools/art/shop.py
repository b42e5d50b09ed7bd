"""Pictures of the shop's cards: the card plate, the name strip, the buy button, and the sweets
and coins of the rows, heaped higher row by row (1 a handful ... 6 a treasure chest)."""
import random

from layouts.shop import PICTURE_Y, PLATE

from .canvas import Canvas, darker, lighter, rgba
from .items import SWEET_COLOURS, coin, sweet
from .ui import CREAM, GREEN, INK, RED, WHITE, button

GOODS = 130  # points: the row pictures
GOLD = rgba("#ffcc33")
WOOD = rgba("#b9773d")


def card_plate(w=PLATE[0], h=PLATE[1]):
    """A cream card with a warm border and a soft glow where the goods stand."""
    c = Canvas(w, h)
    c.rect(1, 4, w - 1, h - 1, darker(rgba("#e0a040"), 0.6), radius=20)
    c.rect(1, 1, w - 1, h - 4, CREAM, rgba("#e0a040"), 3, radius=20)
    cy = h - PICTURE_Y
    for k, alpha in enumerate((60, 90, 130)):
        glow = Canvas(w, h)  # see-through shapes go on a layer of their own: drawn here they would cut holes
        glow.circle(w / 2, cy, 78 - k * 16, rgba("#ffe6a8", alpha))
        c.paste(glow, 0, 0)
    tray = Canvas(w, h)
    tray.rect(10, h - 90, w - 10, h - 10, None, rgba("#ffffff", 150), 2, radius=14)
    c.paste(tray, 0, 0)
    return c.result()


def name_strip(w=196, h=46, colour=RED):
    c = Canvas(w, h)
    for side in (1, -1):
        x0 = 0 if side == 1 else w
        c.polygon([(x0, 10), (x0 + side * 30, 10), (x0 + side * 30, h - 2), (x0, h - 2), (x0 + side * 10, (h + 8) / 2)],
                  darker(colour, 0.75), INK, 2)
    c.rect(14, 2, w - 14, h - 8, colour, INK, 2.5, radius=10)
    c.rect(20, 5, w - 20, h * 0.38, lighter(colour, 0.3), radius=6)
    return c.result()


def _paste(image, piece, x, y):
    image.alpha_composite(piece, (int(x - piece.width / 2), int(y - piece.height / 2)))


def _heap(image, pieces, centre_x, base_y, first_row, rng, narrowing=True):
    """Lays the pieces in rows from base_y upwards, `first_row` wide, one fewer each row
    when narrowing (a heap), else the same width (a filled jar)."""
    step_x, step_y = pieces[0].width * 0.72, pieces[0].height * 0.55
    k, row = 0, 0
    while k < len(pieces):
        n = first_row - row if narrowing else first_row
        if n <= 0:
            return
        for i in range(min(n, len(pieces) - k)):
            x = centre_x + (i - (n - 1) / 2) * step_x + rng.uniform(-2, 2)
            _paste(image, pieces[k], x, base_y - row * step_y + rng.uniform(-2, 2))
            k += 1
        row += 1


def _jar(size, inset):
    c = Canvas(size, size)
    s = size
    c.rect(inset, s * 0.22, s - inset, s * 0.96, rgba("#d9f3ff", 110), rgba("#ffffff", 235), 3, radius=18)
    c.rect(inset + 8, s * 0.1, s - inset - 8, s * 0.26, rgba("#ff6f91"), INK, 2, radius=6)
    return c.result()


def _jar_gloss(size, inset):
    c = Canvas(size, size)
    c.rect(inset + 8, size * 0.36, inset + 15, size * 0.84, rgba("#ffffff", 160), radius=4)
    return c.result()


def _basket_front(size):
    c = Canvas(size, size)
    s = size
    straw = rgba("#d9a25f")
    c.polygon([(s * 0.08, s * 0.58), (s * 0.92, s * 0.58), (s * 0.8, s * 0.96), (s * 0.2, s * 0.96)], straw, INK, 2.5)
    for k in range(1, 4):
        y = s * (0.58 + 0.095 * k)
        c.line([(s * (0.08 + 0.03 * k), y), (s * (0.92 - 0.03 * k), y)], darker(straw, 0.7), 2)
    return c.result()


def _chest(size):
    c = Canvas(size, size)
    _chest_front(c, size)
    return c.result()


def sweets(level, size=GOODS):
    """More candies for a larger row: a handful, a heap, a jar, a basket, a big jar, a chest."""
    rng = random.Random(level)
    s = size
    count, scale, first_row = {1: (3, 0.42, 2), 2: (6, 0.36, 3), 3: (9, 0.27, 3), 4: (10, 0.3, 4),
                               5: (16, 0.25, 4), 6: (15, 0.28, 5)}[level]
    pieces = [sweet(1 + (k * 3 + level) % len(SWEET_COLOURS), int(s * scale)) for k in range(count)]
    image = Canvas(size, size).result()
    if level in (3, 5):
        inset = s * (0.18 if level == 3 else 0.08)
        image.alpha_composite(_jar(size, inset))
        _heap(image, pieces, s / 2, s * 0.82, first_row, rng, narrowing=False)
        image.alpha_composite(_jar_gloss(size, inset))
    elif level in (4, 6):
        _heap(image, pieces, s / 2, s * 0.56, first_row, rng)
        image.alpha_composite(_basket_front(size) if level == 4 else _chest(size))
    else:
        _heap(image, pieces, s / 2, s * 0.7, first_row, rng)
    return image


def _chest_front(c, s):
    c.rect(s * 0.06, s * 0.55, s * 0.94, s * 0.95, WOOD, INK, 2.5, radius=8)
    c.rect(s * 0.06, s * 0.55, s * 0.94, s * 0.63, darker(WOOD, 0.75), INK, 2, radius=4)
    for x in (0.2, 0.8):
        c.rect(s * (x - 0.04), s * 0.55, s * (x + 0.04), s * 0.95, GOLD, INK, 1.5)
    c.rect(s * 0.43, s * 0.64, s * 0.57, s * 0.8, GOLD, INK, 2, radius=3)


def _stack(image, x, base_y, height, size):
    piece = Canvas(size, int(size * 0.45))
    piece.ellipse(1, 1, size - 1, size * 0.45 - 1, GOLD, darker(GOLD, 0.55), 2)
    piece.ellipse(size * 0.2, size * 0.1, size * 0.8, size * 0.3, lighter(GOLD, 0.35))
    disc = piece.result()
    for k in range(height):
        _paste(image, disc, x, base_y - k * size * 0.16)


def coins(level, size=GOODS):
    """More gold for a larger row: a stack, stacks, a heap, a sack among stacks, a sack on a heap, a chest."""
    rng = random.Random(10 + level)
    s = size
    image = Canvas(size, size).result()
    if level in (4, 5):
        c = Canvas(size, size)
        sack = rgba("#c9955b")
        c.ellipse(s * 0.22, s * 0.3, s * 0.78, s * 0.95, sack, INK, 2.5)
        c.polygon([(s * 0.4, s * 0.33), (s * 0.32, s * 0.12), (s * 0.68, s * 0.12), (s * 0.6, s * 0.33)], sack, INK, 2)
        c.rect(s * 0.36, s * 0.28, s * 0.64, s * 0.36, RED, INK, 1.5, radius=3)
        image.alpha_composite(c.result())
        _paste(image, coin(True, int(s * 0.3)), s / 2, s * 0.64)
    elif level == 6:
        _heap(image, [coin(True, int(s * 0.24)) for _ in range(14)], s / 2, s * 0.56, 5, rng)
        image.alpha_composite(_chest(size))
    stacks = {1: [(0.5, 6)], 2: [(0.35, 5), (0.65, 8)], 3: [(0.25, 5), (0.5, 8), (0.75, 6)],
              4: [(0.17, 5), (0.83, 7)], 5: [(0.15, 7), (0.85, 8)]}.get(level, [])
    for x, height in stacks:
        _stack(image, s * x, s * 0.88, height, int(s * (0.4 if level <= 2 else 0.32)))
    if level in (3, 5):
        for x in (0.36, 0.64):
            _paste(image, coin(True, int(s * 0.24)), s * x, s * 0.9)
    return image


PICTURES = {
    "shop_kapian.png": card_plate,
    "shop_tiao.png": name_strip,
    "shop_anniu.png": lambda: button(156, 62, GREEN),
    "shop_anniu2.png": lambda: button(156, 62, GREEN, pressed=True),
}
for _k in range(1, 7):
    PICTURES["shop_tl%d.png" % _k] = (lambda k=_k: sweets(k))
    PICTURES["shop_jinbi%d.png" % _k] = (lambda k=_k: coins(k))
