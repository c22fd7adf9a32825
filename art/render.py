"""Renders a scene into the pixels of one image format."""

from PIL import Image

from canvas import Canvas
from scene import draw


def design_for(scene, size):
    """The steps and grid that draw a picture at `size`. A scene is either
    one design on the 32 grid, scaled to every size, or a dict of designs
    by size ({32: steps, 16: steps, ...}), each on a grid of its own size:
    the sizes it has are drawn for themselves, the others scaled from 32."""
    if isinstance(scene, dict):
        if size in scene:
            return scene[size], float(size)
        return scene[32], 32.0
    return scene, 32.0


def canvas_of(scene, size, bits, record=False, margin=0):
    """The canvas with the scene drawn on it at `size` and `bits`."""
    steps, grid = design_for(scene, size)
    c = Canvas(size, smooth=bits >= 8, grid=grid, record=record, margin=margin)
    draw(c, steps)
    return c


def render(scene, size, bits):
    """Pixels of the scene at `size`: solid palette colours below 8 bits;
    above, round and slanted edges antialiased."""
    return canvas_of(scene, size, bits).pixels()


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
