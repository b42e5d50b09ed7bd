"""The title's firework and the lobby's panels: the team panel's board, the runner's stage,
the pet's place, the team slots, the bonus plates, the name ribbon and the two big buttons;
the prop panel's board, its tabs and its button bar with the draw, shop and settings icons."""
import functools
import math

from .canvas import Canvas, darker, lighter, rgba
from .items import coin, icon
from .ui import BLUE, CREAM, ORANGE, PURPLE, WHITE, button

TEAM_FRAME = (356, 520)
INK = rgba("#5d3a24")
PINK = rgba("#e0457b")


def firework(w=48, h=150):
    """A rising spark: a bright star at the top and a trail that fades below it."""
    c = Canvas(w, h)
    for k in range(14):
        t = k / 13
        r = (w * 0.16) * (1 - t) + 1.5
        c.circle(w / 2 + math.sin(t * 9) * 3, w * 0.45 + t * (h - w * 0.6), r,
                 rgba("#ffd54f", int(230 * (1 - t) ** 1.3)))
    cx, cy, outer, inner = w / 2, w * 0.42, w * 0.46, w * 0.19
    points = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        r = outer if k % 2 == 0 else inner
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    c.polygon(points, rgba("#fff59d"), rgba("#ff9800"), 2)
    c.circle(cx, cy, inner * 0.7, WHITE)
    return c.result()


BOARD_CAP = 40  # points: a board's rounded ends; the part between them is opaque
BOARD_OVERLAP = 2  # points the body reaches under each end


def board(w, h, fill=CREAM, rim=rgba("#e08a00"), shadow=darker(ORANGE, 0.55)):
    """A board with a rim and a shadow below, its sides on the picture's edges."""
    c = Canvas(w, h)
    c.rect(0, 6, w, h, shadow, radius=30)
    c.rect(0, 0, w, h - 6, fill, rim, 4, radius=30)
    return c


def board_piece(image, piece):
    """"up" and "down" are the rounded ends; the "body" between them is opaque, so the
    renderer copies it without blending."""
    w, h = image.size
    if piece == "up":
        return image.crop((0, 0, w, BOARD_CAP))
    if piece == "down":
        return image.crop((0, h - BOARD_CAP, w, h))
    # The body reaches under both ends by a little, so no gap opens between the pieces
    # when a scaled window rounds their edges apart.
    body = image.crop((0, BOARD_CAP - BOARD_OVERLAP, w, h - BOARD_CAP + BOARD_OVERLAP))
    assert body.getextrema()[3][0] == 255, "a board's body is drawn opaque"
    return body


def board_pictures(name, make):
    """The three pictures of a board drawn by `make`: name.png (the body), name_up.png and
    name_down.png (the ends), as the layouts place them."""
    drawn = functools.lru_cache(maxsize=None)(make)
    return {name + suffix + ".png": (lambda piece=piece: board_piece(drawn(), piece))
            for suffix, piece in (("", "body"), ("_up", "up"), ("_down", "down"))}


def team_frame(w=TEAM_FRAME[0], h=TEAM_FRAME[1]):
    """The team panel's board with a sky-blue stage at the top."""
    c = board(w, h)
    c.vertical_gradient(14, 14, w - 14, 250, rgba("#bfe9ff"), rgba("#eaf8ff"), radius=22)
    c.rect(14, 14, w - 14, 250, None, rgba("#9fd3f0"), 2.5, radius=22)
    for x, y, r in ((60, 60, 16), (84, 52, 20), (110, 62, 14), (250, 44, 14), (272, 38, 18), (296, 46, 13)):
        c.circle(x, y, r, WHITE)
    c.rect(24, 232, w - 24, 246, rgba("#9bde7e"), radius=7)
    c.line([(30, h - 118), (w - 30, h - 118)], rgba("#e8c99a"), 2)
    return c.result()


def _floor(c, w, h, colour, floor_h):
    """An oval floor at the bottom of a w x h picture."""
    c.ellipse(w * 0.06, h - floor_h, w * 0.94, h - 2, colour, darker(colour, 0.7), 3)
    c.ellipse(w * 0.16, h - floor_h * 0.88, w * 0.84, h - floor_h * 0.4, lighter(colour, 0.35))


def stage(w=170, h=180):
    """The runner's spot: its floor lies where the runner's feet are (84 points below the
    middle of the picture, at the runner's scale of 1.5)."""
    c = Canvas(w, h)
    _floor(c, w, h, rgba("#7cc96a"), 26)
    return c.result()


def pet_spot(size=100):
    """The pet's place: a small floor with a paw print (tapping it opens the pets tab)."""
    c = Canvas(size, size)
    s = size
    _floor(c, s, s, rgba("#f7c56b"), 22)
    paw = rgba("#c98a2b")
    c.ellipse(s * 0.44, s - 16, s * 0.56, s - 9, paw)
    for dx in (-0.1, -0.035, 0.035, 0.1):
        c.circle(s * (0.5 + dx), s - 18, 2, paw)
    return c.result()


def gift_halo(size=90):
    c = Canvas(size, size)
    for k in range(12):
        a = k * math.pi / 6
        c.polygon([(size / 2, size / 2), (size / 2 + size * 0.5 * math.cos(a - 0.13), size / 2 + size * 0.5 * math.sin(a - 0.13)),
                   (size / 2 + size * 0.5 * math.cos(a + 0.13), size / 2 + size * 0.5 * math.sin(a + 0.13))],
                  rgba("#fff59d", 150))
    c.circle(size / 2, size / 2, size * 0.36, rgba("#fff8e1", 200), rgba("#ffca28"), 3)
    return c.result()


def team_slot(size=84):
    c = Canvas(size, size)
    c.rect(3, 5, size - 3, size - 1, darker(ORANGE, 0.6), radius=18)
    c.rect(3, 3, size - 3, size - 4, rgba("#fffaf0"), rgba("#e08a00"), 4, radius=18)
    return c.result()


def plus_sign(size=56):
    c = Canvas(size, size)
    colour = rgba("#f0b45a")
    c.rect(size * 0.4, size * 0.12, size * 0.6, size * 0.88, colour, radius=5)
    c.rect(size * 0.12, size * 0.4, size * 0.88, size * 0.6, colour, radius=5)
    return c.result()


def bonus_plate(kind, w=150, h=50):
    """A plate for one team bonus, its icon at the left end."""
    c = Canvas(w, h)
    c.rect(h * 0.35, 5, w - 2, h - 5, rgba("#2f7f7c", 210), WHITE, 3, radius=(h - 10) / 2)
    image = c.result()
    if kind == "coin":
        icon = coin(True, h - 4)
    else:
        star = Canvas(h, h)
        points = []
        for k in range(10):
            a = -math.pi / 2 + k * math.pi / 5
            r = h * (0.46 if k % 2 == 0 else 0.2)
            points.append((h / 2 + r * math.cos(a), h / 2 + r * math.sin(a) + 1))
        star.polygon(points, rgba("#ffd54f"), rgba("#e65100"), 2.5)
        icon = star.result()
    image.alpha_composite(icon, (0, (h - icon.height) // 2))
    return image


def name_ribbon(w=240, h=54):
    c = Canvas(w, h)
    tail = rgba("#c2185b")
    for sx in (0, 1):
        x0 = 0 if sx == 0 else w - 40
        c.polygon([(x0, 12), (x0 + 40, 12), (x0 + 40, h - 4), (x0, h - 4), (x0 + (14 if sx == 0 else 26), (h + 8) / 2)],
                  darker(tail, 0.85))
    c.rect(22, 2, w - 22, h - 10, PINK, WHITE, 3, radius=10)
    c.rect(30, 8, w - 30, 18, lighter(PINK, 0.35), radius=5)
    return c.result()


PROP_BOARD = (424, 520)


def prop_board(w=PROP_BOARD[0], h=PROP_BOARD[1]):
    """The prop panel's board: a shop window of the six props above the button bar; the
    prop cards lie over it."""
    c = board(w, h)
    c.rect(16, 16, w - 16, h - 122, rgba("#fde9c4"), rgba("#e8c99a"), 2.5, radius=20)
    planks = (190, 360)  # from the top
    for y in planks:
        c.rect(34, y, w - 34, y + 16, rgba("#c98a4b"), rgba("#8d5a2b"), 2, radius=5)
    image = c.result()
    kinds = (("shield", "start_dash", "start_dash_long"), ("death_dash", "death_dash_long", "revive"))
    for y, row in zip(planks, kinds):
        for k, kind in enumerate(row):
            picture = icon(kind, 96)
            image.alpha_composite(picture, (int(w * (k + 1) / 4 - 48), y - 92))
    return image


def button_bar(w=396, h=100):
    c = Canvas(w, h)
    c.rect(2, 10, w - 2, h - 6, rgba("#ffd79a"), rgba("#e0a040"), 3, radius=26)
    return c.result()


def tab(colour, w=56, h=140):
    """A bookmark on the board's right edge; the code writes its caption across it."""
    c = Canvas(w, h)
    c.rect(-20, 4, w - 4, h - 2, darker(colour, 0.6), radius=18)
    c.rect(-20, 2, w - 6, h - 6, colour, WHITE, 3, radius=18)
    return c.result()


def _gear(c, s, colour):
    teeth = []
    for k in range(16):
        a = k * math.pi / 8
        r = s * (0.3 if k % 2 == 0 else 0.23)
        teeth.append((s / 2 + r * math.cos(a), s / 2 + r * math.sin(a)))
    c.polygon(teeth, colour)
    c.circle(s / 2, s / 2, s * 0.09, darker(BLUE, 0.7))


def _bag(c, s, colour):
    c.arc(s * 0.36, s * 0.2, s * 0.64, s * 0.5, 180, 360, colour, s * 0.05)
    c.rect(s * 0.26, s * 0.34, s * 0.74, s * 0.76, colour, radius=s * 0.06)
    c.circle(s / 2, s * 0.55, s * 0.07, darker(ORANGE, 0.8))


def _paw(c, s, colour):
    c.ellipse(s * 0.33, s * 0.45, s * 0.67, s * 0.74, colour)
    for dx, dy in ((-0.17, -0.1), (-0.06, -0.2), (0.06, -0.2), (0.17, -0.1)):
        c.circle(s * (0.5 + dx), s * (0.45 + dy), s * 0.06, colour)


def bar_icon(kind, pressed=False, size=64):
    """A round icon of the button bar: the pet draw (a paw), the shop (a bag), the settings (a gear)."""
    colour = {"draw": PURPLE, "shop": ORANGE, "settings": BLUE}[kind]
    face = darker(colour, 0.8) if pressed else colour
    c = Canvas(size, size)
    c.circle(size / 2, size / 2 + 2, size / 2 - 2, darker(colour, 0.55))
    c.circle(size / 2, size / 2, size / 2 - 3, lighter(face, 0.2), WHITE, 3)
    {"draw": _paw, "shop": _bag, "settings": _gear}[kind](c, size, WHITE if not pressed else rgba("#eeeeee"))
    return c.result()


PICTURES = {
    "titlexx_yanhua.png": firework,
    **board_pictures("ready_js_di", team_frame),
    "ready_wutai.png": stage,
    "ready_cw_di.png": pet_spot,
    "ready_lb_di.png": gift_halo,
    "ready_tx_di.png": team_slot,
    "ready_tianjia.png": plus_sign,
    "ready_jb_jc.png": lambda: bonus_plate("coin"),
    "ready_bx_jc.png": lambda: bonus_plate("score"),
    "ready_dz.png": name_ribbon,
    # Over the whole lit part of the tutorial's holes on them (about 172 x 70 points round their middle).
    "ready_xz_anniu.png": lambda: button(172, 84, ORANGE),
    "ready_xz_anniu2.png": lambda: button(172, 84, ORANGE, pressed=True),
    "ready_ks_anniu.png": lambda: button(172, 84, PINK),
    "ready_ks_anniu2.png": lambda: button(172, 84, PINK, pressed=True),
    **board_pictures("readyPanel_ban", prop_board),
    "rankingScene_anniulan.png": button_bar,
    "ready_dj_anniu.png": lambda: tab(ORANGE),
    "ready_fh_anniu.png": lambda: tab(BLUE),
    "rankingScene_xitongjiangli.png": lambda: bar_icon("draw"),
    "rankingScene_xitongjiangli_2.png": lambda: bar_icon("draw", True),
    "rankingScene_shop.png": lambda: bar_icon("shop"),
    "rankingScene_shop_2.png": lambda: bar_icon("shop", True),
    "rankingScene_shezhianniu.png": lambda: bar_icon("settings"),
    "rankingScene_shezhianniu_2.png": lambda: bar_icon("settings", True),
}
