"""Bitmap pictures (Pillow images) into packed DIBs of their formats."""

from dib import packed_bitmap
from palette import STANDARD16, nearest16


def fit_palette(img, limit):
    """Exact colours when the picture has few enough, else a fitted palette."""
    colours = img.getcolors(limit)
    if colours is not None:
        palette = [rgb for _, rgb in sorted(colours, key=lambda c: (-c[0], c[1]))]
        index = {rgb: i for i, rgb in enumerate(palette)}
        rows = [[index[p] for p in row] for row in _rows(img)]
        return rows, palette
    from PIL import Image
    q = img.quantize(colors=limit, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    flat = q.getpalette()[:3 * limit]
    palette = [tuple(flat[i:i + 3]) for i in range(0, len(flat), 3)]
    data = list(q.getdata())
    w = img.width
    rows = [data[y * w:(y + 1) * w] for y in range(img.height)]
    return rows, palette


def _rows(img):
    data = list(img.getdata())
    w = img.width
    return [data[y * w:(y + 1) * w] for y in range(img.height)]


def nearest(rgb, palette):
    return min(range(len(palette)), key=lambda i: sum((a - b) ** 2 for a, b in zip(rgb, palette[i])))


def encode(design, img):
    bits = design['bits']
    if bits == 24:
        return packed_bitmap(_rows(img), 24)
    fixed = design['palette']
    if bits == 4 and fixed is None:
        lookup = {}
        rows = [[lookup.setdefault(p, nearest16(p)) for p in row] for row in _rows(img)]
        return packed_bitmap(rows, 4, STANDARD16)
    if fixed is not None:
        lookup = {}
        rows = [[lookup.setdefault(p, nearest(p, fixed)) for p in row] for row in _rows(img)]
        return packed_bitmap(rows, bits, fixed, design['table'])
    rows, palette = fit_palette(img, 256)
    return packed_bitmap(rows, 8, palette, 256)
