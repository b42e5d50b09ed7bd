"""Furniture the menu screens share: the lobby backdrop behind the wallet bar, the bar's
plates, envelope and badge, and the plates of the shared dialog and the offer prompt."""
import math
import random

from .canvas import Canvas, darker, lighter, rgba
from .items import coin, sweet
from .ui import CREAM, ORANGE, RED, WHITE, button, diamond, gift_box, panel

BACKDROP = (1280, 800)  # covers the widest and the tallest screen adaptation from the lower-left corner


def backdrop(width=BACKDROP[0], height=BACKDROP[1]):
    """A soft candy-land sky with hills: the menus' background, lower-left anchored."""
    c = Canvas(width, height)
    c.vertical_gradient(0, 0, width, height, rgba("#ffd8e8"), rgba("#fff4dc"))
    rng = random.Random(11)
    for _ in range(9):
        x, y = rng.uniform(0, width), rng.uniform(60, 300)
        for dx, r in ((-36, 24), (0, 34), (38, 26)):
            c.circle(x + dx, y, r, WHITE)
    for base, amplitude, waves, colour in ((0.62, 46, 1.5, rgba("#f9c5dc")), (0.74, 34, 2.5, rgba("#f3a9c9"))):
        pts = [(0, height)] + [(i, height * base - amplitude * math.sin(i / width * 2 * math.pi * waves + base * 9))
                                for i in range(0, width + 1, 8)]
        c.polygon(pts + [(width, height)], colour)
    for k in range(10):
        x = (k + 0.5) * width / 10 + rng.uniform(-30, 30)
        y = height * 0.8 - rng.uniform(0, 30)
        c.line([(x, y), (x, y + 90)], rgba("#ffffff"), 7)
        c.circle(x, y - 26, 30, rgba(["#ff6f91", "#ffc75f", "#9bde7e", "#7fc8f8"][k % 4]), WHITE, 4)
    c.rect(0, height * 0.9, width, height, rgba("#e98cb5"))
    # The wallet bar's light band, under the bar's place (the bar keeps its layout's
    # place on every window); part of the one opaque picture, it costs no blending.
    top = height - 640
    c.vertical_gradient(0, top, width, top + 84, rgba("#ffffff", 150), rgba("#ffffff", 0))
    return c.result()


def wallet_plate(kind, w=176, h=50):
    """A balance plate with its icon over the left end; the number sits in the middle."""
    c = Canvas(w, h)
    c.rect(h * 0.3, 4, w - 2, h - 4, rgba("#5d3a24", 200), WHITE, 3, radius=(h - 8) / 2)
    image = c.result()
    icon = {"sweet": lambda: sweet(1, h), "coin": lambda: coin(True, h - 4), "diamond": lambda: diamond(h - 2)}[kind]()
    image.alpha_composite(icon, (0, (h - icon.height) // 2))
    return image


def plus_button(size=40, pressed=False):
    c = Canvas(size, size)
    face = rgba("#5cc85c") if not pressed else darker(rgba("#5cc85c"), 0.8)
    c.circle(size / 2, size / 2, size / 2 - 2, face, WHITE, 3)
    c.rect(size * 0.25, size * 0.43, size * 0.75, size * 0.57, WHITE, radius=2)
    c.rect(size * 0.43, size * 0.25, size * 0.57, size * 0.75, WHITE, radius=2)
    return c.result()


def envelope(w=72, h=56, pressed=False):
    c = Canvas(w, h)
    paper = rgba("#fff8e7") if not pressed else rgba("#f0e2c0")
    ink = rgba("#c0692a")
    c.rect(3, 6, w - 3, h - 4, paper, ink, 3, radius=6)
    c.line([(5, 9), (w / 2, h * 0.58), (w - 5, 9)], ink, 3)
    c.circle(w / 2, h * 0.58, 7, RED, WHITE, 2)
    return c.result()


def badge(size=30):
    c = Canvas(size, size)
    c.circle(size / 2, size / 2, size / 2 - 1.5, RED, WHITE, 2.5)
    return c.result()


def text_plate(w, h):
    c = Canvas(w, h)
    c.rect(2, 2, w - 2, h - 2, rgba("#fffaf0"), rgba("#e8c99a"), 2.5, radius=14)
    return c.result()


def offer_badge(kind, size=120):
    """The picture of what an offer holds."""
    c = Canvas(size, size)
    c.circle(size / 2, size / 2, size / 2 - 3, lighter(ORANGE, 0.55), WHITE, 4)
    image = c.result()
    inner = {"package": lambda: gift_box(RED, int(size * 0.72)), "diamond": lambda: diamond(int(size * 0.62))}[kind]()
    image.alpha_composite(inner, ((size - inner.width) // 2, (size - inner.height) // 2))
    return image


PICTURES = {
    "rankingScene_bj.png": backdrop,
    "ready_tl_di.png": lambda: wallet_plate("sweet"),
    "ready_jb_di.png": lambda: wallet_plate("coin"),
    "ready_zs_di.png": lambda: wallet_plate("diamond"),
    "ready_jiahao.png": plus_button,
    "ready_jiahao2.png": lambda: plus_button(pressed=True),
    "ready_xingfeng.png": envelope,
    "ready_xingfeng2.png": lambda: envelope(pressed=True),
    "ready_xinxishuzidi.png": badge,
    "tongyong_di.png": lambda: panel(500, 300, CREAM, rgba("#d9a25f"), 28),
    "tongyong_wenzidi.png": lambda: text_plate(430, 130),
    "common_button_red2.png": lambda: button(160, 66, RED, pressed=True),
    "offer_di.png": lambda: panel(560, 360, CREAM, ORANGE, 28),
    "offer_libao.png": lambda: offer_badge("package"),
    "offer_zuanshi.png": lambda: offer_badge("diamond"),
}
