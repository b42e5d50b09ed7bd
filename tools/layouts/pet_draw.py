"""Layouts of the pet draw: the lottery machine with its reel cards, the prize card with its two
faces (the front is also the content of the tutorial and daily reward cards), and the mailbox.

The machine, the prize card and the mailbox are 960 x 640 roots that their layers centre; a reel
card, a prize card face and a mailbox row are roots of their own size, which their screens read."""
from .widgets import SCREEN, action, button, image, key, layout, number, panel, root, text

W, H = SCREEN
CX, CY = W // 2, H // 2
PROPS_SHEET = "pictures/GameProps.plist"  # the prop pictures the cards show are frames of it

# --- the lottery machine --------------------------------------------------------------------------

MACHINE = (560, 500)
MACHINE_AT = (440, 310)
MACHINE_ORIGIN = (MACHINE_AT[0] - MACHINE[0] // 2, MACHINE_AT[1] - MACHINE[1] // 2)
# The reel's window is centred 81 and 100 points up and right of "panel_tag" (the reel's clipping
# node sits there); the reel rests its winner 11 points below the window's centre.
WINDOW_CENTRE = (390, 330)
REEL_ORIGIN = (WINDOW_CENTRE[0] - 81, WINDOW_CENTRE[1] - 100)
# The lever's ball: the tutorial's hole over it is centred at (w / 2 + 145, h / 2 - 50).
LEVER_AT = (CX + 145, CY - 50)
TRACK = (44, 190)
BALL_REST = 150  # the ball's height on its track
BALL_PULLED = 40
ARROW_X = 380  # in the machine, left of the lever's column


def _machine_local(x, y):
    return x - MACHINE_ORIGIN[0], y - MACHINE_ORIGIN[1]


def _lamps():
    """Bulbs round the window's bezel, in the order the lamp action lights them."""
    wx, wy = _machine_local(*WINDOW_CENTRE)
    left, right = wx - 82 - 30, wx + 82 + 30          # the window is 164 points wide
    bottom, top = wy - 126 - 30, wy + 104 + 30        # and reaches 126 below its centre, 104 above
    middle = (bottom + top) / 2
    spots = [(wx + dx, top) for dx in (-80, -40, 0, 40, 80)]
    spots += [(right, middle + dy) for dy in (90, 30, -30, -90)]
    spots += [(wx + dx, bottom) for dx in (80, 40, 0, -40, -80)]
    spots += [(left, middle + dy) for dy in (-90, -30, 30, 90)]
    return spots


def _lamp_name(i):
    return "petchouqu_deng_%d" % (i + 1)


LAMP_FRAMES = 36


def machine():
    track_x, track_y = _machine_local(LEVER_AT[0], LEVER_AT[1] - BALL_REST + TRACK[1] / 2)
    price_y = 70
    body = image("petchouqu_di", MACHINE_AT[0], MACHINE_AT[1], "petchouqu_di.png", children=[
        text("petchouqu_label", 314, 456),  # the title's 288-point line, left-aligned, centred here
        *[image(_lamp_name(i), x, y, "petchouqu_deng.png") for i, (x, y) in enumerate(_lamps())],
        image("petchouqu_jiage", 230, price_y, "petchouqu_jiage.png"),
        text("petchouqu_xiaohao", 168, price_y),
        image("petchouqu_zuanshi", 214, price_y, "common_zuanshi.png"),
        number("petchouqu_shuzi", 240, price_y, "number7"),
        image("petchouqu_jiantou", ARROW_X, LEVER_AT[1] - MACHINE_ORIGIN[1], "petchouqu_jiantou.png"),
        image("petchouqu_tiao", track_x, track_y, "petchouqu_tiao.png", children=[
            image("petchouqu_qiu", TRACK[0] / 2, BALL_REST, "petchouqu_yaoganqiu.png"),
        ]),
        button("petchouqu_tc", 528, 468, "petchouqu_tc.png", "petchouqu_tc2.png"),
    ])
    reel_host = panel("panel_tag", REEL_ORIGIN[0], REEL_ORIGIN[1], (162, 200))
    # Lamps light in two alternating halves, round and round while the screen is open.
    half = LAMP_FRAMES // 2
    lamps = action("deng", LAMP_FRAMES, {_lamp_name(i): (
        [key(0, opacity=255), key(half - 1, opacity=255), key(half, opacity=70), key(LAMP_FRAMES, opacity=70)]
        if i % 2 == 0 else
        [key(0, opacity=70), key(half - 1, opacity=70), key(half, opacity=255), key(LAMP_FRAMES, opacity=255)])
        for i in range(len(_lamps()))}, loop=True)
    arrow_y = LEVER_AT[1] - MACHINE_ORIGIN[1]
    arrow = action("jiantou", 40, {"petchouqu_jiantou": [
        key(0, x=ARROW_X, y=arrow_y), key(20, x=ARROW_X + 10, y=arrow_y), key(40, x=ARROW_X, y=arrow_y)]}, loop=True)
    ball_x = TRACK[0] / 2
    pull = action("qiu", 40, {"petchouqu_qiu": [
        key(0, x=ball_x, y=BALL_REST), key(10, x=ball_x, y=BALL_PULLED), key(18, x=ball_x, y=BALL_PULLED),
        key(40, x=ball_x, y=BALL_REST)]})
    return layout(root("petchouqu", [body, reel_host]), [lamps, arrow, pull], sheets=[PROPS_SHEET])


# One reel card: its picture is a little shorter than its place on the strip, so that a card has
# left the window (which is as tall as a place) before the strip moves it to its top.
REEL_CARD = (164, 230)
REEL_FACE = (150, 200)


def reel_card():
    fx, fy = REEL_FACE
    face = image("card", REEL_CARD[0] / 2, REEL_CARD[1] / 2, "petchouqu_kapai.png", children=[
        image("Image_14", fx / 2, 112, "ready_wenhao.png"),
        image("cark_s", 26, fy - 26, "card_s.png"),
        image("card_1", fx / 2, fy / 2, "card_1.png"),
    ])
    return layout(panel("petchouqu_0", 0, 0, REEL_CARD, children=[
        face,
        number("Label_12", REEL_CARD[0] / 2, 44, "number7"),
    ]), sheets=[PROPS_SHEET])


# --- the prize card -------------------------------------------------------------------------------

# Faces and plates keep their pictures' own sizes (200 x 350 and 190 x 44) whatever the quality;
# the 269 x 217 quality frames are shown smaller.
FACE = (200, 350)
PLATE_Y = 318
FRAME_SCALE = (0.72, 0.92)
TURN_AT = (FACE[0] - 28, 30)
# The prize pictures are 64 to 160 points; the cards show pets at half size and the rest at
# the picture widget's scale, so the picture's holder magnifies them all to fill the frame.
PICTURE_HOLDER_SCALE = 1.5
PICTURE_SCALE = 0.7


def _face(children):
    return image("petgetContent_di", FACE[0] / 2, FACE[1] / 2, "common_jb_di.png", children=children)


def _plate():
    return image("petgetContent_mz", FACE[0] / 2, PLATE_Y, "roleScene_js_mingzidi.png")


def prize_front():
    inner = panel("petgetContent_nk", 0, 40, (FACE[0], 260), children=[
        image("petgetContent_di", FACE[0] / 2, 150, "petScene_c_di.png", scaleX=FRAME_SCALE[0],
              scaleY=FRAME_SCALE[1]),
        image("Image_7", FACE[0] / 2, 86, "petget_dizuo.png"),
        number("Label_12", FACE[0] / 2, 20, "number7"),
    ])
    holder = panel("petgetContent_tu", FACE[0] / 2, 200, (0, 0), scaleX=PICTURE_HOLDER_SCALE,
                   scaleY=PICTURE_HOLDER_SCALE, children=[
        image("petgetContent_dw", 0, 0, "ready_wenhao.png", scaleX=PICTURE_SCALE, scaleY=PICTURE_SCALE),
    ])
    # The turn button shows only on a pet's card, which its screen makes turnable.
    return layout(panel("petgetContent", 0, 0, FACE, children=[
        _face([_plate()]),
        inner,
        holder,
        button("xuanzhuan", TURN_AT[0], TURN_AT[1], "petget_xuanzhuan.png", "petget_xuanzhuan2.png",
               visible=False, touchEnabled=False),
    ]), sheets=[PROPS_SHEET])


def prize_back():
    # The screen writes the description centred 10 points right of "Label_up" and the bonuses
    # 30 points right of "Label_down", both 174 points wide.
    return layout(panel("petgetContent_0", 0, 0, FACE, children=[
        _face([
            _plate(),
            image("petgetContent_wz", FACE[0] / 2, 172, "petget_wenzidi.png"),  # behind the texts
            text("Label_up", FACE[0] / 2 - 10, 232),
            image("petgetContent_fgx", FACE[0] / 2, 168, "petget_fenge.png"),
            text("Label_down", FACE[0] / 2 - 30, 112),
        ]),
        button("xuanzhuan_0", TURN_AT[0], TURN_AT[1], "petget_xuanzhuan.png", "petget_xuanzhuan2.png",
               touchEnabled=False),
    ]))


GLOW = 460
BUTTON_Y = 90
BACK_X = CX - 145      # under the tutorial's hole at (w / 2 - 145, h / 2 - 230): the way back to the lobby
CONTINUE_X = CX + 145
ENTRANCE_FRAMES = 30


def prize_card():
    glow = image("donghua2", CX, 370, "petget_guang.png", children=[
        panel("petget_cwt", (GLOW - FACE[0]) / 2, (GLOW - FACE[1]) / 2, FACE),
        button("petget_dianw", 15, 250, "petget_dianw.png", touchEnabled=False),
    ])
    tree = root("petget", [
        glow,
        button("rebornScene_back", BACK_X, BUTTON_Y, "shop_fanhui_di.png", "shop_fanhui_di2.png"),
        button("rebornScene_continue", CONTINUE_X, BUTTON_Y, "common_button_red.png", "common_button_red2.png"),
    ])
    fade_in = [key(0, opacity=0), key(18, opacity=0), key(ENTRANCE_FRAMES, opacity=255)]
    entrance = action("chuchang", ENTRANCE_FRAMES, {
        "donghua2": [key(0, opacity=0, scaleX=0.1, scaleY=0.1), key(10, opacity=255),
                     key(16, scaleX=1.12, scaleY=1.12), key(24, scaleX=0.96, scaleY=0.96),
                     key(ENTRANCE_FRAMES, scaleX=1, scaleY=1)],
        "rebornScene_back": fade_in,
        "rebornScene_continue": fade_in,
    })
    linger = action("tingliu", 40, {"donghua2": [
        key(0, scaleX=1, scaleY=1), key(20, scaleX=1.04, scaleY=1.04), key(40, scaleX=1, scaleY=1)]})
    return layout(tree, [entrance, linger])


# --- the mailbox ----------------------------------------------------------------------------------

MAIL_PANEL = (720, 470)
MAIL_FRAME = (680, 320)
MAIL_ROW = (650, 92)


def mail_panel():
    frame = image("messagePanel1_kuang", MAIL_PANEL[0] / 2, 250, "messagePanel1_kuang.png", children=[
        panel("messagePanel1_cengrongqi", 10, 10, (MAIL_FRAME[0] - 20, MAIL_FRAME[1] - 20)),
    ])
    board = image("donghua3", CX, CY, "messagePanel2_di.png", children=[
        image("messagePanel2_biaoti", MAIL_PANEL[0] / 2, MAIL_PANEL[1] - 14, "messagePanel2_biaoti.png"),
        frame,
        button("messagePanel1_exit", MAIL_PANEL[0] / 2 - 150, 48, "shop_fanhui_di.png", "shop_fanhui_di2.png"),
        button("messagePanel1_anniu_02", MAIL_PANEL[0] / 2 + 150, 48, "common_button_red.png",
               "common_button_red2.png"),
    ])
    entrance = action("messagep2_donghua", 20, {"donghua3": [
        key(0, opacity=0, scaleX=0.3, scaleY=0.3), key(8, opacity=255), key(14, scaleX=1.05, scaleY=1.05),
        key(20, scaleX=1, scaleY=1)]})
    return layout(root("messagePanel2", [board]), [entrance])


def mail_row():
    # The screen writes the reward's text from "Label_bonus" on (164 points wide) and its coin and
    # diamond pairs from "Label_coin" and "Label_diamond" on: room for "x10000" coins and "x50" diamonds.
    y = 43
    row = image("messagePanel1_dikuang_1", MAIL_ROW[0] / 2, MAIL_ROW[1] / 2, "messagePanel1_dikuang.png", children=[
        image("messagePanel1_liwu", 44, y, "gift2.png", scaleX=0.6, scaleY=0.6),
        text("Label_bonus", 84, y),
        text("Label_coin", 262, y),
        text("Label_diamond", 430, y),
        button("Button_11", MAIL_ROW[0] - 66, y, "messagePanel1_lingqu.png", "messagePanel1_lingqu2.png"),
    ])
    return layout(panel("messageContent2", 0, 0, MAIL_ROW, children=[row]))


LAYOUTS = {
    "petchouqu.json": machine,
    "petchouqu_0.json": reel_card,
    "petget.json": prize_card,
    "petgetContent.json": prize_front,
    "petgetContent_0.json": prize_back,
    "messagePanel2.json": mail_panel,
    "messageContent2.json": mail_row,
}
