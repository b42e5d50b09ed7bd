"""Pictures of the lobby's prop cards and ranking ladder: the card plate, the icon well, the
count badge, the price plate and the buy button; the rank panel's board, the ladder's row
plates (the player's own row brighter), the head ring, the score plates and the rank badges
(crowns for the first three, a plain badge below them)."""
from layouts.lobby_panels import CARD_PLATE, ROW_PLATE

from .canvas import Canvas, darker, lighter, rgba
from .lobby import PROP_BOARD, board, board_pictures
from .ui import BLUE, CREAM, GREEN, INK, ORANGE, WHITE, button

SKY = rgba("#e3f4ff")


def card_plate(w=CARD_PLATE[0], h=CARD_PLATE[1]):
    """A prop card: pale blue with a white rim, a darker band along the bottom."""
    c = Canvas(w, h)
    c.rect(1, 4, w - 1, h - 1, darker(BLUE, 0.6), radius=18)
    c.rect(1, 1, w - 1, h - 4, SKY, WHITE, 3, radius=18)
    text_area = Canvas(w, h)  # see-through: on a layer of its own, or it would cut a hole
    text_area.rect(100, 10, 272, h - 14, rgba("#ffffff", 130), radius=12)
    c.paste(text_area, 0, 0)
    return c.result()


def icon_well(size=74):
    c = Canvas(size, size)
    c.circle(size / 2, size / 2 + 2, size / 2 - 2, darker(BLUE, 0.7))
    c.circle(size / 2, size / 2, size / 2 - 3, lighter(BLUE, 0.75), WHITE, 3)
    return c.result()


def pill(w, h, fill, border=WHITE):
    c = Canvas(w, h)
    c.rect(1, 2, w - 1, h - 1, darker(fill, 0.6), radius=(h - 2) / 2)
    c.rect(1, 1, w - 1, h - 3, fill, border, 2, radius=(h - 4) / 2)
    return c.result()


def rank_board(w=PROP_BOARD[0], h=PROP_BOARD[1]):
    """The rank panel's board, the prop board's twin in blue: the ladder's rows lie over it."""
    c = board(w, h, rgba("#eef7ff"), rgba("#3d86cf"), darker(BLUE, 0.55))
    c.rect(12, 12, w - 12, h - 16, rgba("#d6ebfb"), rgba("#a9cdee"), 2.5, radius=22)
    return c.result()


def row_plate(own, w=ROW_PLATE[0], h=ROW_PLATE[1]):
    """A ladder row; the player's own row is golden."""
    fill, rim = (rgba("#fff1b8"), ORANGE) if own else (CREAM, rgba("#e0c090"))
    c = Canvas(w, h)
    c.rect(1, 3, w - 1, h - 1, darker(rim, 0.7), radius=16)
    c.rect(1, 1, w - 1, h - 3, fill, rim, 3 if own else 2, radius=16)
    return c.result()


def head_ring(size=62):
    c = Canvas(size, size)
    c.circle(size / 2, size / 2, size / 2 - 2, WHITE, rgba("#e0a040"), 3)
    return c.result()


def rank_badge(place, size=58):
    """1 to 3: a gold, silver or bronze crown over a round face; others: a plain blue badge.
    The rank's number goes on the face's middle."""
    colours = {1: rgba("#ffd54f"), 2: rgba("#cfd8dc"), 3: rgba("#e0a872")}
    c = Canvas(size, size)
    s = size
    colour = colours.get(place, rgba("#7fb2e5"))
    if place in colours:
        c.polygon([(s * 0.16, s * 0.36), (s * 0.16, s * 0.06), (s * 0.34, s * 0.22), (s * 0.5, s * 0.02),
                   (s * 0.66, s * 0.22), (s * 0.84, s * 0.06), (s * 0.84, s * 0.36)], colour, INK, 2)
    c.circle(s / 2, s * 0.6, s * 0.36, colour, INK if place in colours else WHITE, 2.5)
    c.circle(s / 2, s * 0.6, s * 0.27, lighter(colour, 0.35))
    return c.result()


PICTURES = {
    **board_pictures("rankingPanel_ban", rank_board),
    "ready_ditu.png": card_plate,
    "ready_djk.png": icon_well,
    "ready_djshuliang_di.png": lambda: pill(46, 28, rgba("#ef5350")),
    "ready_jinbikuang.png": lambda: pill(136, 34, rgba("#5d3a24", 200)),
    "ready_goumai_anniu.png": lambda: button(96, 100, GREEN),
    "ready_goumai_anniu2.png": lambda: button(96, 100, GREEN, pressed=True),
    "rankinglistContent_di.png": lambda: row_plate(False),
    "di.png": lambda: row_plate(True),
    "rankinglistContent_touxiangk.png": head_ring,
    "rankinglistContent_mingzi.png": lambda: pill(134, 30, rgba("#8d6e63")),
    "tiao.png": lambda: pill(134, 30, ORANGE),
}
for _place in range(1, 5):
    PICTURES["rankingScene_hg_%d.png" % _place] = (lambda place=_place: rank_badge(place))
