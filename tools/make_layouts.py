#!/usr/bin/python3
"""Writes the screen layouts of a run (Resources/UI/*.json): the HUD, the start-prop button,
the boss warning, the pause, revive and result panels and the tutorial pause prompt."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

from layouts import overlays, run_hud  # noqa: E402
from layouts.widgets import to_json  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "Resources", "UI")

LAYOUTS = {
    "gameScene.json": run_hud.game_scene,
    "daojuanniu.json": run_hud.start_prop,
    "warning.json": run_hud.boss_warning,
    "dailytask.json": overlays.daily_task,
    "restart1.json": overlays.revive_offer,
    "resultPanel.json": overlays.result,
    "xinshou.json": overlays.tutorial_prompt,
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, make in LAYOUTS.items():
        with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
            f.write(to_json(make()))
    print("wrote %d layouts to %s" % (len(LAYOUTS), os.path.normpath(OUT)), file=sys.stderr)


if __name__ == "__main__":
    main()
