"""Pictures of the seven-day login gift: the dialog's frame and title ribbon, the day card with
its header, today's glowing rim and the received band, and the claim button beside a gift."""
from PIL import Image

from .canvas import Canvas, darker, lighter, rgba
from .text import caption
from .ui import GREEN, INK, ORANGE, RED, WHITE, button, gift_box

GOLD = rgba("#ffc94a")
FRAME = (642, 401)  # the grid of cards with its margins and the ribbon's room
CARD = (136, 136)
HEADER = 34  # the card's header, where its day is written
BAND_ANGLE = 45  # degrees: the received band runs up to the right, as its text is turned


def frame(w=FRAME[0], h=FRAME[1]):
    c = Canvas(w, h)
    c.rect(1, 1, w - 1, h - 1, rgba("#c7803d"), darker(rgba("#c7803d"), 0.6), 4, radius=34)
    c.vertical_gradient(12, 12, w - 12, h - 12, rgba("#fff4dc"), rgba("#f7dcae"), radius=26)
    c.rect(12, 12, w - 12, h - 12, None, rgba("#e3b877"), 3, radius=26)
    for x in (30, w - 30):  # studs in the wooden rim
        for y in (30, h - 30):
            c.circle(x, y, 6, GOLD, darker(GOLD, 0.6), 1.5)
    return c.result()


def ribbon(text="每日签到", w=320, h=74):
    c = Canvas(w, h)
    tail = darker(RED, 0.7)
    c.polygon([(4, 22), (56, 22), (56, h - 6), (30, h - 18), (4, h - 6)], tail, INK, 2)
    c.polygon([(w - 4, 22), (w - 56, 22), (w - 56, h - 6), (w - 30, h - 18), (w - 4, h - 6)], tail, INK, 2)
    c.rect(30, 6, w - 30, h - 14, RED, WHITE, 3, radius=18)
    image = c.result()
    caption(image, text, 32, WHITE, darker(RED, 0.5), 3)
    return image


def day_card(w=CARD[0], h=CARD[1]):
    c = Canvas(w, h)
    c.rect(1, 3, w - 1, h - 1, darker(ORANGE, 0.55), radius=18)  # its shadow below
    c.rect(1, 1, w - 1, h - 3, rgba("#fffaf0"), darker(ORANGE, 0.75), 2.5, radius=18)
    c.vertical_gradient(4, 4, w - 4, HEADER, lighter(ORANGE, 0.45), lighter(ORANGE, 0.15), radius=15)
    c.rect(4, HEADER - 6, w - 4, HEADER, lighter(ORANGE, 0.15))  # the header's straight lower edge
    c.ellipse(22, 42, w - 22, 96, rgba("#ffe9c2"))  # a soft spot behind the reward
    return c.result()


def today_rim(w=CARD[0], h=CARD[1]):
    c = Canvas(w, h)
    c.rect(1, 1, w - 1, h - 1, None, rgba("#fff3a0", 150), 6, radius=18)
    c.rect(3, 3, w - 3, h - 3, None, GOLD, 3.5, radius=17)
    for x, y in ((12, 12), (w - 12, 12), (12, h - 12), (w - 12, h - 12)):
        c.star(x, y, 9, 4, 4, rgba("#fff8c4"), darker(GOLD, 0.7), 1)
    return c.result()


def received_band(w=CARD[0], h=CARD[1]):
    """A green band across the card's middle, turned to run up to the right."""
    band_w, band_h = int(w * 1.25), 34
    c = Canvas(band_w, band_h)
    c.rect(0, 2, band_w, band_h - 2, rgba("#3f9e4a", 225), WHITE, 2.5, radius=4)
    band = c.result().rotate(BAND_ANGLE, resample=Image.BICUBIC, expand=True)
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    out.alpha_composite(band, ((w - band.width) // 2, (h - band.height) // 2))
    # Cut to the card's rounded outline, so the band's ends do not stick out.
    outline = Canvas(w, h)
    outline.rect(3, 3, w - 3, h - 5, WHITE, radius=16)
    inside = outline.result().getchannel("A")
    out.putalpha(Image.composite(out.getchannel("A"), Image.new("L", (w, h), 0), inside))
    return out

PICTURES = {
    "login_di.png": frame,
    "login_biaoti.png": ribbon,
    "login_dikuang.png": day_card,
    "login_today.png": today_rim,
    "login_ylq.png": received_band,
    "login_liwu.png": lambda: gift_box(RED, 84),
    "login_lqanniu.png": lambda: button(128, 60, GREEN),
    "login_lqanniu2.png": lambda: button(128, 60, GREEN, pressed=True),
}
