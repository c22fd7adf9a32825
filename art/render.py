"""Renders a scene into the pixels of one image format."""

from PIL import Image

from canvas import Canvas
from shapes import draw


def render(scene, size, bits, grid=32.0):
    """Pixels of the scene at `size`: antialiased at 8 bits and more,
    solid palette colours below."""
    c = Canvas(size, smooth=bits >= 8, grid=grid)
    draw(c, scene)
    return c.pixels()


def fitted_palette(pixels, colours=256):
    """Quantise to a fitted palette. Transparent pixels take an exactly black
    entry, so that under the mask they leave the screen as it is."""
    height, width = len(pixels), len(pixels[0])
    img = Image.new('RGB', (width, height))
    img.putdata([(r, g, b) if a >= 128 else (0, 0, 0) for row in pixels for (r, g, b, a) in row])
    q = img.quantize(colors=colours - 1, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    flat = q.getpalette()[:3 * (colours - 1)]
    palette = [tuple(flat[i:i + 3]) for i in range(0, len(flat), 3)]
    used = max(q.getdata()) + 1
    palette = palette[:used]
    if (0, 0, 0) in palette:
        black = palette.index((0, 0, 0))
    else:
        black = len(palette)
        palette.append((0, 0, 0))
    data = list(q.getdata())
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            row.append(black if pixels[y][x][3] < 128 else data[y * width + x])
        rows.append(row)
    return rows, palette


def to_png(pixels, path, zoom=1):
    height, width = len(pixels), len(pixels[0])
    img = Image.new('RGBA', (width, height))
    img.putdata([p for row in pixels for p in row])
    if zoom != 1:
        img = img.resize((width * zoom, height * zoom), Image.Resampling.NEAREST)
    img.save(path)
