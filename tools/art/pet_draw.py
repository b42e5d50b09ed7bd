"""Pictures of the pet draw: the lottery machine with its lamps, lever and reel window, the reel's
cards and their rarity frames and badges, the prize card's glow and turn button, and the mailbox."""
import math

from .canvas import Canvas, darker, lighter, rgba
from .text import caption
from .ui import BLUE, CREAM, GREEN, INK, ORANGE, PURPLE, RED, WHITE, button, panel

GOLD = rgba("#ffc94a")
GOLD_DARK = rgba("#b07a12")
PLUM = rgba("#7a3b8f")
PINK = rgba("#ff7eb6")
NIGHT = rgba("#2c1f4a")

# The machine's body (560 x 500; picture rows grow downwards) and the places the layout gives
# its parts: the reel's window, the lamps around it, the price plate and the lever's column.
BODY = (560, 500)
WINDOW = (148, 126, 312, 356)  # x0, y0, x1, y1 in picture rows: the stencil's opaque part
LEVER_X = 465


def _bezel(c, box, width, colour):
    x0, y0, x1, y1 = box
    c.rect(x0 - width, y0 - width, x1 + width, y1 + width, darker(colour, 0.55), radius=18)
    c.rect(x0 - width + 3, y0 - width + 3, x1 + width - 3, y1 + width - 3, colour, lighter(colour, 0.5), 2, radius=16)


def machine_body():
    w, h = BODY
    c = Canvas(w, h)
    # Cabinet: an arched top, a plum body with a pink face and gold trim.
    c.rect(28, 40, w - 70, h - 6, darker(PLUM, 0.7), radius=44)
    c.vertical_gradient(32, 44, w - 74, h - 10, lighter(PLUM, 0.2), PLUM, radius=40)
    c.rect(32, 44, w - 74, h - 10, None, GOLD, 5, radius=40)
    c.vertical_gradient(56, 92, w - 98, h - 34, lighter(PINK, 0.35), PINK, radius=28)
    c.rect(56, 92, w - 98, h - 34, None, WHITE, 3, radius=28)
    # Marquee on top, where the screen writes its title.
    c.rect(100, 20, 460, 70, darker(GOLD, 0.6), radius=24)
    c.vertical_gradient(104, 22, 456, 66, lighter(GOLD, 0.3), GOLD, radius=22)
    c.rect(118, 30, 442, 58, rgba("#c0306a"), radius=14)
    for k, x in enumerate(range(112, 452, 34)):
        c.circle(x, 15, 7, GOLD if k % 2 else WHITE, GOLD_DARK, 1.5)
    # The reel's bezel with its lamp ring, and the dark slot behind the cards.
    x0, y0, x1, y1 = WINDOW
    _bezel(c, (x0 - 16, y0 - 16, x1 + 16, y1 + 16), 14, GOLD)
    c.vertical_gradient(x0 - 2, y0 - 2, x1 + 2, y1 + 2, NIGHT, darker(NIGHT, 0.6), radius=10)
    for k in range(6):
        # Opaque: a line's colour replaces what is below, it is not blended with it.
        c.line([(x0 + 10 + k * 28, y0 + 4), (x0 + 10 + k * 28, y1 - 4)], lighter(NIGHT, 0.06), 10)
    # Pointer marks at the winning line, left and right of the window.
    mid = (y0 + y1) / 2
    for sx, x in ((1, x0 - 30), (-1, x1 + 30)):
        c.polygon([(x, mid - 12), (x + sx * 18, mid), (x, mid + 12)], RED, WHITE, 2)
    # The lever's column on the right side, with its slot.
    c.rect(w - 120, 150, w - 10, 470, darker(PLUM, 0.7), radius=30)
    c.vertical_gradient(w - 116, 154, w - 14, 466, lighter(PLUM, 0.3), PLUM, radius=26)
    c.rect(w - 116, 154, w - 14, 466, None, GOLD, 4, radius=26)
    c.rect(LEVER_X - 26, 240, LEVER_X + 26, 450, GOLD_DARK, radius=20)
    # Feet and a candy stripe along the bottom.
    for x in (90, w - 160):
        c.rect(x, h - 22, x + 70, h - 2, darker(PLUM, 0.6), radius=8)
    for k in range(9):
        x = 76 + k * 42
        c.circle(x, h - 56, 9, [RED, GOLD, rgba("#7fd3ff")][k % 3], WHITE, 2)
    return c.result()


def lamp(size=26):
    c = Canvas(size, size)
    s = size
    c.circle(s / 2, s / 2, s / 2 - 1, rgba("#fff5b0"), GOLD_DARK, 2)
    c.circle(s / 2, s / 2, s * 0.3, rgba("#ffe14d"))
    c.circle(s * 0.38, s * 0.36, s * 0.1, WHITE)
    return c.result()


def price_plate(w=240, h=52):
    c = Canvas(w, h)
    c.rect(2, 2, w - 2, h - 2, rgba("#5d2a6b", 220), GOLD, 3, radius=h / 2 - 2)
    return c.result()


def arrow(w=60, h=44, colour=rgba("#ffe14d")):
    """Points right, at the lever."""
    c = Canvas(w, h)
    c.polygon([(4, h * 0.3), (w * 0.55, h * 0.3), (w * 0.55, 4), (w - 4, h / 2), (w * 0.55, h - 4), (w * 0.55, h * 0.7),
               (4, h * 0.7)], colour, INK, 2.5)
    return c.result()


def lever_track(w=44, h=190):
    c = Canvas(w, h)
    c.rect(w * 0.3, 6, w * 0.7, h - 6, rgba("#d9d9d9"), rgba("#7a7a7a"), 2, radius=w * 0.2)
    c.rect(w * 0.42, 10, w * 0.52, h - 10, WHITE, radius=3)
    c.ellipse(2, h - 22, w - 2, h - 2, darker(GOLD, 0.8), GOLD_DARK, 2)
    return c.result()


def lever_ball(size=80):
    c = Canvas(size, size)
    c.circle(size / 2, size / 2 + 2, size / 2 - 3, darker(RED, 0.55))
    c.circle(size / 2, size / 2, size / 2 - 4, RED, INK, 3)
    c.circle(size * 0.38, size * 0.36, size * 0.13, rgba("#ffffff", 210))
    return c.result()


def close_button(size=64, pressed=False):
    c = Canvas(size, size)
    s = size
    face = RED if not pressed else darker(RED, 0.8)
    c.circle(s / 2, s / 2 + 2, s / 2 - 3, darker(RED, 0.5))
    c.circle(s / 2, s / 2, s / 2 - 4, lighter(face, 0.15), WHITE, 4)
    for a, b in (((0.33, 0.33), (0.67, 0.67)), ((0.67, 0.33), (0.33, 0.67))):
        c.line([(s * a[0], s * a[1]), (s * b[0], s * b[1])], WHITE, s * 0.11)
    return c.result()


def window_stencil():
    """The reel's window: opaque where the cards show, see-through above, so that the window is
    centred on the winning line 11 points below the picture's centre."""
    x0, y0, x1, y1 = WINDOW
    w, h = x1 - x0, 2 * ((y1 - y0) // 2 + 11)
    c = Canvas(w, h)
    c.rect(0, h - (y1 - y0), w, h, WHITE, radius=10)
    return c.result()


# --- reel cards ------------------------------------------------------------------------------------

REEL_FACE = (150, 200)
RARITIES = {  # frame picture -> its colour
    "card_1.png": GOLD, "card_2.png": PURPLE, "card_3.png": BLUE, "card_4.png": GREEN, "card_5.png": ORANGE,
}
BADGES = {"card_s.png": ("S", GOLD), "card_a.png": ("A", PURPLE), "card_b.png": ("B", BLUE),
          "card_c.png": ("C", GREEN)}


def reel_face():
    w, h = REEL_FACE
    c = Canvas(w, h)
    c.rect(4, 4, w - 4, h - 4, CREAM, radius=14)
    c.circle(w / 2, h - 112, 52, rgba("#fffbe8"), rgba("#f3d9a4"), 3)
    for k in range(12):
        a = k * math.pi / 6
        c.line([(w / 2 + 58 * math.cos(a), h - 112 + 58 * math.sin(a)),
                (w / 2 + 66 * math.cos(a), h - 112 + 66 * math.sin(a))], rgba("#f3d9a4"), 3)
    return c.result()


def rarity_frame(colour):
    """A card's frame: see-through in the middle, a band at the bottom for the count."""
    w, h = REEL_FACE
    c = Canvas(w, h)
    c.rect(2, 2, w - 2, h - 2, None, darker(colour, 0.6), 9, radius=16)
    c.rect(3, 3, w - 3, h - 3, None, colour, 6, radius=15)
    c.rect(8, h - 54, w - 8, h - 10, colour, lighter(colour, 0.45), 2, radius=10)
    c.rect(14, h - 50, w - 14, h - 36, lighter(colour, 0.3), radius=6)
    return c.result()


def badge(letter, colour, size=44):
    c = Canvas(size, size)
    s = size
    c.star(s / 2, s / 2, s * 0.48, s * 0.38, 6, colour, WHITE, 2.5)
    image = c.result()
    caption(image, letter, int(s * 0.56), WHITE, darker(colour, 0.5), 3)
    return image


# --- the prize card --------------------------------------------------------------------------------

def glow(size=460):
    """Rays of golden light behind the prize card, brightest at the middle."""
    c = Canvas(size, size)
    centre = size / 2
    for k in range(18):
        a0 = k * math.pi / 9
        a1 = a0 + math.pi / 18
        for reach in (0.5, 0.7, 0.85, 1.0):
            r = centre * reach
            c.polygon([(centre, centre), (centre + r * math.cos(a0), centre + r * math.sin(a0)),
                       (centre + r * math.cos(a1), centre + r * math.sin(a1))], rgba("#ffe27a", 52))
    for reach in (0.72, 0.58, 0.45, 0.34):
        c.circle(centre, centre, centre * reach, rgba("#fff8d0", 56))
    return c.result()


def pedestal(w=150, h=40):
    c = Canvas(w, h)
    c.ellipse(4, 6, w - 4, h - 4, rgba("#000000", 60))
    c.ellipse(18, 10, w - 18, h - 10, rgba("#ffffff", 90))
    return c.result()


def turn_button(size=52, pressed=False):
    c = Canvas(size, size)
    s = size
    face = BLUE if not pressed else darker(BLUE, 0.8)
    c.circle(s / 2, s / 2, s / 2 - 2, face, WHITE, 3)
    c.arc(s * 0.24, s * 0.24, s * 0.76, s * 0.76, 200, 340, WHITE, s * 0.08)
    c.arc(s * 0.24, s * 0.24, s * 0.76, s * 0.76, 20, 160, WHITE, s * 0.08)
    c.polygon([(s * 0.7, s * 0.22), (s * 0.84, s * 0.42), (s * 0.62, s * 0.42)], WHITE)
    c.polygon([(s * 0.3, s * 0.78), (s * 0.16, s * 0.58), (s * 0.38, s * 0.58)], WHITE)
    return c.result()


def divider(w=170, h=6):
    c = Canvas(w, h)
    c.rect(0, 1, w, h - 1, rgba("#d9a25f", 160), radius=2)
    return c.result()


def tap_hint(w=210, h=90):
    """A soft glow behind the screen's hint text (written centred 65 points from the left), with
    a finger pointing right at the card beyond the text's end."""
    c = Canvas(w, h)
    for k in range(6):
        inset = k * 6
        c.ellipse(inset - 30, inset, w - 20 - inset, h - inset, rgba("#fff3c4", 26))
    s = 40
    x, y = w - s - 2, h / 2 - s / 2 + 16
    c.polygon([(x, y + s * 0.35), (x + s * 0.55, y + s * 0.35), (x + s * 0.55, y + s * 0.1), (x + s, y + s * 0.5),
               (x + s * 0.55, y + s * 0.9), (x + s * 0.55, y + s * 0.65), (x, y + s * 0.65)], WHITE, ORANGE, 2.5)
    return c.result()


# --- the mailbox -----------------------------------------------------------------------------------

def ribbon(text, w=300, h=70):
    c = Canvas(w, h)
    for sx in (0, 1):
        x = 6 if sx == 0 else w - 56
        c.polygon([(x, 20), (x + 50, 20), (x + 50, h - 6), (x + 25 * (1 if sx else 1), h - 18), (x, h - 6)],
                  darker(RED, 0.7), INK, 2)
    c.rect(30, 6, w - 30, h - 14, RED, WHITE, 3, radius=16)
    image = c.result()
    caption(image, text, 32, WHITE, darker(RED, 0.5), 3)
    return image


def text_plate(w=184, h=200):
    """Behind the back face's texts, dark enough for their bright quality colours."""
    c = Canvas(w, h)
    c.rect(1, 1, w - 1, h - 1, rgba("#4a3426", 215), rgba("#ffffff", 120), 2, radius=14)
    return c.result()


def mail_row(w=640, h=86):
    c = Canvas(w, h)
    c.rect(2, 2, w - 2, h - 2, rgba("#fffaf0"), rgba("#e3b877"), 3, radius=18)
    c.rect(8, 8, 80, h - 8, rgba("#ffe9c2"), radius=14)
    return c.result()


PICTURES = {
    "petchouqu_di.png": machine_body,
    "petchouqu_deng.png": lamp,
    "petchouqu_jiage.png": price_plate,
    "petchouqu_jiantou.png": arrow,
    "petchouqu_tiao.png": lever_track,
    "petchouqu_yaoganqiu.png": lever_ball,
    "petchouqu_tc.png": close_button,
    "petchouqu_tc2.png": lambda: close_button(pressed=True),
    "petchouqutiao_xkdi.png": window_stencil,
    "petchouqu_kapai.png": reel_face,
    "petget_guang.png": glow,
    "petget_dizuo.png": pedestal,
    "petget_xuanzhuan.png": turn_button,
    "petget_xuanzhuan2.png": lambda: turn_button(pressed=True),
    "petget_fenge.png": divider,
    "petget_dianw.png": tap_hint,
    "petget_wenzidi.png": text_plate,
    "messagePanel2_di.png": lambda: panel(720, 470, CREAM, rgba("#d9a25f"), 30),
    "messagePanel2_biaoti.png": lambda: ribbon("邮  件"),
    "messagePanel1_kuang.png": lambda: panel(680, 320, rgba("#f6e3c4"), rgba("#c99b5e"), 18),
    "messagePanel1_dikuang.png": mail_row,
    "messagePanel1_lingqu.png": lambda: button(110, 52, GREEN),
    "messagePanel1_lingqu2.png": lambda: button(110, 52, GREEN, pressed=True),
}
PICTURES.update({name: (lambda colour=colour: rarity_frame(colour)) for name, colour in RARITIES.items()})
PICTURES.update({name: (lambda letter=letter, colour=colour: badge(letter, colour))
                 for name, (letter, colour) in BADGES.items()})
