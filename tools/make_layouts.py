#!/usr/bin/python3
"""Writes the screen layouts (Resources/UI/*.json): the run's HUD and overlays, and the menus."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

import output  # noqa: E402
from layouts import lobby, lobby_panels, login_gift, menus, overlays, pet_draw, reward_cards, run_hud, settings, shop, shop_frame, team  # noqa: E402
from layouts.picture_sizes import PictureSizes, sized_layout  # noqa: E402
from layouts.widgets import to_json  # noqa: E402

ROOT = output.resources_root()
OUT = os.path.join(ROOT, "UI")

# Each module's LAYOUTS: file name under Resources/UI -> maker.
MODULES = (run_hud, overlays, menus, shop_frame, shop, settings, pet_draw, lobby, reward_cards, lobby_panels, team, login_gift)


def main():
    os.makedirs(OUT, exist_ok=True)
    sizes = PictureSizes(ROOT)  # the pictures are written first (tools/make_assets.sh)
    count = 0
    for module in MODULES:
        for name, make in module.LAYOUTS.items():
            with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
                f.write(to_json(sized_layout(make(), sizes)))
            count += 1
    print("wrote %d layouts to %s" % (count, os.path.normpath(OUT)), file=sys.stderr)


if __name__ == "__main__":
    main()
