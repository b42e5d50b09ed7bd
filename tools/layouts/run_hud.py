"""Layouts drawn over a running course: the HUD, the start-prop button and the boss warning."""
from .widgets import SCREEN, action, button, image, key, layout, loading_bar, number, panel, root, text

W, H = SCREEN
HEAD_PLACES_X = (636, 716, 796)  # left to right; a short team fills them from the right
TOP_ROW_Y = 596
RUN_BUTTON_MARGIN = 100  # centre of the jump and slide buttons from their screen corner
DISTANCE_PLATE, SCORE_PLATE, BONUS_BAR = (250, 56), (270, 56), (300, 30)
PROP_BOX = 146  # side of the start-prop button's box, as the start-prop hint frames it


def plate(name, size, picture):
    """The picture behind a HUD panel's content (an image child, drawn before the panel's other children)."""
    return image(name, size[0] / 2, size[1] / 2, picture, z=-1)


def game_scene():
    distance = panel("jvli_di", 16, 570, DISTANCE_PLATE, tag=11, children=[
        plate("jvli_tu", DISTANCE_PLATE, "gameScene_jvli_di.png"),
        text("jvli_label", 48, 28),
        number("jvli_num", 186, 28, "number6_0", tag=12),  # the number's right edge
        text("mi_label", 218, 28),
    ])
    score = panel("fenshu_di", 282, 570, SCORE_PLATE, tag=13, children=[
        plate("fenshu_tu", SCORE_PLATE, "gameScene_fenshu_di.png"),
        text("fenshu_label", 48, 28),
        number("fenshu_num", 136, 28, "number6_0", tag=14),  # the number's right edge is 70 further
        text("fen_label", 238, 28),
    ])
    bonus_bar = panel("jiangli_tiao", 16, 520, BONUS_BAR, tag=5, children=[
        plate("jiangli_tu", BONUS_BAR, "gameScene_loading1.png"),
        loading_bar("jiangli_jindu", 150, 15, "gameScene_loading2.png", tag=6),
        image("tisheng", 324, 15, "gameScene_tisheng.png", visible=False),
    ])
    heads = [image("Image_%d" % (11 + i), x, TOP_ROW_Y, "ready_wenhao.png") for i, x in enumerate(HEAD_PLACES_X)]
    tree = root("gameScene", [
        distance, score, bonus_bar, *heads,
        button("gameScene_zanting", 910, TOP_ROW_Y, "gameScene_zanting.png", "gameScene_zanting_2.png"),
        button("gameScene_left", RUN_BUTTON_MARGIN, RUN_BUTTON_MARGIN, "gameScene_left.png"),
        button("gameScene_right", W - RUN_BUTTON_MARGIN, RUN_BUTTON_MARGIN, "gameScene_right.png"),
    ])
    return layout(tree, sheets=["pictures/RolePhotos.plist"])


def start_prop():
    # The button sits where the start-prop hint's bubble expects it: its box from (w/2 - 75, h/2 - 70).
    centre = PROP_BOX // 2
    container = panel("gameScene_cengrongqi_0", W // 2 - 75, H // 2 - 70, (PROP_BOX, PROP_BOX), children=[
        button("gameScene_daojuanniu_0", centre, centre, "gameScene_daoju_di.png"),
        image("gameScene_feixingdaoju_0", centre, centre, "swfx.png", frame=True, z=1),
    ])
    return layout(root("daojuanniu", [container]), sheets=["pictures/GameProps.plist"])


WARNING_FRAMES = 144  # 2.4 s: gone before the boss map begins 2.5 s after the warning shows


def boss_warning():
    band_y = H // 2 + 40
    tree = root("warning", [image("warning_di", W // 2, band_y, "warning_di.png"),
                            image("warning_zi", W // 2, band_y, "warning_zi.png")])
    end = WARNING_FRAMES
    band = [key(0, opacity=0, scaleX=1, scaleY=0.2), key(12, opacity=255, scaleY=1),
            key(end - 12, opacity=255, scaleY=1), key(end, opacity=0, scaleY=0.2)]
    blink = [key(0, opacity=0, scaleX=1.6, scaleY=1.6), key(12, opacity=255, scaleX=1, scaleY=1)]
    for n, frame in enumerate(range(30, end - 12, 18)):
        blink.append(key(frame, opacity=90 if n % 2 == 0 else 255))
    blink += [key(end - 12, opacity=255), key(end, opacity=0)]
    return layout(tree, [action("tmdi", end, {"warning_di": band, "warning_zi": blink})])


LAYOUTS = {
    "gameScene.json": game_scene,
    "daojuanniu.json": start_prop,
    "warning.json": boss_warning,
}
