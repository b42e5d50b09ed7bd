"""Skeletal animations: each armature is a few bones (pictures of a sprite sheet)
whose keyframes make a simple readable motion. Positions are in the armature's
content space, origin at its lower-left corner, y up."""
import math

from .canvas import Canvas, darker, rgba
from . import creatures, items

INK = rgba("#3a2418")


def key(frame, **pose):
    k = {"frame": frame}
    k.update(pose)
    return k


def movement(name, length, loop, tracks, blend=4):
    return {"name": name, "length": length, "loop": loop, "blend": blend, "tracks": tracks}


def cycle(length, fn, step=None):
    """Keyframes sampling fn(t in 0..1) -> pose dict at even frames, ending where they began."""
    step = step or max(1, length // 8)
    frames = list(range(0, length, step)) + [length]
    return [key(f, **fn((f % length) / length if f < length else 0.0)) for f in frames]


# --- runners -------------------------------------------------------------------

def runner_parts(look_name):
    look = creatures.ROLES[look_name]
    fur, muzzle = look["fur"], look["muzzle"]
    head = Canvas(90, 110)
    creatures.head(head, look, 45, 64, 28)
    body = Canvas(64, 56)
    if look.get("shell"):
        body.ellipse(2, 4, 62, 54, look["shell"], INK, 2.5)
    body.ellipse(10, 4, 54, 52, fur, INK, 2.5)
    body.ellipse(20, 12, 44, 46, muzzle)
    leg = Canvas(22, 28)
    leg.rect(4, 0, 18, 20, darker(fur, 0.85), INK, 2, radius=6)
    leg.ellipse(1, 16, 21, 27, darker(fur, 0.7), INK, 2)
    parts = {"head": head.result(), "body": body.result(), "leg": leg.result()}
    if look.get("tail"):
        tail = Canvas(50, 70)
        tail.ellipse(4, 4, 46, 66, darker(fur, 0.9), INK, 2.5)
        parts["tail"] = tail.result()
    return parts


def runner_armature(name, look_name):
    parts = runner_parts(look_name)
    prefix = name + "_"
    bones = []
    if "tail" in parts:
        bones.append({"name": "tail", "z": 0, "pictures": [prefix + "tail.png"], "x": 24, "y": 50})
    bones += [
        {"name": "leg_back", "z": 1, "pictures": [prefix + "leg.png"], "x": 42, "y": 14},
        {"name": "body", "z": 2, "pictures": [prefix + "body.png"], "x": 50, "y": 40},
        {"name": "leg_front", "z": 3, "pictures": [prefix + "leg.png"], "x": 58, "y": 14},
        {"name": "head", "z": 4, "pictures": [prefix + "head.png"], "x": 54, "y": 82},
    ]

    def run_pose(t):
        return math.sin(2 * math.pi * t)

    tracks_run = {
        "leg_back": cycle(16, lambda t: dict(x=42 - 8 * run_pose(t), y=14 + 3 * max(0, run_pose(t)), rotation=-25 * run_pose(t))),
        "leg_front": cycle(16, lambda t: dict(x=58 + 8 * run_pose(t), y=14 + 3 * max(0, -run_pose(t)), rotation=25 * run_pose(t))),
        "body": cycle(16, lambda t: dict(y=40 + 3 * abs(run_pose(t)))),
        "head": cycle(16, lambda t: dict(y=82 + 3 * abs(run_pose(t)), rotation=4 * run_pose(t))),
    }
    tucked = {"leg_back": [key(0, x=44, y=20, rotation=-40)], "leg_front": [key(0, x=60, y=20, rotation=40)]}
    rise = dict(tucked, body=[key(0, y=42, scaleY=1.08, scaleX=0.94)], head=[key(0, y=86, rotation=-6)])
    fall = dict(tucked, body=[key(0, y=40, scaleY=0.96)], head=[key(0, y=80, rotation=6)])
    reverse = {
        "body": [key(0, rotation=0), key(12, rotation=360)],
        "head": [key(0, x=54, y=82), key(3, x=80, y=50), key(6, x=50, y=16), key(9, x=22, y=50), key(12, x=54, y=82)],
        "leg_back": [key(0, x=42, y=14), key(6, x=58, y=66), key(12, x=42, y=14)],
        "leg_front": [key(0, x=58, y=14), key(6, x=44, y=66), key(12, x=58, y=14)],
    }
    crouch = {
        "body": cycle(12, lambda t: dict(x=52, y=26, scaleX=1.15, scaleY=0.7)),
        "head": cycle(12, lambda t: dict(x=72, y=42 + 2 * math.sin(2 * math.pi * t), rotation=20)),
        "leg_back": [key(0, x=38, y=10, rotation=-70)],
        "leg_front": [key(0, x=64, y=10, rotation=70)],
    }
    fly = {
        "body": cycle(24, lambda t: dict(rotation=15, y=40 + 4 * math.sin(2 * math.pi * t))),
        "head": cycle(24, lambda t: dict(x=62, rotation=15, y=80 + 4 * math.sin(2 * math.pi * t))),
        "leg_back": [key(0, x=34, y=22, rotation=-80)],
        "leg_front": [key(0, x=44, y=18, rotation=-80)],
    }
    if "tail" in parts:
        tracks_run["tail"] = cycle(16, lambda t: dict(rotation=10 * run_pose(t)))
    movements = [
        movement("run", 16, True, tracks_run),
        movement("jump_rise", 8, False, rise),
        movement("jump_fall", 8, True, fall),
        movement("reverse", 12, False, reverse, blend=2),
        movement("crouch", 12, True, crouch),
        movement("fly", 24, True, fly),
    ]
    return {"name": name, "size": [100, 112], "bones": bones, "movements": movements}, \
        {prefix + k + ".png": v for k, v in parts.items()}


# --- pets ----------------------------------------------------------------------

def pet_armature(name, look_name):
    picture = creatures.pet_picture(look_name, 96)
    frame = name + "_body.png"
    bones = [{"name": "body", "z": 0, "pictures": [frame], "x": 48, "y": 48}]
    run = {"body": cycle(30, lambda t: dict(y=48 + 6 * math.sin(2 * math.pi * t), rotation=5 * math.sin(2 * math.pi * t)))}
    skill = {"body": [key(0, scaleX=1, scaleY=1), key(6, scaleX=1.3, scaleY=0.8), key(12, scaleX=0.85, scaleY=1.25, y=60),
                      key(20, scaleX=1, scaleY=1, y=48)]}
    return {"name": name, "size": [96, 96], "bones": bones,
            "movements": [movement("run", 30, True, run), movement("skill", 20, True, skill)]}, {frame: picture}


# --- course objects and effects ---------------------------------------------------

def simple(name, pictures, movements, size):
    """One bone per picture, all centred."""
    bones = []
    frames = {}
    for z, (bone, image) in enumerate(pictures.items()):
        frame = "%s_%s.png" % (name, bone)
        frames[frame] = image
        bones.append({"name": bone, "z": z, "pictures": [frame], "x": size[0] / 2, "y": size[1] / 2})
    return {"name": name, "size": list(size), "bones": bones, "movements": movements}, frames


def spin(bone, length=24):
    return {bone: cycle(length, lambda t: dict(scaleX=math.cos(2 * math.pi * t) if abs(math.cos(2 * math.pi * t)) > 0.15
                                                 else 0.15))}


def bob(bone, length=30, height=5, cy=0):
    return {bone: cycle(length, lambda t: dict(y=cy + height * math.sin(2 * math.pi * t)))}


def burst(bone, length=18):
    return {bone: [key(0, scaleX=0.3, scaleY=0.3, opacity=255), key(length // 2, scaleX=1.2, scaleY=1.2, opacity=230),
                   key(length, scaleX=1.6, scaleY=1.6, opacity=0)]}


def pulse(bone, length=30, amount=0.12):
    return {bone: cycle(length, lambda t: dict(scaleX=1 + amount * math.sin(2 * math.pi * t),
                                               scaleY=1 + amount * math.sin(2 * math.pi * t)))}


def star_picture(size, colour):
    c = Canvas(size, size)
    pts = []
    for i in range(10):
        r = size * (0.47 if i % 2 == 0 else 0.22)
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((size / 2 + r * math.cos(a), size / 2 + r * math.sin(a)))
    c.polygon(pts, colour, INK, 2)
    return c.result()


def sparkle(size, colour):
    c = Canvas(size, size)
    for k in range(8):
        a = k * math.pi / 4
        c.line([(size / 2 + size * 0.15 * math.cos(a), size / 2 + size * 0.15 * math.sin(a)),
                (size / 2 + size * 0.45 * math.cos(a), size / 2 + size * 0.45 * math.sin(a))], colour, 4)
    return c.result()


def monster(kind, size=96):
    c = Canvas(size, size)
    s = size
    if kind == "bee":
        for sx in (-1, 1):
            c.ellipse(s * 0.3 + sx * 4, s * 0.05, s * 0.6 + sx * 4, s * 0.4, rgba("#e3f6ff", 200), INK, 2)
        c.ellipse(s * 0.15, s * 0.3, s * 0.85, s * 0.85, rgba("#ffd54f"), INK, 2.5)
        for k in range(2):
            c.rect(s * (0.35 + k * 0.2), s * 0.32, s * (0.45 + k * 0.2), s * 0.83, INK)
    elif kind == "tv":
        c.rect(s * 0.1, s * 0.2, s * 0.9, s * 0.85, rgba("#78909c"), INK, 2.5, radius=8)
        c.rect(s * 0.2, s * 0.3, s * 0.8, s * 0.72, rgba("#b3e5fc"), INK, 2, radius=6)
        c.line([(s * 0.35, s * 0.2), (s * 0.25, s * 0.02)], INK, 3)
        c.line([(s * 0.65, s * 0.2), (s * 0.75, s * 0.02)], INK, 3)
    elif kind == "wild_Cloud":
        for dx, r in ((-0.22, 0.22), (0, 0.3), (0.22, 0.22)):
            c.circle(s * (0.5 + dx), s * 0.55, s * r, rgba("#90a4ae"), INK, 2)
        c.polygon([(s * 0.45, s * 0.8), (s * 0.6, s * 0.8), (s * 0.5, s * 0.98)], rgba("#ffeb3b"), INK, 1.5)
    elif kind in ("wild_boar", "wild_boar2"):
        fur = rgba("#8d6e63") if kind == "wild_boar" else rgba("#5d4037")
        c.ellipse(s * 0.08, s * 0.3, s * 0.92, s * 0.85, fur, INK, 2.5)
        c.ellipse(s * 0.02, s * 0.45, s * 0.3, s * 0.7, darker(fur, 1.15), INK, 2)
        c.polygon([(s * 0.12, s * 0.48), (s * 0.02, s * 0.32), (s * 0.18, s * 0.44)], rgba("#fffde7"), INK, 1.5)
        for x in (0.25, 0.7):
            c.rect(s * x, s * 0.8, s * (x + 0.1), s * 0.98, darker(fur, 0.7))
    elif kind == "miner":
        c.ellipse(s * 0.2, s * 0.35, s * 0.8, s * 0.98, rgba("#6d4c41"), INK, 2.5)
        c.pieslice(s * 0.22, s * 0.15, s * 0.78, s * 0.6, 180, 360, rgba("#ffca28"))
        c.circle(s * 0.5, s * 0.25, s * 0.06, rgba("#fffde7"))
    else:
        raise ValueError(kind)
    for sx in (-1, 1):
        c.circle(s * 0.5 + sx * s * 0.12, s * 0.55, s * 0.06, rgba("#ffffff"))
        c.circle(s * 0.5 + sx * s * 0.12, s * 0.56, s * 0.03, INK)
    return c.result()


def ghost(size=80):
    c = Canvas(size, size)
    s = size
    c.pieslice(s * 0.1, s * 0.05, s * 0.9, s * 0.85, 180, 360, rgba("#eceff1", 230))
    c.polygon([(s * 0.1, s * 0.45), (s * 0.9, s * 0.45), (s * 0.9, s * 0.9), (s * 0.75, s * 0.78), (s * 0.6, s * 0.92),
               (s * 0.45, s * 0.78), (s * 0.3, s * 0.92), (s * 0.1, s * 0.8)], rgba("#eceff1", 230))
    for sx in (-1, 1):
        c.circle(s * 0.5 + sx * s * 0.14, s * 0.42, s * 0.07, INK)
    return c.result()


def spikes(size=(96, 48)):
    w, h = size
    c = Canvas(w, h)
    n = 4
    for k in range(n):
        x0 = k * w / n
        c.polygon([(x0, h), (x0 + w / n / 2, 2), (x0 + w / n, h)], rgba("#b0bec5"), INK, 2)
    return c.result()


def spring(size=(64, 64)):
    w, h = size
    c = Canvas(w, h)
    for k in range(4):
        y = h * 0.35 + k * h * 0.13
        c.line([(w * 0.2, y), (w * 0.8, y + h * 0.06)], rgba("#9e9e9e"), 5)
    c.rect(w * 0.05, h * 0.2, w * 0.95, h * 0.34, rgba("#e53935"), INK, 2, radius=4)
    c.rect(w * 0.1, h * 0.86, w * 0.9, h * 0.98, rgba("#616161"), INK, 2, radius=3)
    return c.result()


def arrow(size=(80, 40)):
    w, h = size
    c = Canvas(w, h)
    c.polygon([(w * 0.02, h / 2), (w * 0.4, h * 0.05), (w * 0.4, h * 0.3), (w * 0.98, h * 0.3), (w * 0.98, h * 0.7),
               (w * 0.4, h * 0.7), (w * 0.4, h * 0.95)], rgba("#ff1744"), INK, 2)
    return c.result()


def bomb(size=64):
    c = Canvas(size, size)
    c.circle(size / 2, size * 0.58, size * 0.36, rgba("#37474f"), INK, 2.5)
    c.line([(size * 0.6, size * 0.25), (size * 0.72, size * 0.08)], rgba("#8d6e63"), 4)
    c.circle(size * 0.74, size * 0.08, size * 0.06, rgba("#ffab00"))
    return c.result()


def boss_picture(size=(220, 200)):
    w, h = size
    c = Canvas(w, h)
    c.ellipse(w * 0.05, h * 0.2, w * 0.95, h * 0.95, rgba("#6a1b9a"), INK, 3)
    c.polygon([(w * 0.25, h * 0.28), (w * 0.3, h * 0.02), (w * 0.42, h * 0.22)], rgba("#ffd54f"), INK, 2)
    c.polygon([(w * 0.58, h * 0.22), (w * 0.7, h * 0.02), (w * 0.75, h * 0.28)], rgba("#ffd54f"), INK, 2)
    for sx in (-1, 1):
        c.circle(w * 0.5 + sx * w * 0.16, h * 0.48, w * 0.08, rgba("#ffffff"), INK, 2)
        c.circle(w * 0.5 + sx * w * 0.16 - w * 0.02, h * 0.5, w * 0.035, rgba("#d50000"))
    c.arc(w * 0.3, h * 0.55, w * 0.7, h * 0.85, 20, 160, INK, 4)
    return c.result()


def banner(text_image):
    return text_image


def effects_armatures():
    """name -> (armature, frames) of the course objects and effects."""
    from .text import caption
    out = {}
    gold = items.coin(True, 44)
    silver = items.coin(False, 40)
    out["gold"] = simple("gold", {"coin": gold}, [movement("star", 24, True, spin("coin"))], (44, 44))
    out["silver"] = simple("silver", {"coin": silver}, [movement("star", 24, True, spin("coin"))], (40, 40))
    out["Spring"] = simple("Spring", {"spring": spring()}, [movement("star", 20, True, {
        "spring": cycle(20, lambda t: dict(scaleY=1 - 0.15 * abs(math.sin(2 * math.pi * t)), y=32 - 5 * abs(math.sin(2 * math.pi * t))))})],
        (64, 64))
    out["stab"] = simple("stab", {"spikes": spikes()}, [movement("Animation1", 30, True, pulse("spikes", 30, 0.04))], (96, 48))
    for kind in ("bee", "tv", "wild_Cloud"):
        out[kind] = simple(kind, {"body": monster(kind)}, [movement("star", 30, True, bob("body", 30, 6, 48))], (96, 96))
    for kind in ("wild_boar", "miner", "wild_boar2"):
        out[kind] = simple(kind, {"body": monster(kind)}, [movement("star", 16, True, {
            "body": cycle(16, lambda t: dict(y=48 + 3 * abs(math.sin(2 * math.pi * t)), rotation=4 * math.sin(2 * math.pi * t)))})],
            (96, 96))
    out["ghost2"] = simple("ghost2", {"body": ghost()}, [movement("run", 24, True, bob("body", 24, 5, 40))], (80, 80))
    out["jiantou"] = simple("jiantou", {"arrow": arrow()}, [movement("Animation1", 12, True, {
        "arrow": [key(0, opacity=255), key(6, opacity=80), key(12, opacity=255)]})], (80, 40))
    out["fly_star"] = simple("fly_star", {"star": star_picture(40, rgba("#ffeb3b"))},
                             [movement("run", 24, True, {"star": cycle(24, lambda t: dict(rotation=360 * t))}, blend=0)], (40, 40))
    out["szh"] = simple("szh", {"bird": items.icon("revive", 56)}, [movement("Animation1", 30, True, bob("bird", 30, 5, 28))],
                        (56, 56))
    out["bomb"] = simple("bomb", {"bomb": bomb(), "blast": sparkle(96, rgba("#ff6d00"))}, [
        movement("zs", 20, True, {"bomb": cycle(20, lambda t: dict(rotation=10 * math.sin(2 * math.pi * t))),
                                  "blast": [key(0, opacity=0)]}),
        movement("bz", 16, True, {"bomb": [key(0, opacity=255), key(4, opacity=0)], "blast": burst("blast", 16)["blast"]}),
    ], (64, 64))
    for name, colour in (("money_effect", rgba("#ffd54f")), ("money_effect_3", rgba("#ff80ab")),
                         ("disappear", rgba("#ffffff"))):
        out[name] = simple(name, {"burst": sparkle(64, colour)}, [movement("star", 18, True, burst("burst", 18))], (64, 64))
    out["NewAnimation"] = simple("NewAnimation", {"glow": sparkle(120, rgba("#80d8ff"))},
                                 [movement("Animation1", 30, True, pulse("glow", 30, 0.2))], (120, 120))
    out["paopaotexiao"] = simple("paopaotexiao", {"bubble": items.bubble(120)},
                                 [movement("Animation1", 20, False, burst("bubble", 20))], (120, 120))
    out["fanghuzhao"] = simple("fanghuzhao", {"bubble": items.bubble(100)},
                               [movement("paopao", 40, True, pulse("bubble", 40, 0.06))], (100, 100))
    speed = Canvas(360, 90).result()
    caption(speed, "加速!", 64, rgba("#ffeb3b"), rgba("#d84315"), 5)
    out["jiasu"] = simple("jiasu", {"text": speed}, [movement("jiasu", 60, False, {
        "text": [key(0, scaleX=0.2, scaleY=0.2, opacity=0), key(10, scaleX=1.2, scaleY=1.2, opacity=255),
                 key(16, scaleX=1, scaleY=1), key(48, opacity=255), key(60, opacity=0)]})], (360, 90))
    show = Canvas(420, 110).result()
    caption(show, "奖励时间!", 70, rgba("#fff176"), rgba("#6a1b9a"), 6)
    out["showtime"] = simple("showtime", {"text": show}, [movement("Animation1", 72, False, {
        "text": [key(0, scaleX=0.2, scaleY=0.2, opacity=0), key(12, scaleX=1.15, scaleY=1.15, opacity=255),
                 key(18, scaleX=1, scaleY=1), key(60, opacity=255), key(72, opacity=0)]})], (420, 110))
    digits = {}
    for n in (3, 2, 1):
        image = Canvas(140, 140).result()
        caption(image, str(n), 120, rgba("#ffffff"), rgba("#ef6c00"), 6)
        digits["n%d" % n] = image
    count_tracks = {}
    for i, n in enumerate((3, 2, 1)):
        start = i * 20
        count_tracks["n%d" % n] = ([key(0, opacity=0), key(start - 1, opacity=0)] if start else []) + [
            key(start, opacity=255, scaleX=1.4, scaleY=1.4), key(start + 19, opacity=255, scaleX=1, scaleY=1),
            key(start + 20, opacity=0)] + ([key(60, opacity=0)] if start + 20 < 60 else [])
    out["daoshu"] = simple("daoshu", digits, [movement("ttq", 60, True, count_tracks, blend=0)], (140, 140))
    out["daoshu2"] = simple("daoshu2", dict(digits), [movement("ttq", 60, True, count_tracks, blend=0)], (140, 140))
    boss = boss_picture()
    out["boss2"] = simple("boss2", {"body": boss}, [
        movement("run", 30, True, bob("body", 30, 8, 100)),
        movement("attack", 24, False, {"body": [key(0, scaleX=1, scaleY=1, y=100), key(8, scaleX=1.15, scaleY=0.85, y=92),
                                                key(16, scaleX=0.95, scaleY=1.1, y=108), key(24, scaleX=1, scaleY=1, y=100)]}),
    ], (220, 200))
    out["bomb_boss"] = simple("bomb_boss", {"blast": sparkle(220, rgba("#ff3d00"))},
                              [movement("bz_boss", 30, False, burst("blast", 30))], (220, 220))
    return out


def screen_armatures():
    """Armatures of the screens around the run."""
    from .text import caption
    out = {}
    stars = {"s%d" % i: star_picture(70, rgba("#ffd600")) for i in range(3)}
    xx = {}
    for i in range(3):
        bone = "s%d" % i
        start = i * 8
        xx[bone] = [key(0, scaleX=0, scaleY=0, opacity=0)] + ([key(start, scaleX=0, scaleY=0, opacity=0)] if start else []) + [
            key(start + 8, scaleX=1.3, scaleY=1.3, opacity=255), key(start + 12, scaleX=1, scaleY=1), key(36, scaleX=1, scaleY=1)]
    arm, frames = simple("xxsankai", stars, [movement("xx", 36, True, xx, blend=0),
                                              movement("xunhuan", 40, True, {b: pulse(b, 40, 0.1)[b] for b in stars})],
                         (300, 100))
    for i, bone in enumerate(arm["bones"]):
        bone["x"], bone["y"] = 50 + i * 100, 50
    out["xxsankai"] = (arm, frames)
    cover = Canvas(620, 220).result()
    caption(cover, "动物快跑", 150, rgba("#ffeb3b"), rgba("#e65100"), 8)
    out["corver"] = simple("corver", {"logo": cover}, [
        movement("enter", 40, False, {"logo": [key(0, scaleX=0.1, scaleY=0.1, opacity=0), key(24, scaleX=1.15, scaleY=1.15, opacity=255),
                                               key(32, scaleX=0.95, scaleY=0.95), key(40, scaleX=1, scaleY=1)]}),
        movement("normal", 60, True, pulse("logo", 60, 0.03)),
    ], (620, 220))
    from .ui import RED, gift_box
    gift = gift_box(RED, 96)  # the item packages the button opens
    out["pkg_entrance/NewAnimation"] = simple("NewAnimation", {"gift": gift},
                                              [movement("pkg_entrance", 40, True, bob("gift", 40, 5, 48))], (96, 96))
    out["pkg_hint/NewAnimation"] = simple("NewAnimation", {"glow": sparkle(110, rgba("#ffe57f"))},
                                          [movement("pkg_hint", 40, True, pulse("glow", 40, 0.15))], (110, 110))
    # The tutorial's pulse around the spot to tap: wide enough to show around a run button lifted above it.
    ring = Canvas(160, 160)
    ring.circle(80, 80, 70, rgba("#fff3b0", 40), rgba("#ffe082", 235), 7)
    ring.circle(80, 80, 62, None, rgba("#ffffff", 200), 3)
    out["xinshouyd2"] = simple("xinshouyd2", {"ring": ring.result()}, [movement("jsjmts2", 30, True, burst("ring", 30))],
                               (160, 160))
    return out
