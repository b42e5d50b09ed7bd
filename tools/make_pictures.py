#!/usr/bin/python3
"""Draws the game's pictures and sprite sheets into Resources/pictures and Resources/ground."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

import output  # noqa: E402
from art import creatures, guide, items, lobby, lobby_panels, login_gift, menus, pet_draw, scenery, settings, shop, shop_frame, team, ui  # noqa: E402
from art.sheet import write_sheet  # noqa: E402

ROOT = output.resources_root()
PICTURES = os.path.join(ROOT, "pictures")
GROUND = os.path.join(ROOT, "ground")
UI_PICTURES = os.path.join(ROOT, "UI", "UI")

# frame name in the role photo sheet -> role look, in role id order 110001..110009
ROLE_PHOTOS = [("xiong.png", "bear"), ("songshu.png", "squirrel"), ("houzi.png", "monkey"),
               ("rabbit.png", "rabbit"), ("tortoise.png", "tortoise"), ("Halle.png", "halle"),
               ("unicorn.png", "unicorn"), ("cookie.png", "cookie"), ("reindeer.png", "reindeer")]

PROP_FRAMES = {
    "qiu.png": lambda: items.bubble(),
    "fx.png": lambda: items.icon("dash"),
    "dun.png": lambda: items.icon("shield"),
    "xts.png": lambda: items.icon("magnet"),
    "wd.png": lambda: items.icon("giant"),
    "hd.png": lambda: items.icon("shield", 64),
    "swfx.png": lambda: items.icon("start_dash", 64),
    "swfx2.png": lambda: items.icon("start_dash_long", 64),
    "swcc.png": lambda: items.icon("death_dash", 64),
    "swcc2.png": lambda: items.icon("death_dash_long", 64),
    "dj_fx.png": lambda: items.icon("revive", 64),
}


# Each holds PICTURES: file name under Resources/UI/UI -> maker.
UI_MODULES = (ui, menus, shop_frame, shop, settings, pet_draw, guide, lobby, lobby_panels, team, login_gift)


def save(image, folder, name):
    os.makedirs(folder, exist_ok=True)
    image.save(os.path.join(folder, name))


def main():
    write_sheet(PICTURES, "RolePhotos", {frame: creatures.role_photo(look) for frame, look in ROLE_PHOTOS})
    write_sheet(PICTURES, "sweets", {"sweet_%02d.png" % i: items.sweet(i) for i in range(1, 11)})
    write_sheet(PICTURES, "Blocks", {"block%d.png" % i: items.block(i) for i in range(1, 5)})
    write_sheet(PICTURES, "GameProps", {name: make() for name, make in PROP_FRAMES.items()})

    for look in creatures.ROLES:
        save(creatures.role_figure(look), PICTURES, look + ".png")
    for look in creatures.PETS:
        save(creatures.pet_picture(look), PICTURES, look + ".png")
    for part in (1, 2, 3):
        save(items.bridge(part), PICTURES, "bridge%02d.png" % part)
    save(scenery.title_background(), PICTURES, "title_bj.png")
    save(scenery.tap_prompt(), PICTURES, "title_djpm.png")

    for name in scenery.THEMES:
        save(scenery.sky(name), GROUND, name + ".png")
    for name in scenery.STRIPS:
        save(scenery.strip(name), GROUND, name + ".png")
    for module in UI_MODULES:
        for name, make in module.PICTURES.items():
            save(make(), UI_PICTURES, name)
    print("wrote pictures to %s" % os.path.normpath(ROOT), file=sys.stderr)


if __name__ == "__main__":
    main()
