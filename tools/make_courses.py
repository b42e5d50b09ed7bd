#!/usr/bin/python3
"""Writes the course maps (Resources/Maps/*.tmx) and their tilesets.

Normal chunks: start chunks and ten chunks of each family E, M, H, D for themes 1
and 3, two maps each ("E10031.tmx", "E10032.tmx"); the bonus maps B10011..B100111;
the boss maps boss001..boss0012; the boss-warning maps empty1 and empty3; the
tutorial maps learn1..learn11."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

import output  # noqa: E402
from courses import families, tiles  # noqa: E402

OUT = os.path.join(output.resources_root(), "Maps")


def save(name, tile_map):
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        f.write(tile_map.to_xml())


def main():
    os.makedirs(OUT, exist_ok=True)
    tiles.write_tilesets(OUT)
    count = 0
    for theme in (1, 3):
        tileset = tiles.THEME_TILESET[theme] + ".tsx"
        for half in (1, 2):
            save("start%d%d.tmx" % (theme, half), families.start_map(theme, half, tileset))
            count += 1
        for family in "EMHD":
            for draw in range(1, 11):
                for half in (1, 2):
                    save("%s%d00%d%d.tmx" % (family, theme, draw, half),
                         families.family_map(theme, family, draw, half, tileset))
                    count += 1
        save("empty%d.tmx" % theme, families.empty_map(tileset))
        count += 1
    for index in range(1, 12):
        save("learn%d.tmx" % index, families.tutorial_map(index, tiles.THEME_TILESET[1] + ".tsx"))
        count += 1
    for index in range(1, 12):
        save("B1001%d.tmx" % index, families.bonus_map(index, tiles.THEME_TILESET[4] + ".tsx"))
        count += 1
    for index in range(1, 13):
        save("boss00%d.tmx" % index, families.boss_map(index, tiles.THEME_TILESET[5] + ".tsx"))
        count += 1
    print("wrote %d maps to %s" % (count, os.path.normpath(OUT)), file=sys.stderr)


if __name__ == "__main__":
    main()
