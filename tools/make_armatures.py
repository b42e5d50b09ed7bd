#!/usr/bin/python3
"""Writes the skeletal animations (Armature/*.ExportJson) with one sprite sheet each."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

import output  # noqa: E402
from art import rigs  # noqa: E402
from art.sheet import write_sheet  # noqa: E402

OUT = os.path.join(output.resources_root(), "Armature")

RUNNERS = {"bear": "bear", "squirrel": "squirrel", "monkey": "monkey", "rabbit": "rabbit", "Tortoise": "tortoise",
           "Halle": "halle", "unicorn": "unicorn", "gingerbrea_man": "cookie", "reindeer": "reindeer"}
PETS = {"pet_egg": "danzai", "pet_goblin": "youlin", "pet_Poley": "poley", "pet_Paper": "paper",
        "pet_sea_dog": "sea_dog", "pet_pumpkin": "pumpkin", "pet_ginseng": "renshen", "pet_cactus": "cactus",
        "pet_flower": "flower"}


def rounded(value):
    if isinstance(value, float):
        return round(value, 3)
    if isinstance(value, dict):
        return {k: rounded(v) for k, v in value.items()}
    if isinstance(value, list):
        return [rounded(v) for v in value]
    return value


def check(path_name, armature):
    for m in armature["movements"]:
        for bone, keys in m["tracks"].items():
            frames = [k["frame"] for k in keys]
            if frames != sorted(set(frames)) or frames[-1] > m["length"]:
                raise SystemExit("%s: movement %s, bone %s: keyframes out of order" % (path_name, m["name"], bone))


def write(path_name, armature, frames):
    """path_name: file name under Armature/ without extension (may hold a folder)."""
    folder = os.path.join(OUT, os.path.dirname(path_name))
    if os.path.dirname(path_name):  # frame names are global: keep nested files' apart
        prefix = os.path.dirname(path_name) + "_"
        frames = {prefix + k: v for k, v in frames.items()}
        for bone in armature["bones"]:
            bone["pictures"] = [prefix + p for p in bone["pictures"]]
    check(path_name, armature)
    base = os.path.basename(path_name)
    write_sheet(folder, base, frames)
    sheet = "Armature/" + (os.path.dirname(path_name) + "/" if os.path.dirname(path_name) else "") + base + ".plist"
    with open(os.path.join(folder, base + ".ExportJson"), "w", encoding="utf-8") as f:
        json.dump(rounded({"sheets": [sheet], "armatures": [armature]}), f, ensure_ascii=False, indent=1, sort_keys=True)
        f.write("\n")


def main():
    for name, look in RUNNERS.items():
        write(name, *rigs.runner_armature(name, look))
    for name, look in PETS.items():
        write(name, *rigs.pet_armature(name, look))
    for name, (armature, frames) in {**rigs.effects_armatures(), **rigs.screen_armatures()}.items():
        write(name, armature, frames)
    print("wrote armatures to %s" % os.path.normpath(OUT), file=sys.stderr)


if __name__ == "__main__":
    main()
