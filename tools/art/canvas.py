"""A supersampled drawing surface: shapes are drawn at 4x and scaled down, which
gives smooth edges with PIL's plain rasteriser."""
import math

from PIL import Image, ImageDraw

SS = 4


class Canvas:
    def __init__(self, width, height, background=(0, 0, 0, 0)):
        self.width = width
        self.height = height
        self.image = Image.new("RGBA", (width * SS, height * SS), background)
        self.draw = ImageDraw.Draw(self.image)

    @staticmethod
    def _box(x0, y0, x1, y1):
        return [x0 * SS, y0 * SS, x1 * SS, y1 * SS]

    def ellipse(self, x0, y0, x1, y1, fill, outline=None, width=0):
        self.draw.ellipse(self._box(x0, y0, x1, y1), fill=fill, outline=outline, width=int(width * SS))

    def circle(self, cx, cy, r, fill, outline=None, width=0):
        self.ellipse(cx - r, cy - r, cx + r, cy + r, fill, outline, width)

    def rect(self, x0, y0, x1, y1, fill, outline=None, width=0, radius=0):
        self.draw.rounded_rectangle(self._box(x0, y0, x1, y1), radius=radius * SS, fill=fill,
                                    outline=outline, width=int(width * SS))

    def polygon(self, points, fill, outline=None, width=0):
        pts = [(x * SS, y * SS) for x, y in points]
        self.draw.polygon(pts, fill=fill)
        if outline and width:
            self.draw.line(pts + [pts[0]], fill=outline, width=int(width * SS), joint="curve")

    def star(self, cx, cy, outer, inner, tips, fill, outline=None, width=0):
        """A star of `tips` points around (cx, cy), the first pointing up."""
        points = []
        for i in range(tips * 2):
            r = outer if i % 2 == 0 else inner
            a = -math.pi / 2 + i * math.pi / tips
            points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        self.polygon(points, fill, outline, width)

    def line(self, points, fill, width=1):
        self.draw.line([(x * SS, y * SS) for x, y in points], fill=fill, width=int(width * SS), joint="curve")

    def arc(self, x0, y0, x1, y1, start, end, fill, width=1):
        self.draw.arc(self._box(x0, y0, x1, y1), start, end, fill=fill, width=int(width * SS))

    def pieslice(self, x0, y0, x1, y1, start, end, fill):
        self.draw.pieslice(self._box(x0, y0, x1, y1), start, end, fill=fill)

    def vertical_gradient(self, x0, y0, x1, y1, top, bottom, radius=0):
        """A rounded rectangle filled with a top-to-bottom gradient."""
        w, h = int((x1 - x0) * SS), int((y1 - y0) * SS)
        grad = Image.new("RGBA", (w, h))
        gd = ImageDraw.Draw(grad)
        for y in range(h):
            t = y / max(1, h - 1)
            gd.line([(0, y), (w, y)], fill=tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(4)))
        mask = Image.new("L", (w, h), 0)
        ImageDraw.Draw(mask).rounded_rectangle([0, 0, w - 1, h - 1], radius=radius * SS, fill=255)
        layer = Image.new("RGBA", self.image.size, (0, 0, 0, 0))
        layer.paste(grad, (int(x0 * SS), int(y0 * SS)), mask)
        self.image.alpha_composite(layer)  # see-through parts of the gradient keep what is below

    def paste(self, other, x, y):
        """Composites another canvas (same supersampling) at (x, y)."""
        self.image.alpha_composite(other.image, (int(x * SS), int(y * SS)))

    def result(self):
        return self.image.resize((self.width, self.height), Image.LANCZOS)


def rgba(hex_text, alpha=255):
    hex_text = hex_text.lstrip("#")
    return tuple(int(hex_text[i:i + 2], 16) for i in (0, 2, 4)) + (alpha,)


def darker(colour, factor=0.7):
    return tuple(int(c * factor) for c in colour[:3]) + (colour[3] if len(colour) > 3 else 255,)


def lighter(colour, factor=0.4):
    return tuple(int(c + (255 - c) * factor) for c in colour[:3]) + (colour[3] if len(colour) > 3 else 255,)
