"""The card of the tutorial and daily rewards: the prize card's face ("UI/petgetContent.json")
held in a burst of light, with one button below. A 960 x 640 root that its layers centre."""
from .pet_draw import FACE, GLOW
from .widgets import SCREEN, action, button, image, key, layout, panel, root

W, H = SCREEN
CX = W // 2
CARD_Y = 370
BUTTON_Y = 90
ENTRANCE_FRAMES = 30


def reward_card():
    glow = image("donghua2", CX, CARD_Y, "petget_guang.png", children=[
        panel("petget_cwt", (GLOW - FACE[0]) / 2, (GLOW - FACE[1]) / 2, FACE),
    ])
    tree = root("petget_2", [
        glow,
        button("rebornScene_continue", CX, BUTTON_Y, "common_button_red.png", "common_button_red2.png"),
    ])
    # The button acts at once, so it shows at once; only the card comes in.
    entrance = action("petget_donghua", ENTRANCE_FRAMES, {"donghua2": [
        key(0, opacity=0, scaleX=0.1, scaleY=0.1), key(10, opacity=255), key(16, scaleX=1.12, scaleY=1.12),
        key(24, scaleX=0.96, scaleY=0.96), key(ENTRANCE_FRAMES, scaleX=1, scaleY=1)]})
    linger = action("petget_donghua_2", 40, {"donghua2": [
        key(0, scaleX=1, scaleY=1), key(20, scaleX=1.04, scaleY=1.04), key(40, scaleX=1, scaleY=1)]})
    return layout(tree, [entrance, linger])


LAYOUTS = {
    "petget_2.json": reward_card,
}
