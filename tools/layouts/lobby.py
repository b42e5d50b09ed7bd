"""Layouts of the title and the lobby: the title's firework, the lobby's team panel and the
frame of its prop panel."""
from .widgets import button, image, layout, number, panel, text

# The team panel's root: the lobby places its centre (content width / 2 - 43) right of the
# panel root, so its left 44 points lie under the prop panel's edge and the board starts after.
TEAM_SIZE = (410, 520)
BOARD_X = 44
STAGE_Y = 290  # the stage group's bottom


BOARD_CAP = 40  # the rounded ends of a board, apart from its opaque body (tools/art/lobby.py)


def _board(name, x, height):
    # A board in three pictures, so that its large middle is copied without blending.
    return [image(name + "_up", x, height - BOARD_CAP / 2, name + "_up.png"),
            image(name, x, height / 2, name + ".png"),
            image(name + "_down", x, BOARD_CAP / 2, name + "_down.png")]


def titlexx():
    # One firework; the title turns it along its flight about its centre, the root's origin.
    return layout(panel("titlexx", 0, 0, (0, 0), children=[image("titlexx_yanhua", 0, 0, "titlexx_yanhua.png")]))


def _slot(name, head, caption_place, x, y):
    # The head in the middle; the caption ("add a teammate") at the slot's right side.
    return button(name, x, y, "ready_tx_di.png", children=[
        image(head, 42, 42, "ready_tianjia.png"),
        text(caption_place, 106, 42),
    ])


def _bonus(name, caption_place, number_place, x, picture, raise_number):
    # The code raises the coin number by 5 points; both numbers end level.
    return panel(name, x, 130, (150, 50), children=[
        image(name + "_di", 75, 25, picture),
        text(caption_place, 68, 25),
        number(number_place, 120, 25 - raise_number, "number6_0"),
    ])


def ranking_scene1():
    # The runner stands on Button_select and the pet on its place behind it, both feet on
    # the same floor line; the tutorial's hole over the runner is the button's middle.
    stage = panel("ready_zhuangshi", BOARD_X, STAGE_Y, (356, 230), children=[
        image("ready_dz", 178, 202, "ready_dz.png"),
        button("Button_select", 159, 68, "ready_wutai.png"),
        button("Button_pet", 44, 30, "ready_cw_di.png"),
        panel("Panel_pet", 44, 30, (0, 0)),
        button("Button_gift", 306, 122, "ready_lb_di.png"),
    ])
    return layout(panel("rankingScene1", 0, 0, TEAM_SIZE, children=[
        *_board("ready_js_di", BOARD_X + 178, TEAM_SIZE[1]),
        stage,
        _slot("ready_secondanniu", "ready_touxiang1", "tianjia2", 118, 222),
        _slot("ready_thirdanniu", "ready_touxiang", "tianjia", 262, 222),
        _bonus("ready_jb", "coin", "fenshu", 60, "ready_jb_jc.png", 5),
        _bonus("ready_bx", "biaoxian", "fenshu2", 232, "ready_bx_jc.png", 0),
        button("Button_26", 133, 60, "ready_xz_anniu.png", "ready_xz_anniu2.png"),
        button("Button_26_0", 311, 60, "ready_ks_anniu.png", "ready_ks_anniu2.png"),
    ]))


# The prop panel: its board with the tabs on the right edge, and the button bar at the
# bottom of the card container. The lobby centres it 7 points left of the panel root's
# left half, which puts the bar's middle entry (the pet draw) 25 points left of the
# panel's middle, where the tutorial's hole for it is.
PROP_SIZE = (480, 520)
BAR_HEIGHT = 100


def _bar_entry(icon, touch, x, picture, reach):
    # The icon shows the pressed look; the touch button over the icon and its caption acts.
    return [dict(button(icon, x, BAR_HEIGHT / 2, picture), touchEnabled=False),
            {"type": "Button", "name": touch, "x": x + reach / 2 - 32, "y": BAR_HEIGHT / 2, "size": [reach, 80],
             "touchEnabled": True}]


def panel_frame(name, board, in_container=()):
    """The board, the props and rank tabs on its right edge and the card container: the prop
    panel's frame, which the rank panel shares so that the flip keeps everything in place."""
    return layout(panel(name, 0, 0, PROP_SIZE, children=[
        panel("readyPanel_di", 0, 0, PROP_SIZE, children=[
            *_board(board, 212, PROP_SIZE[1]),
            button("ready_dj_anniu_1_0", 452, 420, "ready_dj_anniu.png"),
            button("ready_fh_anniu_1", 452, 270, "ready_fh_anniu.png"),
            panel("ready_cengrongqi_0", 14, 14, (396, 492), children=list(in_container)),
        ]),
    ]))


def ready_panel():
    bar = image("rankingScene_anniulan", 198, BAR_HEIGHT / 2, "rankingScene_anniulan.png", children=[
        *_bar_entry("rankingScene_xitongjiangli", "draw_button", 42, "rankingScene_shop.png", 110),
        *_bar_entry("rankingScene_yaoqinghaoyou", "frend_button", 166, "rankingScene_xitongjiangli.png", 128),
        *_bar_entry("rankingScene_shezhianniu_2", "set_button", 304, "rankingScene_shezhianniu.png", 122),
    ])
    return panel_frame("readyPanel", "readyPanel_ban", [bar])


LAYOUTS = {
    "titlexx.json": titlexx,
    "rankingScene1.json": ranking_scene1,
    "readyPanel.json": ready_panel,
}
