"""Layouts the menu screens share: the lobby backdrop, the wallet bar, the shared dialog's
message and go-to-shop kinds, and the offer prompt."""
from .widgets import SCREEN, button, image, layout, panel, root, text

W, H = SCREEN
CX, CY = W // 2, H // 2
BAR_Y = 598
PLATE = (176, 50)  # a balance plate; its number sits in the middle, its "+" on the right end


def ranking_scene():
    # Anchored at its lower-left corner and larger than the design frame, so it fills the
    # window at both screen adaptations without being moved.
    return layout(root("rankingScene", [image("rankingScene_bj", 0, 0, "rankingScene_bj.png", anchor=[0, 0])]))


def _balance(name, button_name, x, picture):
    return image(name, x, BAR_Y, picture, children=[
        button(button_name, PLATE[0] - 6, PLATE[1] / 2, "ready_jiahao.png", "ready_jiahao2.png"),
    ])


def ready_scene1():
    # The sweet timer goes 75 points right of the sweets plate, so the coins plate leaves room for it.
    mailbox = panel("ready_xinxi_0", 18, BAR_Y - 36, (90, 72), children=[
        button("ready_xingfeng_0", 42, 34, "ready_xingfeng.png", "ready_xingfeng2.png"),
        image("ready_xinxishuzidi_0", 76, 58, "ready_xinxishuzidi.png"),
    ])
    return layout(root("readyScene1", [
        mailbox,
        _balance("Image_sweet", "Button_sweet", 232, "ready_tl_di.png"),
        _balance("Image_coin", "Button_coin", 560, "ready_jb_di.png"),
        _balance("Image_diamond", "Button_diamond", 800, "ready_zs_di.png"),
    ]))


def _dialog(name, text_plate, buttons):
    # The dialog's code writes its text at the plate and the captions over the buttons.
    plate = image("rebornScene_0", CX, CY, "tongyong_di.png", children=[
        image(text_plate, 250, 180, "tongyong_wenzidi.png"), *buttons])
    return layout(root(name, [plate]))


def tongyong2():
    return _dialog("tongyong2", "rebornScene_di_2", [
        button("rebornScene_fh_0", 250, 58, "common_button_red.png", "common_button_red2.png")])


def tongyong1():
    return _dialog("tongyong1", "rebornScene_di_0", [
        button("rebornScene_fh_0", 370, 58, "common_button_red.png", "common_button_red2.png"),
        button("rebornScene_zlyjdi_0", 130, 58, "shop_fanhui_di.png", "shop_fanhui_di2.png")])


def offer():
    # Name at the top, the offer's picture at the left, its goods at the right, take at the right.
    return layout(root("offer", [image("offer_di", CX, CY, "offer_di.png", children=[
        text("offer_title", 280, 318),
        image("offer_tu", 110, 190, "offer_libao.png"),
        text("offer_goods", 345, 190),
        button("offer_take", 420, 60, "common_button_red.png", "common_button_red2.png"),
        button("offer_decline", 140, 60, "shop_fanhui_di.png", "shop_fanhui_di2.png"),
    ])]))


LAYOUTS = {
    "rankingScene.json": ranking_scene,
    "readyScene1.json": ready_scene1,
    "tongyong1.json": tongyong1,
    "tongyong2.json": tongyong2,
    "offer.json": offer,
}
