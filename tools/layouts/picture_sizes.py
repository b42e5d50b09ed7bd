"""Writes into every picture widget of a layout the size of its picture, read from the pictures
and sheets written before the layouts. A widget whose picture is missing at run time then keeps
its place, its touch area and the places of its children."""
import glob
import os
import plistlib
import struct

# Widget type -> the key of the picture its content size follows.
SIZED_BY = {"Button": "normal", "ImageView": "picture", "CheckBox": "box", "LoadingBar": "picture"}


def _png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise ValueError("%s is not a PNG picture" % path)
    return list(struct.unpack(">II", head[16:24]))


class PictureSizes:
    def __init__(self, resources):
        self.resources = resources
        self.frames = {}
        for sheet in glob.glob(os.path.join(resources, "pictures", "*.plist")):
            with open(sheet, "rb") as f:
                frames = plistlib.load(f).get("frames", {})
            for name, frame in frames.items():
                w, h = frame["sourceSize"].strip("{}").split(",")
                self.frames[name] = [int(w), int(h)]

    def of(self, picture, is_frame):
        if is_frame:
            if picture not in self.frames:
                raise KeyError("no sprite frame %s in the sheets under %s" % (picture, self.resources))
            return self.frames[picture]
        return _png_size(os.path.join(self.resources, picture))


def with_sizes(widget, sizes):
    """The widget tree, every picture widget without a size of its own given its picture's."""
    key = SIZED_BY.get(widget["type"])
    sized = {}
    for name, value in widget.items():
        if name == "children":
            continue
        sized[name] = value
    picture = widget.get(key) if key else None
    if picture and "size" not in widget and not widget.get("nineSlice"):
        sized["size"] = sizes.of(picture, widget.get("isFrame", False))
    if "children" in widget:
        sized["children"] = [with_sizes(child, sizes) for child in widget["children"]]
    return sized


def sized_layout(doc, sizes):
    return dict(doc, root=with_sizes(doc["root"], sizes))
