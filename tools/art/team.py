"""The team screen's card furniture and its level-up dialog."""
import math

from .canvas import Canvas, darker, lighter, rgba
from .items import coin, icon
from .text import caption
from .ui import BLUE, CREAM, GREEN, INK, ORANGE, RED, WHITE, button, labelled, panel

GOLD = rgba("#ffe082")


def shade(w, h, radius):
    """The dark veil over a role or pet the player does not own."""
    c = Canvas(w, h)
    c.rect(0, 0, w, h, rgba("#2b1d14", 130), radius=radius)
    return c.result()


def max_level_mark(w=76, h=30):
    return labelled(Canvas(w, h).result(), "MAX", 24, GOLD, INK)


def card_back(w=200, h=350):
    """The reverse of a role card: a patterned frame round a pale page for the texts."""
    c = Canvas(w, h)
    face = rgba("#c9a0dc")
    c.rect(1, 1, w - 1, h - 1, face, darker(face, 0.6), 3, radius=16)
    for k in range(0, w + h, 22):
        c.line([(k, 2), (k - h, h - 2)], lighter(face, 0.25), 6)
    c.rect(1, 1, w - 1, h - 1, None, darker(face, 0.6), 3, radius=16)
    c.rect(12, 12, w - 12, h - 12, CREAM, darker(face, 0.5), 2.5, radius=12)
    c.rect(26, 16, w - 26, 52, face, WHITE, 2, radius=16)
    c.line([(24, h * 0.5 + 6), (w - 24, h * 0.5 + 6)], lighter(face, 0.1), 2)
    return c.result()


def mystery(size, colour, mark="?"):
    """A round badge with a big question mark: a card of something still to come."""
    c = Canvas(size, size)
    c.circle(size / 2, size / 2, size / 2 - 3, lighter(colour, 0.6), colour, 5)
    image = c.result()
    caption(image, mark, int(size * 0.6), WHITE, darker(colour, 0.7), 5)
    return image


def draw_egg(size=150):
    """The pet draw: a speckled egg cracking open with a question mark on it."""
    c = Canvas(size, size)
    s = size
    c.ellipse(s * 0.12, s * 0.84, s * 0.88, s * 0.98, rgba("#000000", 50))
    c.ellipse(s * 0.2, s * 0.1, s * 0.8, s * 0.92, rgba("#fff4d9"), INK, 3)
    for dx, dy, r in ((0.34, 0.32, 0.05), (0.64, 0.26, 0.04), (0.7, 0.6, 0.06), (0.3, 0.7, 0.045)):
        c.circle(s * dx, s * dy, s * r, rgba("#f2b84b"))
    c.line([(s * 0.22, s * 0.5), (s * 0.35, s * 0.44), (s * 0.45, s * 0.53), (s * 0.56, s * 0.43),
            (s * 0.67, s * 0.52), (s * 0.78, s * 0.46)], INK, 2.5)
    for k in range(8):
        a = k * math.pi / 4
        c.line([(s / 2 + s * 0.44 * math.cos(a), s * 0.5 + s * 0.44 * math.sin(a)),
                (s / 2 + s * 0.5 * math.cos(a), s * 0.5 + s * 0.5 * math.sin(a))], GOLD, 4)
    image = c.result()
    caption(image, "?", int(s * 0.34), RED, WHITE, 4)
    return image


def pedestal(w=200, h=56):
    c = Canvas(w, h)
    c.ellipse(2, h * 0.3, w - 2, h - 2, darker(ORANGE, 0.7))
    c.ellipse(2, 2, w - 2, h * 0.8, lighter(ORANGE, 0.3), WHITE, 3)
    return c.result()


def star(size=44):
    c = Canvas(size, size)
    pts = []
    for i in range(10):
        r = size * (0.46 if i % 2 == 0 else 0.21)
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((size / 2 + r * math.cos(a), size / 2 + r * math.sin(a)))
    c.polygon(pts, rgba("#7fd1ff"), INK, 2)
    return c.result()


def close_button(size=60, pressed=False):
    c = Canvas(size, size)
    face = RED if not pressed else darker(RED, 0.8)
    c.circle(size / 2, size / 2 + 2, size / 2 - 3, darker(RED, 0.55))
    c.circle(size / 2, size / 2, size / 2 - 4, face, WHITE, 4)
    for a, b in (((0.34, 0.34), (0.66, 0.66)), ((0.66, 0.34), (0.34, 0.66))):
        c.line([(size * a[0], size * a[1]), (size * b[0], size * b[1])], WHITE, 6)
    return c.result()


def row_band(w=390, h=48):
    c = Canvas(w, h)
    c.rect(1, 1, w - 1, h - 1, rgba("#fff8ea"), rgba("#e8c99a"), 2, radius=h / 2 - 1)
    return c.result()


PICTURES = {
    "roleScene_mask.png": lambda: shade(136, 136, 68),
    "petScene_mask.png": lambda: shade(170, 136, 22),
    "roleScene_maxlv.png": max_level_mark,
    "roleScene_sjanniu.png": lambda: button(150, 58, ORANGE),
    "roleScene_sjanniu2.png": lambda: button(150, 58, ORANGE, pressed=True),
    "roleScene_kabei.png": card_back,
    "roleScene_more.png": lambda: mystery(130, BLUE),
    "petScene_draw.png": draw_egg,
    "lvupinfo_di.png": lambda: panel(760, 500, CREAM, rgba("#d9a25f"), 30),
    "lvupinfo_taizi.png": pedestal,
    "lvupinfo_kuang.png": lambda: panel(280, 130, rgba("#fff8ea"), rgba("#e0b070"), 16),
    "lvupinfo_tiao.png": row_band,
    "lvupinfo_fx.png": lambda: icon("dash", 44),
    "lvupinfo_wdtb.png": lambda: icon("giant", 44),
    "lvupinfo_cttb.png": lambda: icon("magnet", 44),
    "lvupinfo_jbtb.png": lambda: coin(True, 40),
    "lvupinfo_jftb.png": star,
    "lvupinfo_anniu.png": lambda: button(220, 70, GREEN),
    "lvupinfo_anniu2.png": lambda: button(220, 70, GREEN, pressed=True),
    "lvupinfo_gbanniu.png": close_button,
    "lvupinfo_gbanniu2.png": lambda: close_button(pressed=True),
}
