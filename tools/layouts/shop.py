"""Layout of one card of the shop's list (UI/shopjbContent.json): a sweets or coins row, or an
item package.

The list lays its cards side by side in the frame's 350-point container. A row card shows its
picture, the amount 120 points below the picture's centre and the price on the buy button; a
package card shows its name on the strip, its picture and its description, whose top-left corner
is 5 points left of "Label_description"."""
from .widgets import button, image, layout, panel, text

CARD = (222, 350)  # the list's item; the plate inside leaves a gap between neighbours
PLATE = (208, 340)
PICTURE_Y = 228
BUTTON_Y = 46
STRIP_Y = 306


def shopjb_content():
    w, h = PLATE
    plate = image("shop1_jinbi1_0", CARD[0] // 2, CARD[1] // 2, "shop_kapian.png", children=[
        image("Image_tiao", w // 2, STRIP_Y, "shop_tiao.png"),
        text("Label_name", w // 2, STRIP_Y + 2),
        image("shop1_jinbi1", w // 2, PICTURE_Y, "shop_tl1.png"),
        text("Label_description", 26, 152),
        button("shop1_anniu", w // 2, BUTTON_Y, "shop_anniu.png", "shop_anniu2.png"),
    ])
    return layout(panel("shopjbContent", 0, 0, CARD, children=[plate]))


LAYOUTS = {
    "shopjbContent.json": shopjb_content,
}
