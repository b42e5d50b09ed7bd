"""Layouts of the panels that stop or end a run: pause with the daily task, revive, result, tutorial pause."""
from .widgets import SCREEN, action, button, image, key, layout, number, root, text

W, H = SCREEN
CX, CY = W // 2, H // 2
BROWN = (110, 70, 40)


def daily_task():
    # The inner panel's parts line up with the three steps of the daily-task tour drawn over
    # the paused screen: the description at the left, the reward at the right, the progress below.
    inner = image("dailytask_nkdi", 298, 220, "dailytask_nkdi.png", children=[
        text("renwushuoming", 149, 240),
        text("taskDiscription", 149, 160),
        image("dailytask_liwu", 388, 215, "gift2.png"),
        text("taskBonus", 388, 135),
        number("jinbishuzi", 388, 85, "number7"),
        text("dengqianjindu", 252, 27),
    ])
    outer = image("dailytask_di", CX, CY, "dailytask_di.png", children=[
        text("dailytask_biaoti", 300, 400, "每日任务", 32, (200, 90, 20)),
        inner,
        button("messagePanel1_anniu", 190, 40, "shop_fanhui_di.png", "shop_fanhui_di2.png"),
        button("messagePanel1_anniu_0", 410, 40, "common_button_red.png"),
    ])
    return layout(root("dailytask", [outer]))


def revive_offer():
    # The overlay adds no labels of its own: the offer's words are part of the layout.
    offer = image("Image_1", CX, CY, "rebornScene_di.png", children=[
        text("Label_title", 240, 272, "复活", 40, (200, 90, 20)),
        image("Image_szh", 212, 195, "szh.png"),
        number("Label_count", 268, 195, "number7", "x1"),
        text("Label_des", 240, 132, "倒下后原地复活继续奔跑", 22, BROWN),
        button("Button_2", 130, 55, "shop_fanhui_di.png", "shop_fanhui_di2.png", "放弃", 28),
        button("messagePanel1_anniu_0_0", 350, 55, "petScene_cq_anniu.png", "petScene_cq_anniu2.png", "复活", 28),
    ])
    return layout(root("restart1", [offer]))


ENTRANCE_FRAMES = 22


def result():
    # Rows of the run's numbers at the left, the team at the right, the grade at the top right; the
    # star animation (drawn by the overlay at (w / 2, 230)) keeps the middle below the rows free.
    team = image("resultScene_kuang", 520, 282, "resultScene_kuang.png", children=[
        image("resultScene_kuang", 50, 65, "ready_wenhao.png", scaleX=0.7, scaleY=0.7),
        image("resultScene_kuang_2", 125, 65, "ready_wenhao.png", scaleX=0.7, scaleY=0.7),
        image("resultScene_kuang_3", 200, 65, "ready_wenhao.png", scaleX=0.7, scaleY=0.7),
        image("resultScene_chongwu", 285, 65, "ready_wenhao.png"),
    ])
    board = image("resultScene_di", CX, 340, "resultScene_di.png", children=[
        text("lishigaofen", 40, 470),
        number("lishifenshu", 260, 470, "number7"),
        image("Image_new", 400, 470, "resultScene_new.png"),
        number("fenshu", 330, 400, "number9"),
        image("resultScene_dj", 600, 430, "resultScene_d.png"),
        text("juli", 40, 340),
        text("defen", 40, 295),
        text("qianbi", 40, 250),
        team,
        text("zuduijiacheng", 350, 62),
    ])
    tree = root("resultPanel", [board, button("resultScene_button", CX, 46, "shop_fanhui_di.png",
                                              "shop_fanhui_di2.png")])
    entrance = action("resultp_donghua_1", ENTRANCE_FRAMES, {"resultScene_di": [
        key(0, opacity=0, scaleX=0.3, scaleY=0.3), key(10, opacity=255), key(16, scaleX=1.06, scaleY=1.06),
        key(ENTRANCE_FRAMES, scaleX=1, scaleY=1)]})
    return layout(tree, [entrance], sheets=["pictures/RolePhotos.plist"])


TUTORIAL_PANEL = (480, 250)


def tutorial_prompt():
    # The dialog's code writes its texts 20 to 50 points above the panel's centre and the
    # captions over the buttons: the first button ("rebornScene_fh_0_0", red, at the right)
    # goes on, the second (orange, at the left) skips, replays or leaves. The bear's head
    # sits on the panel's top edge, above the texts.
    w, h = TUTORIAL_PANEL
    prompt = image("rebornScene_di_2", CX, 330, "xinshou_di.png", children=[
        image("xinshou_tou", w / 2, h - 4, "xiong.png", frame=True),
        button("rebornScene_fh_0_0", w / 2 + 110, 52, "common_button_red.png", "common_button_red2.png"),
        button("rebornScene_fh_0", w / 2 - 110, 52, "shop_fanhui_di.png", "shop_fanhui_di2.png"),
    ])
    intro = action("xinshou", 20, {"rebornScene_di_2": [
        key(0, opacity=0, scaleX=0.2, scaleY=0.2), key(8, opacity=255), key(14, scaleX=1.08, scaleY=1.08),
        key(20, scaleX=1, scaleY=1)]})
    leave = action("xinshou 2", 14, {"rebornScene_di_2": [
        key(0, opacity=255, scaleX=1, scaleY=1), key(4, scaleX=1.08, scaleY=1.08),
        key(14, opacity=0, scaleX=0.2, scaleY=0.2)]})
    return layout(root("xinshou", [prompt]), [intro, leave], sheets=["pictures/RolePhotos.plist"])


LAYOUTS = {
    "dailytask.json": daily_task,
    "restart1.json": revive_offer,
    "resultPanel.json": result,
    "xinshou.json": tutorial_prompt,
}
