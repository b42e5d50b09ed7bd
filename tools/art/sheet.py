"""Packs named pictures into one sprite sheet and writes its property list."""
import os

from PIL import Image

PAD = 2


def _pack(frames, max_width):
    """Shelf packing, tallest first; returns {name: (x, y)} and the page size."""
    order = sorted(frames.items(), key=lambda kv: (-kv[1].height, kv[0]))
    x = y = PAD
    shelf = 0
    places = {}
    for name, image in order:
        if x + image.width + PAD > max_width:
            x = PAD
            y += shelf + PAD
            shelf = 0
        places[name] = (x, y)
        x += image.width + PAD
        shelf = max(shelf, image.height)
    used_w = max(places[n][0] + frames[n].width for n in frames) + PAD
    width = 1
    while width < used_w:
        width *= 2
    height = 1
    while height < y + shelf + PAD:
        height *= 2
    return places, (width, height)


def write_sheet(out_dir, base_name, frames, max_width=1024):
    """frames: {frame name: PIL image}. Writes base_name.png and base_name.plist."""
    places, size = _pack(frames, max_width)
    page = Image.new("RGBA", size, (0, 0, 0, 0))
    entries = []
    for name in sorted(frames):
        image = frames[name]
        x, y = places[name]
        page.paste(image, (x, y))
        w, h = image.size
        entries.append(
            "\t\t<key>%s</key>\n\t\t<dict>\n"
            "\t\t\t<key>frame</key>\n\t\t\t<string>{{%d,%d},{%d,%d}}</string>\n"
            "\t\t\t<key>offset</key>\n\t\t\t<string>{0,0}</string>\n"
            "\t\t\t<key>rotated</key>\n\t\t\t<false/>\n"
            "\t\t\t<key>sourceColorRect</key>\n\t\t\t<string>{{0,0},{%d,%d}}</string>\n"
            "\t\t\t<key>sourceSize</key>\n\t\t\t<string>{%d,%d}</string>\n"
            "\t\t</dict>\n" % (name, x, y, w, h, w, h, w, h))
    png_name = base_name + ".png"
    plist = (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<!DOCTYPE plist PUBLIC "-//Apple Computer//DTD PLIST 1.0//EN" '
        '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
        '<plist version="1.0">\n<dict>\n\t<key>frames</key>\n\t<dict>\n' + "".join(entries) +
        "\t</dict>\n\t<key>metadata</key>\n\t<dict>\n"
        "\t\t<key>format</key>\n\t\t<integer>2</integer>\n"
        "\t\t<key>realTextureFileName</key>\n\t\t<string>%s</string>\n"
        "\t\t<key>size</key>\n\t\t<string>{%d,%d}</string>\n"
        "\t\t<key>textureFileName</key>\n\t\t<string>%s</string>\n"
        "\t</dict>\n</dict>\n</plist>\n" % (png_name, size[0], size[1], png_name))
    os.makedirs(out_dir, exist_ok=True)
    page.save(os.path.join(out_dir, png_name))
    with open(os.path.join(out_dir, base_name + ".plist"), "w", encoding="utf-8") as f:
        f.write(plist)
