"""Pixel checks of a rendered picture, against what its design declares.

The shapes declare the marks that a user must tell apart (a staple, a punch
hole, one letter or digit); a recording canvas keeps the pixels of each mark
and the outlines of the boxes. A picture passes when, at the size and depth
it is stored in:
- every mark shows whole in the finished picture (nothing drawn later hides
  any of its pixels);
- no two marks touch, not even at a corner: at least one pixel of something
  else lies between them;
- no mark touches a box outline (the sheet's edge, a tray, a badge) that is
  still to be seen;
- nothing is drawn past the image's edge, unless the design says so;
- in a two-colour image, where every colour turns black or white, each
  mark still has pixels of the other tone (or the screen) all round it."""

from dib import turns_black
from render import canvas_of

NEIGHBOURS = [(dx, dy) for dy in (-1, 0, 1) for dx in (-1, 0, 1) if dx or dy]


def _solid(p):
    return p[3] >= 128


def _outline_pixels(canvas, final):
    """Pixels of the recorded box outlines that still show the outline's
    colour in the finished picture."""
    m = canvas.margin
    shown = set()
    for x, y, w, h, rgb in canvas.outlines:
        if w <= 0 or h <= 0:
            continue
        ring = {(x + i, y) for i in range(w)} | {(x + i, y + h - 1) for i in range(w)} | \
               {(x, y + j) for j in range(h)} | {(x + w - 1, y + j) for j in range(h)}
        for px, py in ring:
            gx, gy = px + m, py + m
            if 0 <= gy < len(final) and 0 <= gx < len(final[0]):
                p = final[gy][gx]
                if _solid(p) and tuple(p[:3]) == tuple(rgb):
                    shown.add((gx, gy))
    return shown


def faults(scene, size, bits, may_cross_edge=False):
    """What is wrong with the picture at this size and depth, in words; an
    empty list when it passes."""
    margin = size // 2
    canvas = canvas_of(scene, size, bits, record=True, margin=margin)
    final = canvas.pixels_with_margin()
    found = []

    if not may_cross_edge:
        outside = sum(1 for y, row in enumerate(final) for x, p in enumerate(row)
                      if p[3] and not (margin <= x < margin + size and margin <= y < margin + canvas.height))
        if outside:
            found.append(f'{outside} pixels drawn past the image edge')

    marks = []
    for m in canvas.marks:
        pixels = {xy: p for xy, p in canvas.mark_pixels(m).items() if _solid(p)}
        if pixels:
            marks.append((m.name, pixels))
    for name, pixels in marks:
        hidden = sum(1 for (x, y), p in pixels.items() if tuple(final[y][x][:3]) != tuple(p[:3])
                     or not _solid(final[y][x]))
        if hidden:
            found.append(f'{name} at {_where(pixels, margin)}: {hidden} of its {len(pixels)} pixels hidden')

    outlines = _outline_pixels(canvas, final)
    for i, (name, pixels) in enumerate(marks):
        near = {(x + dx, y + dy) for x, y in pixels for dx, dy in NEIGHBOURS} | set(pixels)
        for j, (other, other_pixels) in enumerate(marks):
            if j > i and near & set(other_pixels):
                found.append(f'{name} at {_where(pixels, margin)} touches {other} at {_where(other_pixels, margin)}')
        if (near - set(pixels)) & outlines:
            found.append(f'{name} at {_where(pixels, margin)} touches an outline')
        if bits == 1:
            tone = turns_black(next(iter(pixels.values())))
            merged = [xy for xy in near - set(pixels)
                      if _solid(final[xy[1]][xy[0]]) and turns_black(final[xy[1]][xy[0]]) == tone]
            if merged:
                found.append(f'{name} at {_where(pixels, margin)} runs into {len(merged)} pixels of its own '
                             'tone in two colours')
    return found


def _where(pixels, margin):
    xs = [x - margin for x, _ in pixels]
    ys = [y - margin for _, y in pixels]
    return f'({min(xs)},{min(ys)})-({max(xs)},{max(ys)})'
