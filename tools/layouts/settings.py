"""Layout of the settings panel: four switches, each with its icon, and the close button."""
from .widgets import SCREEN, button, check_box, image, layout, root

W, H = SCREEN
CX = W // 2
PLATE = (540, 420)  # the plate draws one strip per switch row at ROWS
PLATE_Y = 340
ROWS = (298, 226, 154, 82)  # plate points, from the top row down
ICON_X = 92  # the panel's captions go right of the icons
SWITCH_X = 420


def _row(y, icon_name, icon, switch_name):
    return [image(icon_name, ICON_X, y, icon),
            check_box(switch_name, SWITCH_X, y, "shezhi_guan.png", "shezhi_kai.png")]


def shezhi():
    rows = []
    for y, (icon_name, icon, switch_name) in zip(ROWS, (
            ("shezhi_yyyx_1", "shezhi_yinyue.png", "shezhi_yy"),
            ("shezhi_yyyx_2", "shezhi_yinxiao.png", "shezhi_yx"),
            ("shezhi_ajyc", "shezhi_yincang.png", "shezhi_ajyck"),
            ("shezhi_anfz", "shezhi_fanzhuan.png", "shezhi_ajyck_0"))):
        rows += _row(y, icon_name, icon, switch_name)
    plate = image("shezhi_ditu", CX, PLATE_Y, "shezhi_ditu.png", children=[
        image("shezhi_biaoti", PLATE[0] // 2, PLATE[1] - 4, "shezhi_biaoti.png"), *rows])
    return layout(root("shezhi", [
        plate,
        button("shezhi_tc", CX, 92, "shop_fanhui_di.png", "shop_fanhui_di2.png"),
    ]))


LAYOUTS = {
    "shezhi.json": shezhi,
}
