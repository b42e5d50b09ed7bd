"""The frame around the card list of the shop and the team screen."""
from .canvas import Canvas, darker, lighter, rgba
from .ui import WHITE

WOOD = rgba("#e9a45b")


def list_frame(w=920, h=380, inset=12):
    """A warm plank frame with a pale well; the cards stand in the well."""
    c = Canvas(w, h)
    c.rect(1, 4, w - 1, h - 1, darker(WOOD, 0.55), radius=26)
    c.vertical_gradient(1, 1, w - 1, h - 4, lighter(WOOD, 0.25), WOOD, radius=26)
    c.rect(1, 1, w - 1, h - 4, None, WHITE, 3, radius=26)
    c.rect(inset, inset, w - inset, h - inset, rgba("#fff6e4"), darker(WOOD, 0.7), 3, radius=18)
    c.vertical_gradient(inset + 4, inset + 4, w - inset - 4, inset + 40, rgba("#000000", 40), rgba("#000000", 0),
                        radius=14)
    return c.result()


PICTURES = {
    "shop1_kuang_di.png": list_frame,
}
