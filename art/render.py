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
    the deep images are the same design, refined (see `refined`)."""
    crisp = canvas_of(scene, size, 4).pixels()
    if bits < 8:
        return crisp
    return refined(crisp, canvas_of(scene, size, bits).pixels(), alpha=bits == 32)


# Two colours closer than this in every channel are not worth a step
# between them: the step would read as a stray off-white or off-black.
BLEND_CONTRAST = 96

NEIGHBOURS = [(dx, dy) for dy in (-1, 0, 1) for dx in (-1, 0, 1) if dx or dy]


def half(a, b):
    """The colour halfway between two opaque colours."""
    return tuple((p + q + 1) // 2 for p, q in zip(a[:3], b[:3])) + (255,)


def _premultiplied(p):
    return tuple(v * p[3] / 255 for v in p[:3]) + (p[3],)


def _distance(p, q):
    return sum((u - v) ** 2 for u, v in zip(_premultiplied(p), _premultiplied(q)))


def luminance(rgb):
    return rgb[0] * 30 + rgb[1] * 59 + rgb[2] * 11


# The alpha of a background pixel half covered by the picture's edge in a
# 32-bit image: just under the mask's threshold, so that where the mask is
# used instead of the alpha the crisp picture shows.
HALF_COVER = 127


def refined(crisp, smooth, alpha=False):
    """The deep image of a crisp design, as a designer refines one by hand:
    every pixel keeps its crisp colour except where a round or slanted edge
    passes through it (as the smoothly drawn picture shows), and there only
    the lighter side of the edge gives way, one step halfway to the darker
    colour across it (a crisp neighbour's): the crisp lines stay whole and
    no colour appears that the design lacks between its own two. The mask
    stays the crisp one; with `alpha` (32 bits), a background pixel that an
    edge half covers shows the edge's colour half transparent."""
    height, width = len(crisp), len(crisp[0])
    out = []
    for y in range(height):
        row = []
        for x in range(width):
            c = crisp[y][x]
            s = smooth[y][x]
            if s == c or (c[3] == 0 and not alpha):
                row.append(c)
                continue
            steps = set()
            for dx, dy in NEIGHBOURS:
                if 0 <= x + dx < width and 0 <= y + dy < height:
                    n = crisp[y + dy][x + dx]
                    if n[3] == 0:
                        continue
                    if c[3] == 0:
                        steps.add(n[:3] + (HALF_COVER,))
                    elif luminance(n) < luminance(c) and \
                            max(abs(u - v) for u, v in zip(c[:3], n[:3])) >= BLEND_CONTRAST:
                        steps.add(half(c, n))
            best = c
            for step in sorted(steps):
                if _distance(s, step) < _distance(s, best):
                    best = step
            row.append(best)
        out.append(row)
    return out


def fitted_palette(pixels, colours=256):
    """The 8-bit palette of a picture and its pixels as indices. A picture of
    fewer colours than the table holds keeps its colours exactly, in the
    order they first appear; only a bigger one is quantised. Transparent
    pixels take an exactly black entry, so that under the mask they leave
    the screen as it is."""
    height, width = len(pixels), len(pixels[0])
    seen = {}
    for row in pixels:
        for r, g, b, a in row:
            seen.setdefault((r, g, b) if a >= 128 else (0, 0, 0), None)
    if len(seen) <= colours:
        palette = list(seen)
        index = {rgb: i for i, rgb in enumerate(palette)}
        rows = [[index[(r, g, b) if a >= 128 else (0, 0, 0)] for r, g, b, a in row] for row in pixels]
        return rows, palette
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
