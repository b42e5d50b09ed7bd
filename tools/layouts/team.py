"""The team screen's cards and its level-up dialog.

Cards are 200 x 350 items of the screen's horizontal card list (UI/shop1.json's container is
350 points high). Spots where the screen writes a caption are empty Text widgets; the
screen reads only their position and parent. Pictures the screen swaps by state (role and
pet pictures, quality panels) start as the look of the first state.

Role card front, from the top: name plate, the ring with the role, the level, the
description, the action button. Pet card: name plate, the framed pet, its skill and bonus."""
from .widgets import button, image, layout, panel, root, text

CARD = (200, 350)
CX = CARD[0] // 2
PLATE_Y = 324
TEXT_LEFT = 23  # description spots: the screen's 154-point wide text hangs from here
RING = 150      # the role's ring frame, square
RING_Y = 148    # its lower edge
LEVEL_Y = 132
ACTION_Y = 40


def hotspot(name, x, y, size):
    """A button without a picture: a place on a card that takes taps."""
    return {"type": "Button", "name": name, "x": x, "y": y, "size": list(size), "touchEnabled": True}


def card_root(name, children):
    return panel(name, 0, 0, CARD, children=children)


def role_card():
    ring = RING / 2
    frame = panel("Panel_kuang", CX - ring, RING_Y, (RING, RING), children=[
        image("xuanzhuan", ring, ring, "petScene_dj_di.png"),
        image("roleSceneContent2_dongwu", ring, ring, "ready_wenhao.png", scaleX=0.8, scaleY=0.8),
        image("roleSceneContent2_mask", ring, ring, "roleScene_mask.png"),
    ])
    front = image("roleSceneContent2_di", CX, CARD[1] / 2, "common_jb_di.png", children=[
        image("roleSceneContent2_mingzi", CX, PLATE_Y, "roleScene_js_mingzidi.png"),
        frame,
        image("roleSceneContent_Lock", CX + 58, RING_Y + 16, "suo.png"),
        image("roleSceneContent_order", 50, RING_Y + RING - 14, "roleScene_using.png", visible=False),
        image("Image_LV", 64, LEVEL_Y, "LV.png", anchor=[0, 0.5]),
        panel("Panel_max", 50, LEVEL_Y, (76, 30), anchor=[0, 0.5], backgroundImage="UI/UI/roleScene_maxlv.png",
              visible=False),
        text("description", TEXT_LEFT, LEVEL_Y - 16),
        # Above the description and the ring; the action button below stays its own.
        hotspot("Button_Select", CX, 210, (190, 250)),
        button("roleSceneContent2_sjanniu", CX, ACTION_Y, "roleScene_sjanniu.png", "roleScene_sjanniu2.png"),
    ])
    back = image("roleSceneContent2_di_0", CX, CARD[1] / 2, "roleScene_kabei.png", visible=False, children=[
        text("skill_label", TEXT_LEFT, 284),
        text("lock_label", TEXT_LEFT, 150),
        hotspot("Button_Select_0", CX, CARD[1] / 2, (190, 340)),
    ])
    return layout(card_root("roleSceneContent1", [front, back]))


# The pet list's closing card is narrower than a pet's: at the list's end, where the tutorial's
# pet step jumps it, the last pet's card (the tutorial's prize) then stands under that step's
# hole (x 660 to 860 of the screen) instead of the closing card.
PET_MORE_WIDTH = 150  # its plate's 140 points hold the 28-point title "更多宠物" with its outline
CARD_INSETS = [30, 30, 140, 290]   # common_jb_di.png's stretchable middle
PLATE_INSETS = [24, 10, 142, 24]   # roleScene_js_mingzidi.png's (190 x 44)


def _more_card(name, panel_name, plate_name, figure_name, lock_name, width=CARD[0]):
    cx = width // 2
    narrow = width < CARD[0]
    stretched = lambda size, insets: dict(nineSlice=True, capInsets=insets, size=list(size)) if narrow else {}
    figure_scale = round((width - 20) / 130, 2) if narrow else None  # the question mark's picture is 130 points
    return layout(panel(name, 0, 0, (width, CARD[1]), children=[
        image(panel_name, cx, CARD[1] / 2, "common_jb_di.png", **stretched((width, CARD[1]), CARD_INSETS), children=[
            image(plate_name, cx, PLATE_Y, "roleScene_js_mingzidi.png", **stretched((width - 10, 44), PLATE_INSETS)),
            image(figure_name, cx, 226, "roleScene_more.png", scaleX=figure_scale, scaleY=figure_scale),
            image(lock_name, cx, 140, "suo.png"),
        ]),
    ]))


def role_more_card():
    return _more_card("roleSceneContentMore", "roleSceneContent2_di", "roleSceneContent2_mingzi",
                      "roleSceneContent4_figure", "roleSceneContent4_suo")


def pet_more_card():
    return _more_card("petContentMore", "roleSceneContent_dib", "roleSceneContent_mingzi",
                      "roleSceneContent4_figure_0", "roleSceneContent4_suo_0", PET_MORE_WIDTH)


def pet_card():
    # The quality frames are 269 x 217 (the prize card shows them full size); here they are scaled.
    return layout(card_root("petContent3", [image("roleSceneContent_dib", CX, CARD[1] / 2, "common_jb_di.png",
                                                  children=[
        image("roleSceneContent_mingzi", CX, PLATE_Y, "roleScene_js_mingzidi.png"),
        image("petContent2_di", CX, 222, "petScene_c_di.png", scaleX=0.66, scaleY=0.66),
        image("roleSceneContent_dongwu", CX, 210, "ready_wenhao.png"),
        image("petContent_mask", CX, 222, "petScene_mask.png"),
        image("roleSceneContent_order", 50, 276, "roleScene_using.png", visible=False),
        image("roleSceneContent_lock", CX + 62, 172, "suo.png"),
        text("Label_Skill", TEXT_LEFT + 5, 140),
        text("Label_score", TEXT_LEFT, 88),
        hotspot("selectButton", CX, CARD[1] / 2, (190, 340)),
    ])]))


def draw_card():
    return layout(card_root("petContent", [image("bottom_panel", CX, CARD[1] / 2, "common_js_di2.png", children=[
        image("draw_pet", CX, PLATE_Y, "roleScene_js_mingzidi2.png"),
        image("petContent_draw", CX, 218, "petScene_draw.png"),
        text("price_label", CX, 122),
        button("roleSceneContent_sjanniu", CX, ACTION_Y, "roleScene_sjanniu.png", "roleScene_sjanniu2.png"),
    ])]))


# The level-up dialog: the role at the left over its fate, the five values at the right.
DIALOG = (760, 500)
ROW_X = 330                           # row icons; the screen writes each row's texts right of it
ROW_YS = (408, 352, 296, 240, 184)    # dash, giant, magnet, coin bonus, score bonus
ROW_NAMES = ("lvupinfo_fxtb", "lvupinfo_wd", "lvupinfo_ct", "lvupinfo_jb", "lvupinfo_jf")
ROW_ICONS = ("lvupinfo_fx.png", "lvupinfo_wdtb.png", "lvupinfo_cttb.png", "lvupinfo_jbtb.png", "lvupinfo_jftb.png")


def lvupinfo():
    rows = [image("lvupinfo_tiao_%d" % i, ROW_X + 175, y, "lvupinfo_tiao.png") for i, y in enumerate(ROW_YS)]
    rows += [image(name, ROW_X, y, icon) for name, y, icon in zip(ROW_NAMES, ROW_YS, ROW_ICONS)]
    board = image("lvupinfo_di", 480, 320, "lvupinfo_di.png", children=[
        image("lvupinfo_taizi", 160, 250, "lvupinfo_taizi.png"),
        image("lvupinfo_dw", 160, 300, "ready_wenhao.png"),
        image("lvupinfo_dz", 160, 420, "roleScene_js_mingzidi.png"),
        text("Label_Level", 160, 212),
        # The fate text wraps to "kuang", inside the frame drawn round it.
        image("lvupinfo_kuangdi", 160, 118, "lvupinfo_kuang.png"),
        panel("kuang", 160, 118, (244, 104), anchor=[0.5, 0.5]),
        panel("lvupinfo_sjz", 0, 0, DIALOG, children=rows),
        button("lvupinfo_anniu", ROW_X + 175, 90, "lvupinfo_anniu.png", "lvupinfo_anniu2.png"),
        button("lvupinfo_gbanniu", DIALOG[0] - 30, DIALOG[1] - 30, "lvupinfo_gbanniu.png", "lvupinfo_gbanniu2.png"),
    ])
    return layout(root("lvupinfo", [board]))


LAYOUTS = {
    "roleSceneContent1.json": role_card,
    "roleSceneContentMore.json": role_more_card,
    "petContent.json": draw_card,
    "petContent3.json": pet_card,
    "petContentMore.json": pet_more_card,
    "lvupinfo.json": lvupinfo,
}
