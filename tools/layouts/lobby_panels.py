"""Layouts of the lobby's rank panel (UI/rankingPanel2.json, on the prop panel's frame) and of
what the prop and rank panels fill: one prop card (UI/readyContent.json) and one row of the
ranking ladder (UI/rankinglistContent.json).

Prop card: the code puts the count on the badge 4 points up, the price 13 points below the coin
icon's middle starting near its right edge, the description centred on "description" and the
buy caption on the button. Ladder row: the number on the crown, the head in its ring, the
caption 30 points right of "Label_10", the score on its plate and the grade at the right."""
from .lobby import panel_frame
from .widgets import button, image, layout, panel, text

# A list item; the list lays items 15 points into each other. The sizes put the second
# card's buy button over the whole of the tutorial's prop-buy hole (80 x 80 around
# (420, 313) on a 960 x 640 lobby) while the list shows its first card.
CARD = (384, 140)
CARD_PLATE = (376, 128)
ROW = (382, 80)  # a ladder row; the code lays rows 7 points in from the list's left side
ROW_PLATE = (376, 74)


def ready_content():
    w, h = CARD_PLATE
    card = image("ready_ditu", CARD[0] // 2, CARD[1] // 2, "ready_ditu.png", children=[
        image("ready_djk", 58, h / 2, "ready_djk.png"),
        image("ready_dj", 58, h / 2 + 2, "szh.png", scaleX=0.7, scaleY=0.7),
        image("ready_djshuliang_di", 90, 32, "ready_djshuliang_di.png"),
        text("description", 188, 86),
        image("ready_jinbikuang", 188, 38, "ready_jinbikuang.png"),
        image("ready_djk_jb", 136, 38, "ready_jinbi.png", scaleX=0.7, scaleY=0.7),
        button("ready_goumai_anniu", 306, h / 2, "ready_goumai_anniu.png", "ready_goumai_anniu2.png"),
    ])
    return layout(panel("readyContent", 0, 0, CARD, children=[card]))


def rankinglist_content():
    w, h = ROW_PLATE
    head = image("rankinglistContent_touxiangk", 104, h / 2, "rankinglistContent_touxiangk.png", children=[
        image("rankinglistContent_touxiangbian", 31, 31, "xiong.png", frame=True, scaleX=0.54, scaleY=0.54),
    ])
    row = image("rankinglistContent_di", ROW[0] // 2, ROW[1] // 2, "rankinglistContent_di.png", children=[
        image("rankinglistContent_hg", 42, h / 2, "rankingScene_hg_4.png"),
        head,
        text("Label_10", 160, 54),
        image("rankinglistContent_mingzi", 212, 22, "rankinglistContent_mingzi.png"),
        image("Image_9", 330, h / 2, "resultScene_d.png", scaleX=0.5, scaleY=0.5),
    ])
    return layout(panel("rankinglistContent", 0, 0, ROW, children=[row]), sheets=["pictures/RolePhotos.plist"])


def ranking_panel2():
    return panel_frame("rankingPanel2", "rankingPanel_ban")


LAYOUTS = {
    "rankingPanel2.json": ranking_panel2,
    "readyContent.json": ready_content,
    "rankinglistContent.json": rankinglist_content,
}
