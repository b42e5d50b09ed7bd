"""Layouts of the seven-day login gift: the dialog with its frame, title ribbon and claim button,
and one day card, which the dialog loads seven times.

The dialog is the usual 960 x 640 root; its panel "dj" is a point at the dialog's centre, and the
screen lays the seven cards out from it on a grid of 150 x 149 points (four on the upper row,
three on the lower one), so that the claim button takes the eighth place of the grid."""
from .widgets import SCREEN, button, image, layout, number, panel, root, text

W, H = SCREEN
CARD = (140, 140)
# The cards' lower-left corners in "dj", as the screen places them.
CARD_SPOTS = [(-284, -3), (-134, -3), (16, -3), (166, -3), (-284, -152), (-134, -152), (16, -152)]
CLAIM_SPOT = (166, -152)  # the grid's eighth place
GRID_LEFT, GRID_RIGHT = -284, 166 + CARD[0]
GRID_BOTTOM, GRID_TOP = -152, -3 + CARD[1]
FRAME_MARGIN = 26
TITLE_ROOM = 60  # above the grid, for the ribbon
FRAME = (GRID_RIGHT - GRID_LEFT + 2 * FRAME_MARGIN, GRID_TOP - GRID_BOTTOM + 2 * FRAME_MARGIN + TITLE_ROOM)
FRAME_CENTRE = ((GRID_LEFT + GRID_RIGHT) / 2, (GRID_BOTTOM - FRAME_MARGIN + GRID_TOP + FRAME_MARGIN + TITLE_ROOM) / 2)
# "dj" sits where the frame's centre lands on the window's centre.
DJ_AT = (W / 2 - FRAME_CENTRE[0], H / 2 - FRAME_CENTRE[1])
PROPS_SHEET = "pictures/GameProps.plist"  # the prop rewards are frames of it
# The reward pictures are 48 to 64 points (the props shown at half size): their holder
# magnifies them to fill the card between its title and its count.
PICTURE_HOLDER_SCALE = 1.4


def dialog():
    claim_x = CLAIM_SPOT[0] + CARD[0] / 2
    dj = panel("dj", DJ_AT[0], DJ_AT[1], (0, 0), children=[
        image("login_di", FRAME_CENTRE[0], FRAME_CENTRE[1], "login_di.png"),
        image("login_biaoti", FRAME_CENTRE[0], FRAME_CENTRE[1] + FRAME[1] / 2 - 8, "login_biaoti.png"),
        image("login_liwu", claim_x, CLAIM_SPOT[1] + 98, "login_liwu.png"),
        button("login_lqanniu", claim_x, CLAIM_SPOT[1] + 34, "login_lqanniu.png", "login_lqanniu2.png"),
    ])
    return layout(root("login", [dj]))


def card():
    fw, fh = CARD[0] - 4, CARD[1] - 4
    cx = fw / 2
    frame = image("login_dikuang", CARD[0] / 2, CARD[1] / 2, "login_dikuang.png", children=[
        image("login_today", cx, fh / 2, "login_today.png", visible=False),
        text("Label_3", cx, fh - 18),  # the day's title, on the card's header
        panel("login_tu", cx, 68, (0, 0), scaleX=PICTURE_HOLDER_SCALE, scaleY=PICTURE_HOLDER_SCALE, children=[
            image("Image_2", 0, 0, "ready_wenhao.png", scaleX=0.5, scaleY=0.5),
        ]),
        image("login_ylq", cx, fh / 2 - 6, "login_ylq.png", visible=False),
        text("Label_6", cx, fh / 2 - 6),  # the received band's text, turned with the band
        number("Label_4", cx, 17, "number7"),
    ])
    return layout(panel("xiaokapian", 0, 0, CARD, children=[frame]), sheets=[PROPS_SHEET])


LAYOUTS = {
    "login.json": dialog,
    "xiaokapian.json": card,
}
