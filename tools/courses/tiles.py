"""The course tilesets: one row of nine 32-point tiles per look."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))

from art.canvas import Canvas, darker, rgba  # noqa: E402

from .tmx import TILE, tileset_xml  # noqa: E402

# gids (firstgid 1): ground block edges and fill, then a one-tile-high ledge
TOP_LEFT, TOP, TOP_RIGHT, LEFT, FILL, RIGHT, LEDGE_LEFT, LEDGE, LEDGE_RIGHT = range(1, 10)

LOOKS = {
    # name: (surface, surface edge, soil, soil dots)
    "tiles1": (rgba("#6ccf4f"), rgba("#3f9a2c"), rgba("#b9774a"), rgba("#9a5e36")),
    "tiles3": (rgba("#ffd1e8"), rgba("#ff8fc2"), rgba("#c98bd9"), rgba("#ffffff", 160)),
    "tiles4": (rgba("#ffffff"), rgba("#b3c7ff"), rgba("#d9e4ff"), rgba("#ffffff", 200)),
    "tiles5": (rgba("#8f7fa8"), rgba("#4c3d66"), rgba("#5b4b73"), rgba("#3e3152")),
}
THEME_TILESET = {1: "tiles1", 3: "tiles3", 4: "tiles4", 5: "tiles5"}


def _tile(kind, look):
    surface, edge, soil, dots = look
    c = Canvas(TILE, TILE)
    left = kind in (TOP_LEFT, LEFT, LEDGE_LEFT)
    right = kind in (TOP_RIGHT, RIGHT, LEDGE_RIGHT)
    top = kind in (TOP_LEFT, TOP, TOP_RIGHT, LEDGE_LEFT, LEDGE, LEDGE_RIGHT)
    ledge = kind in (LEDGE_LEFT, LEDGE, LEDGE_RIGHT)
    x0 = 2 if left else 0
    x1 = TILE - 2 if right else TILE
    c.rect(x0, 0, x1, TILE - (3 if ledge else 0), soil, radius=4 if (ledge and (left or right)) else 0)
    for dx, dy in ((8, 20), (22, 12), (14, 27)):
        if x0 < dx < x1:
            c.circle(dx, dy, 2, dots)
    if top:
        c.rect(x0, 0, x1, 10, surface)
        c.rect(x0, 10, x1, 13, edge)
    if left:
        c.rect(0, 0, 3, TILE - (3 if ledge else 0), darker(soil, 0.75))
    if right:
        c.rect(TILE - 3, 0, TILE, TILE - (3 if ledge else 0), darker(soil, 0.75))
    if ledge:
        c.rect(x0, TILE - 5, x1, TILE - 2, darker(soil, 0.8))
    return c.result()


def write_tilesets(out_dir):
    from PIL import Image
    for name, look in LOOKS.items():
        strip = Image.new("RGBA", (TILE * 9, TILE), (0, 0, 0, 0))
        for kind in range(1, 10):
            strip.paste(_tile(kind, look), ((kind - 1) * TILE, 0))
        strip.save(os.path.join(out_dir, name + ".png"))
        with open(os.path.join(out_dir, name + ".tsx"), "w", encoding="utf-8") as f:
            f.write(tileset_xml(name, name + ".png", 9))


def paint_block(tile_map, x, bottom, width, top):
    """Paints the tiles of a solid rectangle (points, multiples of a tile)."""
    c0, c1 = int(x // TILE), int((x + width) // TILE)
    r0, r1 = int(bottom // TILE), int(top // TILE)
    ledge = r1 - r0 == 1
    for col in range(c0, c1):
        for row in range(r0, r1):
            first, last = col == c0, col == c1 - 1
            if ledge:
                gid = LEDGE_LEFT if first else LEDGE_RIGHT if last else LEDGE
            elif row == r1 - 1:
                gid = TOP_LEFT if first else TOP_RIGHT if last else TOP
            else:
                gid = LEFT if first else RIGHT if last else FILL
            tile_map.set_tile(col, row, gid)
