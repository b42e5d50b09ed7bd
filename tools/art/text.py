"""Text baked into pictures (for the few pictures whose caption is part of the art)."""
from PIL import ImageDraw, ImageFont

CJK_FACE = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"  # fonts-wqy-microhei


def caption(image, text, size, fill, outline, outline_width=3):
    """Draws `text` centred on `image` in place."""
    font = ImageFont.truetype(CJK_FACE, size)
    draw = ImageDraw.Draw(image)
    left, top, right, bottom = draw.textbbox((0, 0), text, font=font, stroke_width=outline_width)
    x = (image.width - (right - left)) / 2 - left
    y = (image.height - (bottom - top)) / 2 - top
    draw.text((x, y), text, font=font, fill=fill, stroke_width=outline_width, stroke_fill=outline)
