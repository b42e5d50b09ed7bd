#!/usr/bin/python3
"""Writes the particle effects (property lists with their pictures) into Resources/Armature."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

import output  # noqa: E402
from art import rigs  # noqa: E402
from art.canvas import rgba  # noqa: E402

OUT = os.path.join(output.resources_root(), "Armature")

# The pet's star trail: small stars drifting back and down behind it, fading out.
RUNNING_STAR = {
    "maxParticles": 40,
    "duration": -1,
    "life": 0.6, "lifeVariance": 0.2,
    "speed": 90, "speedVariance": 30,
    "angle": 180, "angleVariance": 25,
    "gravityX": 0, "gravityY": -60,
    "startSize": 18, "startSizeVariance": 6,
    "endSize": 4, "endSizeVariance": 2,
    "startColor": {"r": 1.0, "g": 0.95, "b": 0.45, "a": 1.0},
    "startColorVariance": {"r": 0.0, "g": 0.05, "b": 0.2, "a": 0.0},
    "endColor": {"r": 1.0, "g": 0.7, "b": 0.9, "a": 0.0},
    "positionVarianceX": 6, "positionVarianceY": 10,
    "positionType": "free",
    "texture": "running_star.png",
}


def plist_value(value, indent):
    pad = "\t" * indent
    if isinstance(value, dict):
        lines = [pad + "<dict>"]
        for key in value:
            lines.append(pad + "\t<key>%s</key>" % key)
            lines.append(plist_value(value[key], indent + 1))
        lines.append(pad + "</dict>")
        return "\n".join(lines)
    if isinstance(value, str):
        return pad + "<string>%s</string>" % value
    if isinstance(value, int):
        return pad + "<integer>%d</integer>" % value
    return pad + "<real>%g</real>" % value


def write_plist(path, config):
    with open(path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<!DOCTYPE plist PUBLIC "-//Apple Computer//DTD PLIST 1.0//EN" '
                '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
                '<plist version="1.0">\n' + plist_value(config, 0) + "\n</plist>\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    rigs.star_picture(32, rgba("#ffffff")).save(os.path.join(OUT, "running_star.png"))
    write_plist(os.path.join(OUT, "running_star.plist"), RUNNING_STAR)
    print("wrote particles to %s" % os.path.normpath(OUT), file=sys.stderr)


if __name__ == "__main__":
    main()
