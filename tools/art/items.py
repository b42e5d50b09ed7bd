"""Course objects and prop icons."""
import math

from .canvas import Canvas, darker, lighter, rgba

INK = rgba("#3a2418")
WHITE = rgba("#ffffff")

SWEET_COLOURS = ["#ff5d8f", "#ffb13b", "#7ed957", "#4fc3f7", "#b388ff",
                 "#ff7043", "#ffd54f", "#26c6da", "#ec407a", "#8d6e63"]


def sweet(index, size=48):
    """index 1..10: wrapped candies, lollipops and jelly beans in turn."""
    colour = rgba(SWEET_COLOURS[index - 1])
    c = Canvas(size, size)
    s = size
    style = index % 3
    if style == 1:  # wrapped candy
        for sx in (-1, 1):
            c.polygon([(s / 2 + sx * s * 0.2, s / 2), (s / 2 + sx * s * 0.47, s * 0.25), (s / 2 + sx * s * 0.47, s * 0.75)],
                      lighter(colour), INK, 1.5)
        c.ellipse(s * 0.22, s * 0.28, s * 0.78, s * 0.72, colour, INK, 2)
        c.arc(s * 0.3, s * 0.33, s * 0.6, s * 0.55, 190, 280, WHITE, 2)
    elif style == 2:  # lollipop
        c.line([(s / 2, s * 0.55), (s / 2, s * 0.97)], rgba("#f5f5f5"), 4)
        c.circle(s / 2, s * 0.38, s * 0.33, colour, INK, 2)
        c.arc(s * 0.27, s * 0.15, s * 0.73, s * 0.61, 0, 300, lighter(colour, 0.6), 3)
    else:  # jelly bean
        c.ellipse(s * 0.12, s * 0.25, s * 0.88, s * 0.75, colour, INK, 2)
        c.ellipse(s * 0.25, s * 0.32, s * 0.5, s * 0.45, lighter(colour, 0.6))
    return c.result()


def coin(gold=True, size=40):
    face = rgba("#ffcc33") if gold else rgba("#d9e1ea")
    c = Canvas(size, size)
    c.circle(size / 2, size / 2, size / 2 - 1.5, face, darker(face, 0.6), 2.5)
    c.circle(size / 2, size / 2, size * 0.32, lighter(face, 0.3), darker(face, 0.75), 1.5)
    c.rect(size * 0.44, size * 0.3, size * 0.56, size * 0.7, darker(face, 0.75), radius=2)
    return c.result()


def block(index, size=64):
    """1 wooden crate, 2 stone, 3 ice, 4 brick."""
    c = Canvas(size, size)
    s = size
    if index == 1:
        c.rect(2, 2, s - 2, s - 2, rgba("#c98b4a"), INK, 3, radius=4)
        c.line([(6, 6), (s - 6, s - 6)], rgba("#8c5a2b"), 5)
        c.line([(s - 6, 6), (6, s - 6)], rgba("#8c5a2b"), 5)
        c.rect(6, 6, s - 6, s - 6, None, rgba("#8c5a2b"), 3, radius=2)
    elif index == 2:
        c.rect(2, 2, s - 2, s - 2, rgba("#9ea7ad"), INK, 3, radius=8)
        c.line([(10, s * 0.4), (s * 0.45, s * 0.35), (s * 0.6, s * 0.55)], rgba("#6d767c"), 2.5)
        c.circle(s * 0.7, s * 0.3, 4, rgba("#c3cacf"))
    elif index == 3:
        c.rect(2, 2, s - 2, s - 2, rgba("#aee7ff", 235), rgba("#3a8fb7"), 3, radius=6)
        c.line([(10, 14), (24, 8)], WHITE, 4)
        c.line([(12, 24), (32, 14)], WHITE, 2)
    else:
        c.rect(2, 2, s - 2, s - 2, rgba("#c0533a"), INK, 3, radius=3)
        for row in range(4):
            y = 2 + row * (s - 4) / 4
            c.line([(4, y), (s - 4, y)], rgba("#f3d3c0"), 2)
            off = 0 if row % 2 == 0 else (s - 4) / 4
            for k in range(3):
                x = 2 + off + k * (s - 4) / 2
                if 4 < x < s - 4:
                    c.line([(x, y), (x, y + (s - 4) / 4)], rgba("#f3d3c0"), 2)
    return c.result()


def bubble(size=80):
    c = Canvas(size, size)
    c.circle(size / 2, size / 2, size / 2 - 2, rgba("#bfe9ff", 90), rgba("#ffffff", 220), 3)
    c.arc(size * 0.18, size * 0.18, size * 0.6, size * 0.6, 190, 260, rgba("#ffffff", 230), 4)
    return c.result()


def _wing(c, cx, cy, s, colour):
    for k in range(3):
        c.ellipse(cx - s * 0.05, cy - s * 0.3 + k * s * 0.14, cx + s * 0.42 - k * s * 0.08, cy - s * 0.12 + k * s * 0.14,
                  colour, INK, 1.5)


def icon(kind, size=56):
    """Prop icons: dash, shield, magnet, giant star, start dashes, death dashes."""
    c = Canvas(size, size)
    s = size
    if kind == "dash":  # a winged boot
        _wing(c, s * 0.45, s * 0.5, s, WHITE)
        c.rect(s * 0.2, s * 0.25, s * 0.45, s * 0.7, rgba("#ff5252"), INK, 2, radius=4)
        c.rect(s * 0.15, s * 0.62, s * 0.6, s * 0.8, rgba("#ff5252"), INK, 2, radius=5)
    elif kind == "shield":
        c.polygon([(s / 2, s * 0.08), (s * 0.88, s * 0.22), (s * 0.8, s * 0.62), (s / 2, s * 0.92),
                   (s * 0.2, s * 0.62), (s * 0.12, s * 0.22)], rgba("#42a5f5"), INK, 2.5)
        c.polygon([(s / 2, s * 0.2), (s * 0.74, s * 0.3), (s * 0.68, s * 0.58), (s / 2, s * 0.78)],
                  rgba("#90caf9"))
    elif kind == "magnet":
        c.arc(s * 0.15, s * 0.1, s * 0.85, s * 0.8, 180, 360, rgba("#e53935"), s * 0.18)
        c.line([(s * 0.24, s * 0.45), (s * 0.24, s * 0.85)], rgba("#e53935"), s * 0.18)
        c.line([(s * 0.76, s * 0.45), (s * 0.76, s * 0.85)], rgba("#e53935"), s * 0.18)
        c.rect(s * 0.15, s * 0.72, s * 0.33, s * 0.9, rgba("#eeeeee"))
        c.rect(s * 0.67, s * 0.72, s * 0.85, s * 0.9, rgba("#eeeeee"))
    elif kind == "giant":
        pts = []
        for i in range(10):
            r = s * (0.45 if i % 2 == 0 else 0.2)
            a = -math.pi / 2 + i * math.pi / 5
            pts.append((s / 2 + r * math.cos(a), s / 2 + r * math.sin(a)))
        c.polygon(pts, rgba("#ffd740"), INK, 2)
    elif kind in ("start_dash", "start_dash_long", "death_dash", "death_dash_long", "revive"):
        colour = {"start_dash": rgba("#66bb6a"), "start_dash_long": rgba("#ffa726"),
                  "death_dash": rgba("#ab47bc"), "death_dash_long": rgba("#ec407a"),
                  "revive": rgba("#ef5350")}[kind]
        c.circle(s / 2, s / 2, s * 0.44, colour, INK, 2.5)
        if kind == "revive":
            c.polygon([(s / 2, s * 0.78), (s * 0.22, s * 0.46), (s * 0.3, s * 0.28), (s / 2, s * 0.38),
                       (s * 0.7, s * 0.28), (s * 0.78, s * 0.46)], WHITE)
        else:
            for k in range(2 if kind.endswith("long") else 1):
                dx = k * s * 0.16
                c.polygon([(s * 0.3 + dx, s * 0.3), (s * 0.55 + dx, s / 2), (s * 0.3 + dx, s * 0.7)], WHITE)
            if kind.startswith("death"):
                c.circle(s * 0.72, s * 0.3, s * 0.1, rgba("#ffffff"))
    else:
        raise ValueError(kind)
    return c.result()


def bridge(part, size=(32, 24)):
    """part 1 left end, 2 middle plank, 3 right end."""
    w, h = size
    c = Canvas(w, h)
    c.rect(0, h * 0.2, w, h * 0.75, rgba("#b07a43"), INK, 2, radius=2)
    c.line([(0, h * 0.48), (w, h * 0.48)], rgba("#8a5a2b"), 1.5)
    if part in (1, 3):
        x = 4 if part == 1 else w - 4
        c.line([(x, 0), (x, h)], rgba("#6d4322"), 5)
    c.line([(0, h * 0.15), (w, h * 0.15)], rgba("#d9b07a"), 2)
    return c.result()
