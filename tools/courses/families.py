"""What the maps of each kind hold. Families rise in difficulty E, M, H, D:
wider gaps, higher steps, more obstacles and more kinds of them, met at higher
speeds. The flat run between two obstacles grows with the speed a family is met
at (11, 13, 15, 16 points per frame, never less later in a run), so that after
landing from one obstacle there is time to meet the next: a jump is about 34
frames long."""
from . import builder as b

# family: gap widths (points), step heights, obstacles per map, tiles of flat run after
# each obstacle, and the obstacle kinds drawn from
FAMILIES = {
    "E": dict(gaps=(64, 96), steps=(32,), count=3, run_up=6,
              kinds=["gap", "blocks", "sweets", "hazard_ground", "step"]),
    "M": dict(gaps=(96, 160), steps=(32, 64), count=4, run_up=8,
              kinds=["gap", "blocks", "tunnel", "hazard_stab", "hazard_fly", "step", "sweets", "prop"]),
    "H": dict(gaps=(128, 192), steps=(64, 96), count=5, run_up=12,
              kinds=["gap", "blocks", "tunnel", "hazard_stab", "hazard_fly", "spring", "ledges", "step", "ghost", "prop"]),
    "D": dict(gaps=(160, 224), steps=(64, 96), count=6, run_up=14,
              kinds=["gap", "gap", "blocks_stacked", "tunnel", "hazard_stab", "hazard_ground", "ledges", "step",
                     "ghost", "spring", "prop"]),
}


def _obstacle(cb, kind, family):
    spec = FAMILIES[family]
    rng = cb.rng
    if kind == "gap":
        width = rng.randrange(spec["gaps"][0], spec["gaps"][1] + 1, 32)
        cb.gap(width, bridge=family in ("H", "D"))
    elif kind == "blocks":
        cb.blocks(rng.randint(1, 2))
    elif kind == "blocks_stacked":
        cb.blocks(2, stacked=True)
    elif kind == "tunnel":
        cb.tunnel(rng.randint(4, 8))
    elif kind == "hazard_ground":
        cb.hazard(b.GROUND_MONSTER)
    elif kind == "hazard_stab":
        cb.hazard(b.STAB)
    elif kind == "hazard_fly":
        cb.hazard(b.FLY_MONSTER)
    elif kind == "spring":
        cb.hazard(b.SPRING)
    elif kind == "ghost":
        cb.hazard(b.GHOST_SPAWNER)
    elif kind == "ledges":
        cb.ledges(rng.randint(2, 3), rng.randint(3, 5), 32 if family == "H" else 64)
    elif kind == "step":
        rise = rng.choice(spec["steps"]) * rng.choice((1, -1))
        cb.step(rise)
    elif kind == "sweets":
        cb.sweets(rng.randint(3, 6))
    elif kind == "prop":
        cb.prop()
    cb.flat(spec["run_up"])


def family_map(theme, family, draw, half, tileset):
    cb = b.CourseBuilder("%s%d-%d-%d" % (family, theme, draw, half), tileset)
    spec = FAMILIES[family]
    cb.flat(spec["run_up"])
    for _ in range(spec["count"]):
        _obstacle(cb, cb.rng.choice(spec["kinds"]), family)
    if half == 2 and draw % 3 == 0:
        cb.team_pickup()
    if half == 2 and family in ("M", "D") and draw % 4 == 1:
        cb.bonus_gate(20 + 10 * "EMHD".index(family))
    return cb.finish()


def start_map(theme, half, tileset):
    cb = b.CourseBuilder("start%d-%d" % (theme, half), tileset)
    cb.flat(12)
    if half == 2:
        cb.sweets(4)
        cb.flat(6)
        cb.blocks(1)
        cb.flat(8)
    return cb.finish()


def bonus_map(index, tileset):
    """Bonus maps: ledges and arcs full of coins and sweets, no hazards."""
    cb = b.CourseBuilder("bonus-%d" % index, tileset)
    cb.flat(6)
    for i in range(3):
        cb.sweets(6)
        cb.flat(3)
        cb.gap(96)
        cb.flat(6)
    return cb.finish()


def boss_map(index, tileset):
    """The boss fight runs on long flat ground with coins and the odd sweet."""
    cb = b.CourseBuilder("boss-%d" % index, tileset)
    cb.flat(16)
    cb.sweets(3)
    cb.flat(16)
    return cb.finish()


def empty_map(tileset):
    cb = b.CourseBuilder("empty", tileset)
    cb.flat(30, coins=False)
    return cb.finish()


# Tutorial maps: what each map teaches and the guide indexes of its markers, in
# course order. Markers that switch the run buttons off (6, 7, 9, 12) are
# followed by input-free ground until the marker that switches them on (10, 13).
TUTORIAL = {
    1: ["flat", ("guide", 1), "gap"],
    2: ["flat", ("guide", 2), "blocks"],
    3: ["flat", ("guide", 3), "step_up", "flat"],
    4: ["flat", ("guide", 4), "tunnel"],
    5: ["sweets_bonus", ("guide", 5), "flat"],
    6: ["flat", ("guide", 6), "long_flat", ("guide", 7), "long_flat"],
    7: [("guide", 9), "long_flat", ("guide", 10), "gap"],
    8: ["flat", ("guide", 11), "invincible_prop", ("guide", 12), "long_flat", ("guide", 13)],
    9: ["flat", "hazard_ground", "gap", "blocks", "long_flat", "sweets", "gap", "hazard_ground", "long_flat",
        "tunnel", "blocks", "gap", "sweets", "hazard_ground", "gap"],
    10: ["flat", "tunnel", "gap", "sweets", "long_flat", "hazard_ground", "blocks", "gap", "long_flat", "tunnel",
         "sweets", "gap", "hazard_ground", "blocks", "gap"],
    # The finish flag stops the scroll near 292 m: the runner then runs on across the
    # screen into the last marker (about 304 m), and the course reaches far enough past
    # it that no twelfth map is asked for, which would end the run in the lobby first.
    11: ["flat", "long_flat", "long_flat", "long_flat", ("guide", 8), "long_flat", "long_flat", "long_flat",
         "long_flat"],
}
GUIDE_MARKER_SIZE = (10, 1000)
INVINCIBLE_PROP = 24


def tutorial_map(index, tileset):
    cb = b.CourseBuilder("learn%d" % index, tileset)
    cb.flat(4)
    for step in TUTORIAL[index]:
        if isinstance(step, tuple):
            cb.monster(2, cb.x, 0, *GUIDE_MARKER_SIZE, index=step[1])
        elif step == "flat":
            cb.flat(b.RUN_UP // b.TILE)
        elif step == "long_flat":
            cb.flat(16)
        elif step == "gap":
            cb.gap(64)
            cb.flat(b.RUN_UP // b.TILE)
        elif step == "blocks":
            cb.blocks(1)
            cb.flat(b.RUN_UP // b.TILE)
        elif step == "step_up":
            cb.step(96)
            cb.flat(b.RUN_UP // b.TILE)
            cb.step(-96)
        elif step == "tunnel":
            cb.tunnel(6)
            cb.flat(b.RUN_UP // b.TILE)
        elif step == "sweets_bonus":
            for kind in (b.SWEET1, b.SWEET2, b.SWEET1, b.SWEET2):
                cb.monster(kind, cb.x + b.TILE, cb.ground + 16, 48, 48)
                cb.flat(2, coins=False)
        elif step == "sweets":
            cb.sweets(4)
        elif step == "invincible_prop":
            cb.monster(INVINCIBLE_PROP, cb.x + 2 * b.TILE, cb.ground + 10, 56, 56)
            cb.flat(6, coins=False)
        elif step == "hazard_ground":
            cb.hazard(b.GROUND_MONSTER)
            cb.flat(b.RUN_UP // b.TILE)
    return cb.finish()
