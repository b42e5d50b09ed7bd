"""Pictures of the settings panel: the plate with its row strips, the title ribbon, the
four row icons and the on and off faces of a switch."""
from layouts.settings import PLATE, ROWS

from .canvas import Canvas, darker, lighter, rgba
from .text import caption
from .ui import BLUE, CREAM, GREEN, INK, ORANGE, PURPLE, WHITE, panel

STRIP = rgba("#eaa24e")
ICON = 68
SWITCH = (132, 54)


def plate(w=PLATE[0], h=PLATE[1], rows=ROWS):
    """The panel with one strip behind each switch row (rows: centre heights from the bottom)."""
    image = panel(w, h, CREAM, rgba("#d9a25f"), 30)
    c = Canvas(w, h)
    for y in rows:
        top = h - y - 30
        c.rect(34, top, w - 34, top + 60, STRIP, darker(STRIP, 0.75), 2.5, radius=24)
    image.alpha_composite(c.result())
    return image


def ribbon(text, w=260, h=64, colour=ORANGE):
    c = Canvas(w, h)
    mid = (14 + h - 2) / 2
    c.polygon([(0, 14), (40, 14), (40, h - 2), (0, h - 2), (14, mid)], darker(colour, 0.8), INK, 2)
    c.polygon([(w, 14), (w - 40, 14), (w - 40, h - 2), (w, h - 2), (w - 14, mid)], darker(colour, 0.8), INK, 2)
    c.rect(18, 2, w - 18, h - 12, colour, INK, 2.5, radius=12)
    c.rect(24, 6, w - 24, h * 0.4, lighter(colour, 0.35), radius=8)
    image = c.result()
    caption(image, text, 34, WHITE, darker(colour, 0.55), 3)
    return image


def _badge(colour):
    c = Canvas(ICON, ICON)
    c.circle(ICON / 2, ICON / 2 + 2, ICON / 2 - 3, darker(colour, 0.6))
    c.circle(ICON / 2, ICON / 2, ICON / 2 - 4, colour, WHITE, 3.5)
    return c


def music_icon():
    c = _badge(PURPLE)
    s = ICON
    c.line([(s * 0.42, s * 0.66), (s * 0.42, s * 0.24), (s * 0.7, s * 0.18), (s * 0.7, s * 0.58)], WHITE, 5)
    c.ellipse(s * 0.24, s * 0.6, s * 0.46, s * 0.76, WHITE)
    c.ellipse(s * 0.52, s * 0.52, s * 0.74, s * 0.68, WHITE)
    return c.result()


def effects_icon():
    c = _badge(BLUE)
    s = ICON
    c.polygon([(s * 0.2, s * 0.4), (s * 0.34, s * 0.4), (s * 0.52, s * 0.24), (s * 0.52, s * 0.76), (s * 0.34, s * 0.6),
               (s * 0.2, s * 0.6)], WHITE)
    for k, r in enumerate((0.12, 0.22)):
        c.arc(s * (0.5 - r), s * (0.5 - r - 0.04 * k), s * (0.62 + r), s * (0.5 + r + 0.04 * k), -50, 50, WHITE, 4)
    return c.result()


def hide_buttons_icon():
    """A run button behind a stroke: the on-screen buttons are hidden."""
    c = _badge(GREEN)
    s = ICON
    c.circle(s / 2, s / 2, s * 0.22, None, WHITE, 4)
    c.polygon([(s / 2, s * 0.36), (s * 0.62, s * 0.52), (s * 0.38, s * 0.52)], WHITE)
    c.line([(s * 0.24, s * 0.76), (s * 0.76, s * 0.24)], rgba("#c62828"), 6)
    return c.result()


def reverse_buttons_icon():
    """Two arrows trading places: jump and slide swap sides."""
    c = _badge(ORANGE)
    s = ICON
    c.line([(s * 0.24, s * 0.38), (s * 0.7, s * 0.38)], WHITE, 5)
    c.polygon([(s * 0.68, s * 0.26), (s * 0.82, s * 0.38), (s * 0.68, s * 0.5)], WHITE)
    c.line([(s * 0.3, s * 0.64), (s * 0.76, s * 0.64)], WHITE, 5)
    c.polygon([(s * 0.32, s * 0.52), (s * 0.18, s * 0.64), (s * 0.32, s * 0.76)], WHITE)
    return c.result()


def switch(on):
    """A sliding switch: green with its knob right when on, grey with its knob left when off."""
    w, h = SWITCH
    c = Canvas(w, h)
    track = GREEN if on else rgba("#a9a9a9")
    c.rect(2, 4, w - 2, h - 2, darker(track, 0.6), radius=(h - 6) / 2)
    c.rect(2, 2, w - 2, h - 4, track, WHITE, 3, radius=(h - 6) / 2)
    knob_x = w - h / 2 if on else h / 2
    c.circle(knob_x, h / 2 - 1, h / 2 - 6, WHITE, darker(track, 0.7), 2)
    image = c.result()
    label = Canvas(w - h, h).result()
    caption(label, "开" if on else "关", 26, WHITE, darker(track, 0.55), 3)
    image.alpha_composite(label, (4 if on else h - 4, 0))
    return image


PICTURES = {
    "shezhi_ditu.png": plate,
    "shezhi_biaoti.png": lambda: ribbon("设置"),
    "shezhi_yinyue.png": music_icon,
    "shezhi_yinxiao.png": effects_icon,
    "shezhi_yincang.png": hide_buttons_icon,
    "shezhi_fanzhuan.png": reverse_buttons_icon,
    "shezhi_guan.png": lambda: switch(False),
    "shezhi_kai.png": lambda: switch(True),
}
