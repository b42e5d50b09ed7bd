"""The runners and pets, drawn from a few parameters each so they stay easy to tell apart."""
from .canvas import Canvas, darker, lighter, rgba

INK = rgba("#3a2418")
WHITE = rgba("#ffffff")

# role picture name -> look
ROLES = {
    "bear": dict(fur=rgba("#a0643c"), muzzle=rgba("#e8c39e"), ears="round"),
    "squirrel": dict(fur=rgba("#e58a2e"), muzzle=rgba("#fbe2c0"), ears="tuft", tail=True),
    "monkey": dict(fur=rgba("#7b4f2c"), muzzle=rgba("#f2cf9f"), ears="side"),
    "rabbit": dict(fur=rgba("#f3f0f5"), muzzle=rgba("#ffd6e3"), ears="long"),
    "tortoise": dict(fur=rgba("#6cbf4a"), muzzle=rgba("#c8ef9e"), ears="none", shell=rgba("#8a5a2b")),
    "halle": dict(fur=rgba("#f07a2a"), muzzle=rgba("#ffffff"), ears="pointy"),
    "unicorn": dict(fur=rgba("#fdf4ff"), muzzle=rgba("#ffd9f2"), ears="pointy", horn=True),
    "cookie": dict(fur=rgba("#c98a4b"), muzzle=rgba("#c98a4b"), ears="none", icing=True),
    "reindeer": dict(fur=rgba("#9a6a44"), muzzle=rgba("#e9d2b4"), ears="pointy", antlers=True),
}


def _ears(c, kind, cx, cy, r, fur, inner):
    if kind == "round":
        for sx in (-1, 1):
            c.circle(cx + sx * r * 0.75, cy - r * 0.75, r * 0.35, fur, INK, 2)
            c.circle(cx + sx * r * 0.75, cy - r * 0.75, r * 0.18, inner)
    elif kind == "long":
        for sx in (-1, 1):
            c.ellipse(cx + sx * r * 0.45 - r * 0.22, cy - r * 2.0, cx + sx * r * 0.45 + r * 0.22, cy - r * 0.5,
                      fur, INK, 2)
            c.ellipse(cx + sx * r * 0.45 - r * 0.1, cy - r * 1.8, cx + sx * r * 0.45 + r * 0.1, cy - r * 0.7, inner)
    elif kind in ("pointy", "tuft"):
        for sx in (-1, 1):
            tip = (cx + sx * r * 0.8, cy - r * (1.45 if kind == "tuft" else 1.25))
            c.polygon([(cx + sx * r * 0.25, cy - r * 0.8), tip, (cx + sx * r * 0.95, cy - r * 0.35)], fur, INK, 2)
    elif kind == "side":
        for sx in (-1, 1):
            c.circle(cx + sx * r * 1.0, cy, r * 0.32, fur, INK, 2)
            c.circle(cx + sx * r * 1.0, cy, r * 0.18, inner)


def head(c, look, cx, cy, r):
    """Draws a face centred at (cx, cy) with radius r."""
    fur, muzzle = look["fur"], look["muzzle"]
    inner = lighter(muzzle, 0.2)
    if look.get("antlers"):
        for sx in (-1, 1):
            base = (cx + sx * r * 0.45, cy - r * 0.8)
            c.line([base, (cx + sx * r * 0.8, cy - r * 1.6), (cx + sx * r * 1.2, cy - r * 1.9)], rgba("#6b4424"), r * 0.12)
            c.line([(cx + sx * r * 0.7, cy - r * 1.4), (cx + sx * r * 0.35, cy - r * 1.8)], rgba("#6b4424"), r * 0.1)
    _ears(c, look["ears"], cx, cy, r, fur, inner)
    c.circle(cx, cy, r, fur, INK, 2.5)
    if look.get("horn"):
        c.polygon([(cx - r * 0.15, cy - r * 0.85), (cx, cy - r * 1.7), (cx + r * 0.15, cy - r * 0.85)],
                  rgba("#ffd34d"), INK, 2)
    if look.get("icing"):
        c.arc(cx - r * 0.8, cy - r * 0.8, cx + r * 0.8, cy + r * 0.8, 200, 340, WHITE, r * 0.08)
    c.ellipse(cx - r * 0.5, cy + r * 0.05, cx + r * 0.5, cy + r * 0.7, muzzle)
    for sx in (-1, 1):
        c.circle(cx + sx * r * 0.38, cy - r * 0.2, r * 0.14, INK)
        c.circle(cx + sx * r * 0.38 + r * 0.05, cy - r * 0.25, r * 0.05, WHITE)
        c.circle(cx + sx * r * 0.62, cy + r * 0.2, r * 0.12, rgba("#ff8fa3", 150))
    c.ellipse(cx - r * 0.14, cy + r * 0.12, cx + r * 0.14, cy + r * 0.3, INK)
    c.arc(cx - r * 0.25, cy + r * 0.2, cx + r * 0.25, cy + r * 0.55, 20, 160, INK, r * 0.06)


def role_photo(name, size=100):
    c = Canvas(size, size)
    c.circle(size / 2, size / 2, size / 2 - 2, rgba("#fff7d6"), rgba("#e0a040"), 3)
    head(c, ROLES[name], size / 2, size * 0.58, size * 0.3)
    return c.result()


def role_figure(name, size=160):
    """Whole runner, standing, for the team screens."""
    look = ROLES[name]
    c = Canvas(size, size)
    fur = look["fur"]
    cx = size / 2
    if look.get("tail"):
        c.ellipse(cx + size * 0.08, size * 0.3, cx + size * 0.45, size * 0.85, darker(fur, 0.9), INK, 2)
    if look.get("shell"):
        c.ellipse(cx - size * 0.3, size * 0.5, cx + size * 0.3, size * 0.92, look["shell"], INK, 2.5)
    body_top = size * 0.52
    c.ellipse(cx - size * 0.22, body_top, cx + size * 0.22, size * 0.92, fur, INK, 2.5)
    c.ellipse(cx - size * 0.13, body_top + size * 0.08, cx + size * 0.13, size * 0.86, look["muzzle"])
    for sx in (-1, 1):
        c.ellipse(cx + sx * size * 0.16 - size * 0.07, size * 0.86, cx + sx * size * 0.16 + size * 0.07,
                  size * 0.97, darker(fur, 0.8), INK, 2)
    head(c, look, cx, size * 0.36, size * 0.2)
    return c.result()


PETS = {
    "sea_dog": dict(body=rgba("#8fb3c9"), accent=rgba("#dfeef7"), shape="seal"),
    "pumpkin": dict(body=rgba("#f59a23"), accent=rgba("#4f8a2a"), shape="pumpkin"),
    "renshen": dict(body=rgba("#f0d9a0"), accent=rgba("#5aa43a"), shape="root"),
    "poley": dict(body=rgba("#6fd3f0"), accent=rgba("#ffffff"), shape="blob"),
    "paper": dict(body=rgba("#ffffff"), accent=rgba("#9ab0ff"), shape="paper"),
    "youlin": dict(body=rgba("#7fcf6a"), accent=rgba("#3f7f35"), shape="goblin"),
    "danzai": dict(body=rgba("#fff4d9"), accent=rgba("#f2b84b"), shape="egg"),
    "flower": dict(body=rgba("#ff7fb0"), accent=rgba("#ffe14d"), shape="flower"),
    "cactus": dict(body=rgba("#4fbf6a"), accent=rgba("#ff6f91"), shape="cactus"),
}


def _pet_face(c, cx, cy, r):
    for sx in (-1, 1):
        c.circle(cx + sx * r * 0.35, cy, r * 0.13, INK)
        c.circle(cx + sx * r * 0.35 + r * 0.04, cy - r * 0.04, r * 0.05, WHITE)
    c.arc(cx - r * 0.2, cy + r * 0.05, cx + r * 0.2, cy + r * 0.35, 20, 160, INK, r * 0.06)


def pet_body(c, look, cx, cy, r):
    body, accent, shape = look["body"], look["accent"], look["shape"]
    if shape == "pumpkin":
        for dx in (-0.45, 0.45, 0):
            c.ellipse(cx + dx * r - r * 0.6, cy - r * 0.8, cx + dx * r + r * 0.6, cy + r * 0.8, body, INK, 2)
        c.rect(cx - r * 0.1, cy - r * 1.1, cx + r * 0.1, cy - r * 0.75, accent)
    elif shape == "flower":
        for i in range(6):
            import math
            a = i * math.pi / 3
            c.circle(cx + math.cos(a) * r * 0.7, cy + math.sin(a) * r * 0.7, r * 0.45, body, INK, 2)
        c.circle(cx, cy, r * 0.6, accent, INK, 2)
    elif shape == "cactus":
        c.rect(cx - r * 0.5, cy - r, cx + r * 0.5, cy + r, body, INK, 2, radius=r * 0.5)
        for sx in (-1, 1):
            c.rect(cx + sx * r * 0.5 - r * 0.2 + sx * r * 0.2, cy - r * 0.4, cx + sx * r * 0.5 + r * 0.2 + sx * r * 0.2,
                   cy + r * 0.2, body, INK, 2, radius=r * 0.2)
        c.circle(cx, cy - r * 1.0, r * 0.2, accent)
    elif shape == "egg":
        c.ellipse(cx - r * 0.75, cy - r, cx + r * 0.75, cy + r, body, INK, 2)
        c.line([(cx - r * 0.7, cy + r * 0.1), (cx - r * 0.3, cy - r * 0.1), (cx, cy + r * 0.15),
                (cx + r * 0.35, cy - r * 0.1), (cx + r * 0.7, cy + r * 0.1)], accent, r * 0.1)
    elif shape == "paper":
        c.polygon([(cx - r, cy - r * 0.2), (cx, cy - r), (cx + r, cy - r * 0.2), (cx, cy + r)], body, INK, 2)
        c.line([(cx, cy - r), (cx, cy + r)], accent, r * 0.06)
    elif shape == "root":
        c.ellipse(cx - r * 0.55, cy - r * 0.8, cx + r * 0.55, cy + r, body, INK, 2)
        for sx in (-1, 0, 1):
            c.line([(cx + sx * r * 0.15, cy - r * 0.8), (cx + sx * r * 0.4, cy - r * 1.3)], accent, r * 0.12)
    elif shape == "goblin":
        for sx in (-1, 1):
            c.polygon([(cx + sx * r * 0.6, cy - r * 0.3), (cx + sx * r * 1.3, cy - r * 0.7), (cx + sx * r * 0.8, cy)],
                      body, INK, 2)
        c.circle(cx, cy, r * 0.85, body, INK, 2)
        c.rect(cx - r * 0.6, cy - r * 1.0, cx + r * 0.6, cy - r * 0.6, accent, radius=r * 0.2)
    elif shape == "seal":
        c.ellipse(cx - r, cy - r * 0.7, cx + r, cy + r * 0.8, body, INK, 2)
        c.ellipse(cx - r * 0.5, cy, cx + r * 0.5, cy + r * 0.6, accent)
    else:
        c.circle(cx, cy, r, body, INK, 2)
        c.ellipse(cx - r * 0.5, cy + r * 0.1, cx + r * 0.5, cy + r * 0.7, accent)
    _pet_face(c, cx, cy - r * 0.1, r * 0.8)


def pet_picture(name, size=120):
    c = Canvas(size, size)
    pet_body(c, PETS[name], size / 2, size / 2 + size * 0.05, size * 0.32)
    return c.result()
