"""Builders for the widget objects and actions of a layout file, and its writer.

Pictures are packaged file names (under Resources/) unless a builder is given a
sprite frame name with frame=True. Positions are in the parent's content space
(lower-left origin); widgets anchor at their centre, panels at their lower-left corner."""
import json

SCREEN = (960, 640)
UI = "UI/UI/"


def _widget(kind, name, tag, x, y, children, extra):
    w = {"type": kind}
    if name is not None:
        w["name"] = name
    if tag is not None:
        w["tag"] = tag
    w["x"], w["y"] = x, y
    w.update({k: v for k, v in extra.items() if v is not None})
    if children:
        w["children"] = list(children)
    return w


def root(name, children):
    """The full-screen, see-through panel every layout here starts from."""
    return _widget("Panel", name, None, 0, 0, children, {"size": list(SCREEN)})


def panel(name, x, y, size, tag=None, children=(), **extra):
    return _widget("Panel", name, tag, x, y, children, dict(extra, size=list(size)))


def image(name, x, y, picture, frame=False, tag=None, children=(), **extra):
    extra["picture"] = picture if frame else UI + picture
    if frame:
        extra["isFrame"] = True
    return _widget("ImageView", name, tag, x, y, children, extra)


def button(name, x, y, normal, pressed=None, title=None, title_size=None, tag=None, **extra):
    extra.update({"normal": UI + normal, "pressed": UI + pressed if pressed else None, "touchEnabled": True})
    if title:
        extra.update({"title": title, "titleFontSize": title_size})
    return _widget("Button", name, tag, x, y, (), extra)


def text(name, x, y, caption="", size=None, colour=None, tag=None, **extra):
    """A system-font line; an empty one marks where the screen's code puts its own caption."""
    extra.update({"text": caption, "fontSize": size, "textColor": list(colour) if colour else None})
    return _widget("Text", name, tag, x, y, (), extra)


def number(name, x, y, font, caption="", tag=None, **extra):
    """A bitmap-font line in fonts/<font>.fnt; an empty one marks where the code puts its number."""
    extra.update({"text": caption, "fnt": "fonts/%s.fnt" % font})
    return _widget("TextBMFont", name, tag, x, y, (), extra)


def check_box(name, x, y, box, tick, selected=False, tag=None, **extra):
    """A box whose tick picture is drawn over it while it is selected."""
    extra.update({"box": UI + box, "tick": UI + tick, "selected": selected, "touchEnabled": True})
    return _widget("CheckBox", name, tag, x, y, (), extra)


def loading_bar(name, x, y, picture, percent=0, tag=None, **extra):
    extra.update({"picture": UI + picture, "percent": percent})
    return _widget("LoadingBar", name, tag, x, y, (), extra)


def action(name, length, tracks, loop=False):
    """A named animation; `tracks` maps widget names to lists of keyframes."""
    return {"name": name, "length": length, "loop": loop,
            "tracks": [{"widget": widget, "keyframes": keys} for widget, keys in tracks.items()]}


def key(frame, **values):
    return dict(frame=frame, **values)


def layout(tree, actions=(), sheets=()):
    doc = {}
    if sheets:
        doc["sheets"] = list(sheets)
    doc["root"] = tree
    if actions:
        doc["actions"] = list(actions)
    return doc


def _is_flat(value):
    if isinstance(value, dict):
        return all(not isinstance(v, (dict, list)) or (isinstance(v, list) and all(
            not isinstance(x, (dict, list)) for x in v)) for v in value.values())
    return not isinstance(value, list) or all(not isinstance(x, (dict, list)) for x in value)


def _dump(value, depth):
    if _is_flat(value):
        return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
    pad, inner = " " * depth, " " * (depth + 1)
    if isinstance(value, list):
        return "[\n" + ",\n".join(inner + _dump(v, depth + 1) for v in value) + "\n" + pad + "]"
    items = ["%s%s: %s" % (inner, json.dumps(k), _dump(v, depth + 1)) for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + pad + "}"


def to_json(doc):
    """Stable text: a widget's or keyframe's own values on one line, its nested lists below."""
    return _dump(doc, 0) + "\n"
