"""Run backgrounds: a narrow sky gradient (the game stretches it) and a front
strip of scenery that tiles seamlessly left to right."""
import math
import random

from .canvas import Canvas, darker, rgba
from .creatures import role_figure
from .text import caption

SKY_WIDTH = 64
SKY_HEIGHT = 640
STRIP_WIDTH = 1024
STRIP_HEIGHT = 380

THEMES = {
    # theme: sky top, sky bottom, far hills, near hills, decoration
    "bg": (rgba("#6ec6ff"), rgba("#d6f1ff"), rgba("#8fd18b"), rgba("#5fb85a"), "trees"),
    "bg_3": (rgba("#ffa7c4"), rgba("#fff0d9"), rgba("#f8c8dc"), rgba("#e79ac0"), "candy"),
    "bg_4": (rgba("#7c4dff"), rgba("#ffd1f5"), rgba("#b39ddb"), rgba("#9575cd"), "clouds"),
    "bg_5": (rgba("#2b1b3d"), rgba("#7a3b52"), rgba("#4a3557"), rgba("#362744"), "castle"),
}
STRIPS = {"before": "bg", "before_3": "bg_3", "before_4": "bg_4", "before_5_2": "bg_5"}


def sky(name):
    top, bottom = THEMES[name][0], THEMES[name][1]
    c = Canvas(SKY_WIDTH, SKY_HEIGHT)
    c.vertical_gradient(0, 0, SKY_WIDTH, SKY_HEIGHT, top, bottom)
    return c.result()


def _hills(c, colour, base, amplitude, waves, phase):
    """A periodic hill line so the strip's ends meet."""
    pts = [(0, STRIP_HEIGHT)]
    for i in range(0, STRIP_WIDTH + 1, 8):
        t = i / STRIP_WIDTH * 2 * math.pi
        y = base - amplitude * (0.6 * math.sin(waves * t + phase) + 0.4 * math.sin(2 * waves * t + phase * 2))
        pts.append((i, y))
    pts.append((STRIP_WIDTH, STRIP_HEIGHT))
    c.polygon(pts, colour)


def _decorate(c, kind, near, rng):
    for k in range(8):
        x = (k + 0.5) * STRIP_WIDTH / 8 + rng.uniform(-30, 30)
        y = STRIP_HEIGHT - 60 - rng.uniform(0, 40)
        if kind == "trees":
            c.rect(x - 6, y, x + 6, y + 60, rgba("#8d5a3b"))
            c.circle(x, y - 10, 34, darker(near, 0.85), darker(near, 0.6), 3)
        elif kind == "candy":
            c.line([(x, y - 10), (x, y + 60)], rgba("#ffffff"), 6)
            c.circle(x, y - 30, 28, rgba(["#ff6f91", "#ffc75f", "#9bde7e", "#7fc8f8"][k % 4]), rgba("#ffffff"), 4)
        elif kind == "clouds":
            for dx, r in ((-30, 22), (0, 32), (32, 24)):
                c.circle(x + dx, y - 40, r, rgba("#ffffff", 220))
        elif kind == "castle":
            c.rect(x - 24, y - 40, x + 24, y + 60, rgba("#221832"))
            for bx in (-24, -8, 8):
                c.rect(x + bx, y - 52, x + bx + 12, y - 40, rgba("#221832"))
            c.rect(x - 6, y - 20, x + 6, y - 4, rgba("#ffcc66"))


def strip(name):
    theme = THEMES[STRIPS[name]]
    far, near, kind = theme[2], theme[3], theme[4]
    rng = random.Random(name)
    c = Canvas(STRIP_WIDTH, STRIP_HEIGHT)
    _hills(c, far, STRIP_HEIGHT * 0.45, 50, 2, 0.5)
    _decorate(c, kind, near, rng)
    _hills(c, near, STRIP_HEIGHT * 0.78, 30, 3, 1.7)
    return c.result()


def title_background(width=960, height=640):
    c = Canvas(width, height)
    c.vertical_gradient(0, 0, width, height, rgba("#6ec6ff"), rgba("#e7f7ff"))
    rng = random.Random(7)
    for _ in range(6):
        x, y = rng.uniform(0, width), rng.uniform(40, 260)
        for dx, r in ((-40, 28), (0, 40), (42, 30)):
            c.circle(x + dx, y, r, rgba("#ffffff"))
    pts = [(0, height)] + [(i, height * 0.7 - 40 * math.sin(i / width * 2 * math.pi * 1.5)) for i in range(0, width + 1, 8)]
    c.polygon(pts + [(width, height)], rgba("#7ccf6e"))
    c.rect(0, height * 0.88, width, height, rgba("#5fb85a"))
    image = c.result()
    # A few of the runners waiting on the meadow, left and right of the prompt.
    for look, x, size in (("rabbit", 40, 150), ("bear", 150, 170), ("squirrel", 700, 150), ("unicorn", 820, 170)):
        figure = role_figure(look, size)
        image.alpha_composite(figure, (x, int(height * 0.93) - size))
    return image


def tap_prompt(width=360, height=64):
    c = Canvas(width, height)
    c.rect(2, 2, width - 2, height - 2, rgba("#ff8a3d"), rgba("#ffffff"), 4, radius=height / 2 - 2)
    image = c.result()
    caption(image, "点击屏幕开始", 30, rgba("#ffffff"), rgba("#b34700"))
    return image
