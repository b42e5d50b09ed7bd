"""Screen furniture: buttons, panels, badges and icons, drawn by style from a table."""
import math

from .canvas import Canvas, darker, lighter, rgba
from .items import coin, icon
from .text import caption

INK = rgba("#3a2418")
WHITE = rgba("#ffffff")
# The cards' name plates: room for the longest prize name ("超级开局冲刺", six 26-point characters
# and their outline) with a margin, on a 200-point card.
NAME_PLATE = (190, 44)


def button(w, h, colour, pressed=False):
    c = Canvas(w, h)
    top, bottom = (lighter(colour, 0.35), colour) if not pressed else (colour, darker(colour, 0.8))
    c.rect(1, 3, w - 1, h - 1, darker(colour, 0.6), radius=min(h, w) * 0.3)
    c.vertical_gradient(2, 2 if not pressed else 4, w - 2, h - 4 if not pressed else h - 2, top, bottom,
                        radius=min(h, w) * 0.28)
    c.rect(2, 2, w - 2, h - 3, None, WHITE, 2.5, radius=min(h, w) * 0.28)
    return c.result()


def panel(w, h, colour, border=None, radius=16):
    c = Canvas(w, h)
    c.rect(1, 1, w - 1, h - 1, colour, border or darker(colour, 0.65), 3, radius=radius)
    shine = lighter(colour, 0.25)
    c.vertical_gradient(6, 6, w - 6, h * 0.35, shine, shine[:3] + (0,), radius=radius * 0.7)
    return c.result()


def labelled(image, text, size, fill=WHITE, outline=INK):
    caption(image, text, size, fill, outline)
    return image


def diamond(size=48):
    c = Canvas(size, size)
    s = size
    c.polygon([(s * 0.25, s * 0.2), (s * 0.75, s * 0.2), (s * 0.95, s * 0.42), (s / 2, s * 0.92), (s * 0.05, s * 0.42)],
              rgba("#4dd0e1"), rgba("#00838f"), 2)
    c.polygon([(s * 0.25, s * 0.2), (s * 0.5, s * 0.42), (s * 0.05, s * 0.42)], rgba("#b2ebf2"))
    c.polygon([(s * 0.5, s * 0.42), (s * 0.95, s * 0.42), (s / 2, s * 0.92)], rgba("#26c6da"))
    return c.result()


def gift_box(colour, size=96):
    c = Canvas(size, size)
    s = size
    c.rect(s * 0.12, s * 0.38, s * 0.88, s * 0.92, colour, INK, 2.5, radius=6)
    c.rect(s * 0.06, s * 0.26, s * 0.94, s * 0.42, lighter(colour, 0.2), INK, 2.5, radius=6)
    c.rect(s * 0.44, s * 0.26, s * 0.56, s * 0.92, rgba("#ffe082"))
    for sx in (-1, 1):
        c.ellipse(s / 2 + sx * s * 0.02 - s * 0.16 + sx * s * 0.14, s * 0.08, s / 2 + sx * s * 0.02 + s * 0.16 + sx * s * 0.14,
                  s * 0.28, rgba("#ffe082"), INK, 2)
    return c.result()


def lock(size=48):
    c = Canvas(size, size)
    s = size
    c.arc(s * 0.28, s * 0.08, s * 0.72, s * 0.6, 180, 360, rgba("#9e9e9e"), s * 0.1)
    c.rect(s * 0.18, s * 0.4, s * 0.82, s * 0.92, rgba("#ffb300"), INK, 2, radius=5)
    c.circle(s / 2, s * 0.62, s * 0.07, INK)
    return c.result()


def arrow_line(w, h, colour=rgba("#ffeb3b")):
    c = Canvas(w, h)
    for k in range(6):
        x0 = 4 + k * (w - 30) / 6
        c.line([(x0, h / 2), (x0 + (w - 30) / 12, h / 2)], colour, 5)
    c.polygon([(w - 26, h * 0.15), (w - 2, h / 2), (w - 26, h * 0.85)], colour, INK, 1.5)
    return c.result()


def dashed_line(h, w=4, colour=rgba("#ffffff", 200)):
    """A vertical dashed line, hanging down from its top."""
    c = Canvas(w, h)
    for y in range(0, h, 12):
        c.rect(0, y, w, y + 7, colour)
    return c.result()


def ring(size, colour, striped=False):
    c = Canvas(size, size)
    c.circle(size / 2, size / 2, size / 2 - 3, None, colour, 6)
    if striped:
        for k in range(12):
            a = k * math.pi / 6
            r0, r1 = size / 2 - 12, size / 2 - 2
            c.line([(size / 2 + r0 * math.cos(a), size / 2 + r0 * math.sin(a)),
                    (size / 2 + r1 * math.cos(a + 0.2), size / 2 + r1 * math.sin(a + 0.2))], lighter(colour, 0.5), 4)
    return c.result()


def grade(letter, colour):
    image = Canvas(120, 120).result()
    caption(image, letter, 84, colour, WHITE, 5)
    return image


def bar(w, h, colour):
    c = Canvas(w, h)
    c.rect(1, 1, w - 1, h - 1, colour, darker(colour, 0.6), 2, radius=h / 2 - 1)
    c.rect(4, 3, w - 4, h * 0.45, lighter(colour, 0.4), radius=h / 4)
    return c.result()


def run_button(kind, size=140):
    """The HUD's jump (up arrow) and slide (down arrow) buttons."""
    c = Canvas(size, size)
    c.circle(size / 2, size / 2, size / 2 - 3, rgba("#ffffff", 110), rgba("#ffffff", 230), 4)
    s = size
    if kind == "jump":
        pts = [(s / 2, s * 0.2), (s * 0.8, s * 0.55), (s * 0.6, s * 0.55), (s * 0.6, s * 0.8), (s * 0.4, s * 0.8),
               (s * 0.4, s * 0.55), (s * 0.2, s * 0.55)]
    else:
        pts = [(s / 2, s * 0.8), (s * 0.8, s * 0.45), (s * 0.6, s * 0.45), (s * 0.6, s * 0.2), (s * 0.4, s * 0.2),
               (s * 0.4, s * 0.45), (s * 0.2, s * 0.45)]
    c.polygon(pts, rgba("#ff9800"), INK, 3)
    return c.result()


ORANGE, BLUE, GREEN, PURPLE, RED, TEAL, CREAM = (rgba("#ff9f43"), rgba("#4a9ff5"), rgba("#5cc85c"), rgba("#9c6ade"),
                                                  rgba("#ef5350"), rgba("#26a69a"), rgba("#fff3d6"))

PICTURES = {
    "LV.png": lambda: labelled(Canvas(56, 36).result(), "LV", 28, rgba("#ffe082"), INK),
    "common_button_red.png": lambda: button(160, 66, RED),
    "common_jb_di.png": lambda: panel(200, 350, CREAM, rgba("#d9a25f")),
    "common_js_di2.png": lambda: panel(200, 350, rgba("#ffe3a3"), rgba("#e08a00")),
    "common_zuanshi.png": lambda: diamond(44),
    "gameScene_bonus.png": lambda: labelled(panel(120, 48, ORANGE, radius=20), "奖励", 24),
    "gameScene_daojuanniu.png": lambda: run_button("jump", 146),
    "gameScene_left.png": lambda: run_button("slide"),
    "gameScene_right.png": lambda: run_button("jump"),
    "gameScene_loading1.png": lambda: bar(300, 30, rgba("#8d6e63")),
    "gameScene_loading2.png": lambda: bar(300, 30, rgba("#ffca28")),
    "gameScene_txtbk.png": lambda: panel(90, 110, rgba("#000000", 120), rgba("#ffffff", 200), 14),
    "guide_arrowline3.png": lambda: arrow_line(120, 40),
    "guideline1.png": lambda: arrow_line(160, 40), "guideline2.png": lambda: arrow_line(220, 40),
    "guideline3.png": lambda: arrow_line(160, 40, rgba("#80deea")),
    "infoPanel_jb.png": lambda: coin(True, 56),
    "mask_r.png": lambda: ring(120, RED),
    "petScene_ab_di.png": lambda: panel(269, 217, rgba("#f3e5f5"), PURPLE),
    "petScene_ab_mzdi.png": lambda: panel(*NAME_PLATE, PURPLE, radius=18),
    "petScene_abdi.png": lambda: panel(200, 350, rgba("#ead7f7"), PURPLE),
    "petScene_c_di.png": lambda: panel(269, 217, rgba("#e3f2fd"), BLUE),
    "petScene_c_mzdi.png": lambda: panel(*NAME_PLATE, TEAL, radius=18),
    "petScene_cc_di.png": lambda: panel(269, 217, rgba("#e0f2f1"), TEAL),
    "petScene_cdi.png": lambda: panel(200, 350, rgba("#d8f3ee"), TEAL),
    "petScene_cq_anniu.png": lambda: button(180, 66, GREEN),
    "petScene_cq_anniu2.png": lambda: button(180, 66, GREEN, pressed=True),
    "petScene_dj_di.png": lambda: ring(150, ORANGE),
    "petScene_s_di.png": lambda: panel(269, 217, rgba("#fbe9e7"), rgba("#a1665e")),
    "petget_cwxx.png": lambda: panel(200, 250, rgba("#fff8e1"), ORANGE),
    "ready_goumai.png": lambda: labelled(button(80, 80, GREEN), "购买", 22),
    "ready_jinbi.png": lambda: coin(True, 48),
    "ready_js_zhuangshi1.png": lambda: panel(170, 140, rgba("#fff3d6"), ORANGE),
    "ready_wenhao.png": lambda: labelled(Canvas(80, 80).result(), "?", 60, rgba("#ffffff"), rgba("#9e9e9e")),
    "ready_zuanshi2.png": lambda: diamond(56),
    "resultScene_ss.png": lambda: grade("SS", rgba("#ff5252")), "resultScene_s.png": lambda: grade("S", rgba("#ff9800")),
    "resultScene_a.png": lambda: grade("A", rgba("#ffd600")), "resultScene_b.png": lambda: grade("B", rgba("#66bb6a")),
    "resultScene_c.png": lambda: grade("C", rgba("#42a5f5")), "resultScene_d.png": lambda: grade("D", rgba("#9e9e9e")),
    "resultScene_jinbi.png": lambda: coin(True, 48),
    "roleSceneContent_jinbi.png": lambda: coin(True, 40),
    "roleScene_js_mingzidi.png": lambda: panel(*NAME_PLATE, rgba("#d9a25f"), radius=18),
    "roleScene_js_mingzidi2.png": lambda: panel(*NAME_PLATE, rgba("#e08a00"), radius=18),
    "roleScene_js_tiaowen.png": lambda: ring(156, ORANGE, striped=True),
    "roleScene_using.png": lambda: labelled(panel(90, 40, RED, radius=16), "出战", 22),
    "roleScene_second.png": lambda: labelled(panel(90, 40, BLUE, radius=16), "第二", 22),
    "roleScene_third.png": lambda: labelled(panel(90, 40, GREEN, radius=16), "第三", 22),
    "shop_fanhui_di.png": lambda: button(180, 66, ORANGE), "shop_fanhui_di2.png": lambda: button(180, 66, ORANGE, True),
    "shop_goumai_di.png": lambda: button(180, 66, BLUE), "shop_goumai_di2.png": lambda: button(180, 66, rgba("#93aac4")),  # an unlit tab
    "suo.png": lambda: lock(),
    "szh.png": lambda: icon("revive", 64),
    "xuxian.png": lambda: dashed_line(420),
}
for _k, _colour in enumerate((RED, BLUE, GREEN, PURPLE), start=1):
    PICTURES["gift%d.png" % _k] = (lambda colour=_colour: gift_box(colour))
PICTURES["shop_zs6.png"] = lambda: diamond(96)


def pause_button(size=72, pressed=False):
    c = Canvas(size, size)
    s = size
    c.circle(s / 2, s / 2, s / 2 - 3, rgba("#ffffff", 150 if not pressed else 210), rgba("#ffffff", 235), 4)
    bar_colour = rgba("#ff9800") if not pressed else darker(rgba("#ff9800"), 0.8)
    for x0 in (s * 0.32, s * 0.56):
        c.rect(x0, s * 0.28, x0 + s * 0.13, s * 0.72, bar_colour, INK, 2, radius=3)
    return c.result()


def up_badge(size=40, colour=GREEN):
    """A round badge with an up arrow (a boost is active)."""
    c = Canvas(size, size)
    s = size
    c.circle(s / 2, s / 2, s / 2 - 2, colour, WHITE, 2.5)
    c.polygon([(s / 2, s * 0.18), (s * 0.8, s * 0.52), (s * 0.6, s * 0.52), (s * 0.6, s * 0.82), (s * 0.4, s * 0.82),
               (s * 0.4, s * 0.52), (s * 0.2, s * 0.52)], WHITE)
    return c.result()


def pill(w, h, colour, border=WHITE):
    """A plain rounded plate for a line of HUD text."""
    c = Canvas(w, h)
    c.rect(2, 2, w - 2, h - 2, colour, border, 3, radius=h / 2 - 2)
    return c.result()


def round_button(size, colour):
    c = Canvas(size, size)
    c.circle(size / 2, size / 2 + 2, size / 2 - 3, darker(colour, 0.6))
    c.circle(size / 2, size / 2, size / 2 - 4, lighter(colour, 0.35), WHITE, 4)
    return c.result()


def warning_band(w=960, h=160):
    c = Canvas(w, h)
    c.rect(0, 0, w, h, rgba("#c62828", 170))
    for x in range(-h, w, 60):
        c.polygon([(x, h), (x + 30, h), (x + 30 + h * 0.25, h - 14), (x + h * 0.25, h - 14)], rgba("#ffeb3b", 220))
        c.polygon([(x, 14), (x + 30, 14), (x + 30 + h * 0.25, 0), (x + h * 0.25, 0)], rgba("#ffeb3b", 220))
    return c.result()


PICTURES.update({
    "dailytask_di.png": lambda: panel(600, 440, CREAM, rgba("#d9a25f"), 28),
    "dailytask_nkdi.png": lambda: panel(500, 280, rgba("#fffaf0"), rgba("#e0c090"), 18),
    "gameScene_daoju_di.png": lambda: round_button(120, ORANGE),
    "gameScene_fenshu_di.png": lambda: pill(270, 56, rgba("#ff9f43", 170), rgba("#ffffff", 220)),
    "gameScene_jvli_di.png": lambda: pill(250, 56, rgba("#26a69a", 170), rgba("#ffffff", 220)),
    "gameScene_tisheng.png": lambda: up_badge(),
    "gameScene_zanting.png": lambda: pause_button(),
    "gameScene_zanting_2.png": lambda: pause_button(pressed=True),
    "rebornScene_di.png": lambda: panel(480, 320, CREAM, ORANGE, 24),
    "resultScene_di.png": lambda: panel(700, 520, CREAM, rgba("#d9a25f"), 28),
    "resultScene_kuang.png": lambda: panel(340, 130, rgba("#ffe3a3"), rgba("#e08a00"), 16),
    "resultScene_new.png": lambda: labelled(panel(96, 44, RED, radius=18), "新纪录", 22),
    "warning_di.png": lambda: warning_band(),
    "warning_zi.png": lambda: labelled(Canvas(640, 120).result(), "警告  BOSS来袭！", 72, rgba("#ffeb3b"),
                                       rgba("#7f0000")),
    "xinshou_di.png": lambda: panel(480, 250, rgba("#e3f2fd"), BLUE, 24),
})
