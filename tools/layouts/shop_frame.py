"""The frame the shop and the team screen share (UI/shop1.json): a row of tab buttons with the
back button at its left, and the framed container their card list fills.

The shop uses the back button and three tabs; the team screen the back button and the two
right-hand tabs. The tutorial's hints on the team screen cut their holes around the back
button (centre 170, 488) and the right-most tab (790, 488), so those two keep their places."""
from .widgets import button, image, layout, panel, root

TAB_Y = 488
BACK_X, SWEETS_X, COINS_X, PACKAGES_X = 170, 410, 600, 790
FRAME = (920, 380)
FRAME_CENTRE = (480, 265)
LIST_ORIGIN = (15, 15)  # the container's lower-left corner inside the frame
LIST_SIZE = (890, 350)  # cards are 350 points high


def _tab(name, x, lit=False, **extra):
    picture = "shop_goumai_di.png" if lit else "shop_goumai_di2.png"
    return button(name, x, TAB_Y, picture, **extra)


def shop1():
    buttons = panel("shop1_anniuzu", 0, 0, (960, 640), children=[
        button("shop1_fh_di", BACK_X, TAB_Y, "shop_fanhui_di.png", "shop_fanhui_di2.png"),
        # The shop shows neither this tab nor the gift marker; a screen that wants them shows them.
        _tab("shop1_goumaitl_di", SWEETS_X, visible=False),
        _tab("shop1_goumaijinbi_di", SWEETS_X, lit=True),
        _tab("shop1_goumaizuanshi_di", COINS_X),
        _tab("shop1_goumaitl_di_0", PACKAGES_X),
        # Where the shop's package hint glows: the upper right end of the packages tab.
        button("Button_gift", PACKAGES_X + 72, TAB_Y + 22, "gift1.png", visible=False, touchEnabled=False,
               scaleX=0.45, scaleY=0.45),
    ])
    frame = image("shop1_kuang_di", FRAME_CENTRE[0], FRAME_CENTRE[1], "shop1_kuang_di.png", children=[
        panel("chenrongqi", LIST_ORIGIN[0], LIST_ORIGIN[1], LIST_SIZE),
    ])
    return layout(root("shop1", [frame, buttons]))


LAYOUTS = {
    "shop1.json": shop1,
}
