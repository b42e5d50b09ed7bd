"""The tutorial overlay's pictures: the pointing finger and the text bubble."""
from PIL import Image

from .canvas import Canvas, darker, lighter, rgba

INK = rgba("#3a2418")
WHITE = rgba("#ffffff")
SKIN = rgba("#ffd9b0")
BUBBLE = rgba("#2f6fcf")


def finger(size=96):
    """A hand pointing up to the left, the fingertip near the top-left corner, so that a
    finger placed below and to the right of a spot points at it (mirrored: from the left)."""
    c = Canvas(size, size)
    s = size / 96
    # Drawn pointing straight up, then turned; everything stays within the turning circle.
    c.rect(24 * s, 50 * s, 42 * s, 72 * s, SKIN, INK, 3, radius=9 * s)            # thumb
    c.rect(32 * s, 42 * s, 72 * s, 88 * s, SKIN, INK, 3, radius=15 * s)           # palm
    for k in range(3):                                                           # folded fingers
        y = (46 + k * 12) * s
        c.rect(54 * s, y, 76 * s, y + 13 * s, SKIN, INK, 2.5, radius=6.5 * s)
    c.rect(36 * s, 4 * s, 54 * s, 60 * s, SKIN, INK, 3, radius=9 * s)            # index finger
    c.rect(38 * s, 44 * s, 52 * s, 58 * s, SKIN)                                  # joins it to the palm
    c.rect(40 * s, 10 * s, 50 * s, 22 * s, lighter(SKIN, 0.5), darker(SKIN, 0.8), 1.5, radius=4 * s)  # nail
    return c.result().rotate(45, resample=Image.BICUBIC)


def bubble(width=360, height=150, tail=22):
    """A speech bubble for white text, its tail at the lower right (mirrored: lower left,
    flipped: upper right), pointing at the spot the bubble speaks of."""
    c = Canvas(width, height)
    body = height - tail
    c.polygon([(width * 0.72, body - 8), (width * 0.86, body - 8), (width * 0.93, height - 2)], WHITE)
    c.rect(2, 2, width - 2, body, WHITE, radius=28)
    c.vertical_gradient(7, 7, width - 7, body - 5, lighter(BUBBLE, 0.15), darker(BUBBLE, 0.85), radius=24)
    c.polygon([(width * 0.745, body - 10), (width * 0.845, body - 10), (width * 0.905, height - 9)],
              darker(BUBBLE, 0.85))
    c.vertical_gradient(14, 10, width - 14, body * 0.38, rgba("#ffffff", 70), rgba("#ffffff", 0), radius=18)
    return c.result()


PICTURES = {
    "cursor.png": finger,
    "gameScene_duihuak.png": bubble,
}
