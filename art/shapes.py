"""The vocabulary the icons are composed of: sheets, staples, punch holes,
bound edges, arrows, stacks, trays, printers and state badges, each drawn
on the 32 x 32 design grid. An icon's scene names these shapes with
arguments (see icon_table.py); scene.py dispatches each step to them."""

import math

import image_shapes

from palette import BLACK, CYAN, GREEN, GREY, LIME, MAGENTA, NAVY, OLIVE, SILVER, WHITE, YELLOW
from picture_language import BOUND, FOLD, GOLD, INK, MOVE, OFF, ON, STAPLE

PORTRAIT = (8, 2, 17, 25)
LANDSCAPE = (2, 8, 26, 17)
FRAMES = {'P': PORTRAIT, 'L': LANDSCAPE}

HOLE = INK


def frame_of(f):
    return FRAMES[f] if isinstance(f, str) else f


def sheet(c, f='P', fill=WHITE, lines=True, outline=BLACK, clear=False, split=None):
    """A sheet of paper, with grey text lines that show which way it reads.
    A `clear` sheet keeps its lines off a band along every edge (four
    pixels at the sides, seven at the top and bottom, where a corner staple
    reaches), so that staples and punch holes sit with paper all round. A
    `split` sheet keeps them off its centre line as well, across ('h') or
    down ('v'), where centre staples sit (see centre_staples)."""
    x, y, w, h = frame_of(f)
    c.box(x, y, w, h, fill, outline)
    if lines:
        inset, top, bottom = (5, 8, 8) if clear else (4, 5, 4)
        colour = SILVER if fill == WHITE else GREY
        my, mx = y + h // 2, x + w // 2
        for ly in range(y + top, y + h - bottom, 3):
            if split == 'h' and my - 2 <= ly <= my + 1:
                continue
            if split == 'v':
                # Two columns of text, each three pixels from the outline.
                c.fill_rect(x + 3, ly, mx - 2 - x - 3, 1, colour)
                c.fill_rect(mx + 2, ly, x + w - 3 - mx - 2, 1, colour)
            else:
                c.fill_rect(x + inset, ly, w - 2 * inset, 1, colour)


# The finishing pictures draw their staples 5 pixels long (slanted ones a
# stair of 2 x 2 steps in a 5 x 5 square), so that two fit along the short edge of a
# portrait sheet with paper between them and around them; a plain `staple`
# step is 6 long unless told.
FINISH_STAPLE = 5


def staple_reach(kind, length=FINISH_STAPLE):
    """How far a staple reaches from its centre: (left, right, top, bottom)."""
    if kind == 'h':
        return -(length // 2), (length - 1) // 2, -1, 0
    if kind == 'v':
        return -1, 0, -(length // 2), (length - 1) // 2
    return -2, 2, -2, 2


def staple(c, x, y, kind, length=6):
    """One staple centred on (x, y): h(orizontal), v(ertical), d (\\) or u (/)."""
    with c.mark('staple'):
        _staple(c, x, y, kind, length)


def _staple(c, x, y, kind, length=6):
    left, right, top, bottom = staple_reach(kind, length)
    if kind in ('h', 'v'):
        c.fill_rect(x + left, y + top, right - left + 1, bottom - top + 1, STAPLE)
    else:
        for k in range(4):
            sx = x - 2 + k if kind == 'd' else x + 1 - k
            c.fill_rect(sx, y - 2 + k, 2, 2, STAPLE)


def corner_staple(c, f, corner, kind=None):
    """A staple at a corner of the sheet (tl, tr, bl or br), one pixel of
    paper between it and both edges."""
    x, y, w, h = frame_of(f)
    if kind is None:
        kind = 'd' if corner in ('tl', 'br') else 'u'
    left, right, top, bottom = staple_reach(kind)
    cx = x + 2 - left if corner[1] == 'l' else x + w - 3 - right
    cy = y + 2 - top if corner[0] == 't' else y + h - 3 - bottom
    staple(c, cx, cy, kind, FINISH_STAPLE)


def _pair(start, length):
    """The centres of two staples along a line: a third of the way in from
    each end, but never so close that the staples run together."""
    mid = start + (length - 1) // 2
    d = max(4, (length - 1) // 6)
    return mid - d, mid + d


def edge_staples(c, f, edge, count=2):
    """Two staples (or one, in the middle) parallel to an edge, near it."""
    x, y, w, h = frame_of(f)
    if edge in ('top', 'bottom'):
        sy = y + 3 if edge == 'top' else y + h - 3
        xs = _pair(x, w) if count == 2 else (x + (w - 1) // 2,)
        for sx in xs:
            staple(c, sx, sy, 'h', FINISH_STAPLE)
    else:
        sx = x + 3 if edge == 'left' else x + w - 3
        ys = _pair(y, h) if count == 2 else (y + (h - 1) // 2,)
        for sy in ys:
            staple(c, sx, sy, 'v', FINISH_STAPLE)


def centre_staples(c, f, direction):
    """Two staples on the sheet's centre line, vertical (v) or horizontal
    (h), on a teal fold in long dashes, so that the fold shows between and
    beyond the staples; across a short edge the staples are a pixel
    shorter, leaving the fold more room. The sheet under them is a `split`
    one, its text lines clear of the centre line."""
    x, y, w, h = frame_of(f)
    if direction == 'v':
        mx = x + w // 2
        c.line([(mx, y + 1), (mx, y + h - 2)], FOLD, dash=[3, 1])
        length = FINISH_STAPLE if h > 20 else FINISH_STAPLE - 1
        for sy in _pair(y, h):
            staple(c, mx, sy, 'v', length)
    else:
        my = y + h // 2
        c.line([(x + 1, my), (x + w - 2, my)], FOLD, dash=[3, 1])
        length = FINISH_STAPLE if w > 20 else FINISH_STAPLE - 1
        for sx in _pair(x, w):
            staple(c, sx, my, 'h', length)


# The sheet of the punch pictures: wider and taller than the plain portrait
# sheet, so that four holes along its short edge keep two pixels of paper
# between them and the two patterns of four differ at a glance.
PUNCH_SHEET = (5, 1, 22, 30)

# Punch holes: 2 x 2 pixels, the first pixel of each counted from the start
# of the edge (its outline), for the short (22) and long (30) edges of the
# punch sheet: the same margin of paper at both ends, even gaps in the
# even pattern, and in the two-pair pattern a gap of one pixel within a pair
# and a wide one between the pairs. Other edges place the holes at the same
# fractions of their length.
HOLE_PATTERNS = {
    '2': {22: (5, 15), 30: (9, 19), None: (0.36, 0.64)},
    '3': {22: (4, 10, 16), 30: (5, 14, 23), None: (0.2, 0.5, 0.8)},
    '4E': {22: (4, 8, 12, 16), 30: (5, 11, 17, 23), None: (0.14, 0.38, 0.62, 0.86)},
    '4NE': {22: (3, 6, 14, 17), 30: (5, 9, 19, 23), None: (0.16, 0.3, 0.7, 0.84)},
}


def holes(c, f, edge, pattern):
    """Punch holes along one edge in one of the hole patterns."""
    x, y, w, h = frame_of(f)
    along = w if edge in ('top', 'bottom') else h
    offsets = HOLE_PATTERNS[pattern].get(along)
    if offsets is None:
        offsets = [round(along * t) - 1 for t in HOLE_PATTERNS[pattern][None]]
    for o in offsets:
        if edge in ('top', 'bottom'):
            hx, hy = x + o, (y + 2 if edge == 'top' else y + h - 4)
        else:
            hx, hy = (x + 2 if edge == 'left' else x + w - 4), y + o
        with c.mark('hole'):
            c.fill_rect(hx, hy, 2, 2, HOLE)


def binding(c, f, edge, lines=True):
    """The bound edge of a two-sided sheet: its back page shows behind it
    and a maroon bar marks the edge it turns on. A sheet that carries a big
    letter goes without text lines, so that the letter stands clear."""
    x, y, w, h = frame_of(f)
    dx, dy = 3, 3
    c.box(x + dx - 2, y + dy - 2, w - 2, h - 2, SILVER, BLACK)
    sheet(c, (x - 1, y - 1, w - 2, h - 2), lines=lines)
    bx, by, bw, bh = x - 1, y - 1, w - 2, h - 2
    if edge == 'left':
        c.fill_rect(bx, by, 2, bh, BOUND)
    elif edge == 'right':
        c.fill_rect(bx + bw - 2, by, 2, bh, BOUND)
    elif edge == 'top':
        c.fill_rect(bx, by, bw, 2, BOUND)


def side_number(c, f, digit):
    """A big number on a sheet, for one-sided and first/second-side pictures."""
    x, y, w, h = frame_of(f)
    c.text(digit, x + w // 2 - 3, y + h // 2 - 5, INK, unit=2)


def _toward(a, b):
    """The step of the eight compass directions nearest to the way from a to b."""
    k = round(math.atan2(b[1] - a[1], b[0] - a[0]) / (math.pi / 4))
    return round(math.cos(k * math.pi / 4)), round(math.sin(k * math.pi / 4))


def _head_cells(tip, way, rows, device_width):
    """The pixels of an arrow head, in device pixels: rows widening by one
    pixel on each side from the tip back (two-pixel shafts get a two-pixel
    tip), or for a diagonal arrow the right-angled triangle whose corner is
    the tip."""
    tx, ty = tip
    dx, dy = way
    cells = []
    if dx and dy:
        legs = rows + device_width - 1
        for i in range(legs + 1):
            for j in range(legs + 1 - i):
                cells.append((tx - i * dx, ty - j * dy))
        return cells
    for k in range(rows):
        half = range(-k - (device_width - 1), k + 1)
        for t in half:
            cells.append((tx + t, ty - k * dy) if dy else (tx - k * dx, ty + t))
    return cells


# The one arrow of the whole set: a shaft two pixels wide on the 32 grid and
# a head drawn pixel by pixel for each image size, its rows (tip first) by
# the size it is drawn at; at 32 the head is 8 pixels across, wide enough to
# read as a triangle at a glance, never as a cross bar. Every arrow of the
# set is this one: the scenes give no width (the pixel checks hold them to
# it; only their fixtures draw other widths, to see the check fail).
ARROW_SHAFT = 2
ARROW_HEAD_ROWS = {16: 3, 24: 3, 32: 4, 48: 5}


def arrow_head(c, width=ARROW_SHAFT):
    """The head's rows and the shaft's width in device pixels at this
    canvas's size."""
    device_width = 1 if width * c.size / c.grid < 1.5 else 2
    nearest = min(ARROW_HEAD_ROWS, key=lambda s: abs(s - c.size))
    return ARROW_HEAD_ROWS[nearest], device_width


def arrow(c, points, rgb=MOVE, width=ARROW_SHAFT):
    """A polyline ending in the set's arrow head. The tip touches the last
    point; the head points the nearest of the eight compass directions.
    The arrow is one mark: it keeps a pixel clear of the sheet it points at
    and of everything else."""
    with c.mark('arrow'):
        _arrow(c, points, rgb, width)


def _arrow(c, points, rgb, width=ARROW_SHAFT):
    (x0, y0), (x1, y1) = points[-2], points[-1]
    dx, dy = _toward((x0, y0), (x1, y1))
    rows, device_width = arrow_head(c, width)
    s = c.size / c.grid
    lw = max(width, c.px)
    off = lw / 2 if round(lw / c.px) % 2 == 1 else 0
    # The shaft's centre line in device pixels.
    cx, cy = (x1 + off) * s, (y1 + off) * s

    def along(v, d):
        """The last pixel before the end point, going the arrow's way."""
        return math.floor(v) if d < 0 else math.ceil(v) - 1

    ex, ey = x1 * s, y1 * s
    if dx and dy:
        tip = (along(ex, dx), along(ey, dy))
    elif dy:
        tip = (math.floor(cx), along(ey, dy))
    else:
        tip = (along(ex, dx), math.floor(cy))
    cells = _head_cells(tip, (dx, dy), rows, device_width)
    back = (rows if not (dx and dy) else (rows + device_width) / 2) / s
    length = math.hypot(x1 - x0, y1 - y0)
    if length > back:
        base = (x1 - (x1 - x0) / length * back, y1 - (y1 - y0) / length * back)
        c.line(list(points[:-1]) + [base], rgb, width)
    elif len(points) > 2:
        c.line(list(points[:-1]), rgb, width)
    c.device_pixels(cells, rgb)


def arrows(c, *polylines, rgb=MOVE):
    """Arrows that leave one point together, drawn as one sign (move: an
    arrow each way from the centre)."""
    with c.mark('arrow'):
        for points in polylines:
            _arrow(c, points, rgb)


def fan(c, x, y, labels, rotated=False, fill=WHITE, width=12):
    """One output set: small sheets fanned left to right, back to front,
    each showing its page number; rotated sets lie crosswise. The sheets
    step six pixels, so each number keeps a pixel of paper before the next
    sheet's edge."""
    w, h = (8, 13) if rotated else (width, 9)
    step = 6
    for i, label in enumerate(labels):
        sx = x + step * i
        c.box(sx, y, w, h, fill, BLACK)
        if label:
            c.text(label, sx + 2, y + 2 if not rotated else y + 4, INK)


def stack(c, x, y, w, h, count, fill=WHITE):
    """A neat stack of `count` sheets seen from the front, offset upwards."""
    for i in range(count - 1, -1, -1):
        c.box(x + i, y - 2 * i, w, h, fill, BLACK)


def tray(c, x=4, y=26, w=24):
    """An output tray, the stacks stand on it."""
    c.fill_rect(x, y, w, 2, GREY)
    c.fill_rect(x, y - 3, 1, 3, GREY)
    c.fill_rect(x + w - 1, y - 3, 1, 3, GREY)


def printer(c, x=3, y=8, w=26, h=16, sheet_out=True):
    """A desktop printer, a sheet rising out of its top slot."""
    if sheet_out:
        c.box(x + 7, y - 6, w - 14, 9, WHITE, BLACK)
        c.fill_rect(x + 9, y - 4, w - 18, 1, SILVER)
        c.fill_rect(x + 9, y - 2, w - 18, 1, SILVER)
    c.box(x, y, w, h, SILVER, BLACK)
    c.fill_rect(x + 1, y + 1, w - 2, 1, WHITE)
    c.fill_rect(x + 4, y + h - 6, w - 8, 2, GREY)
    c.fill_rect(x + w - 6, y + 3, 3, 2, LIME)
    c.fill_rect(x + 3, y + h - 1, w - 6, 1, GREY)


# The automatic badge: a white square in the lower right corner, two pixels
# larger than the on/off badges so that the gear keeps a pixel of white all
# round it; what lies beside it keeps clear of (18, 18).
AUTO_BADGE = (18, 18, 13, 13)


def badge(c, state):
    """The on (green tick) or off (red bar) state in the lower right corner,
    or the automatic choice ('auto'): a gear on white."""
    if state == 'auto':
        x, y, w, h = AUTO_BADGE
        c.box(x, y, w, h, WHITE, BLACK)
        image_shapes.gear(c, x + 2, y + 2)
    elif state == 'on':
        c.box(20, 20, 11, 11, ON, BLACK)
        c.line([(22, 25), (24, 27), (28, 23)], WHITE, 2)
    else:
        c.box(20, 20, 11, 11, OFF, BLACK)
        c.fill_rect(22, 24, 7, 3, WHITE)


def star(c, cx, cy, r, rgb=GOLD):
    """The gold star of the default or preferred choice, one mark."""
    with c.mark('star'):
        _star(c, cx, cy, r, rgb)


def _star(c, cx, cy, r, rgb):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    c.polygon(pts, rgb, BLACK)


def label(c, s, x, y, rgb=INK, unit=1):
    c.text(s, x, y, rgb, unit)


def tile(c, x, y, w, h, fill=CYAN):
    """A page image on a sheet: a cyan tile with a black outline, one mark
    that keeps a pixel of paper to the sheet's edge and to other tiles."""
    with c.mark('tile'):
        c.box(x, y, w, h, fill, BLACK)


def rect(c, x, y, w, h, fill, outline=None):
    if outline is None:
        c.fill_rect(x, y, w, h, fill)
    else:
        c.box(x, y, w, h, fill, outline)


def poly(c, points, fill, outline=None):
    c.polygon(points, fill, outline)


def path(c, points, rgb=NAVY, width=2, dash=None):
    c.line(points, rgb, width, dash)


def dashed(c, points, rgb=FOLD):
    c.line(points, rgb, 1, dash=[2, 1])


def disc(c, cx, cy, r, fill, outline=None):
    c.disc(cx, cy, r, fill, outline)


def ring(c, cx, cy, r, rgb, width=1):
    c.arc(cx, cy, r, 0, 2 * math.pi, rgb, width)


def curve(c, cx, cy, r, a0, a1, rgb=BLACK, width=2, head=True):
    """An arc of a circle in degrees, with the set's arrow head at its end."""
    r0, r1 = math.radians(a0), math.radians(a1)
    with c.mark('arrow' if head else 'arc'):
        c.arc(cx, cy, r, min(r0, r1), max(r0, r1), rgb, ARROW_SHAFT if head else width)
        if head:
            end = (cx + r * math.cos(r1), cy + r * math.sin(r1))
            step = 0.3 if r1 > r0 else -0.3
            before = (cx + r * math.cos(r1 - step), cy + r * math.sin(r1 - step))
            _arrow(c, [before, end], rgb)


def picture(c, x, y, w, h):
    """A small photograph: sky, sun and hills."""
    c.box(x, y, w, h, CYAN, BLACK)
    c.fill_rect(x + w - 4, y + 1, 2, 2, YELLOW)
    c.polygon([(x + 1, y + h - 1), (x + w * 0.4, y + h * 0.4), (x + w * 0.7, y + h - 1)], GREEN)
    c.polygon([(x + w * 0.45, y + h - 1), (x + w * 0.75, y + h * 0.55), (x + w - 1, y + h - 1)], OLIVE)


def dots(c, x, y, w, h, step, size, rgb=BLACK, avoid=None):
    """A halftone field: square dots of `size` every `step` pixels, each a
    mark of its own; with `avoid` (x, y, w, h), the dots that would come
    within a pixel of that box are left out, so that a badge laid on the
    field has ground all round it."""
    for yy in range(y, y + h, step):
        for xx in range(x, x + w, step):
            if avoid:
                ax, ay, aw, ah = avoid
                if xx + size >= ax - 1 and xx <= ax + aw and yy + size >= ay - 1 and yy <= ay + ah:
                    continue
            with c.mark('dot'):
                c.fill_rect(xx, yy, size, size, rgb)


def gradient(c, x, y, w, h):
    """Continuous tone from black to white in even bands, inside a closed
    black outline: the box (x, y, w, h) includes the outline."""
    colours = (BLACK, GREY, SILVER, WHITE)
    c.box(x, y, w, h, WHITE, BLACK)
    inside = w - 2
    edges = [x + 1 + round(i * inside / len(colours)) for i in range(len(colours) + 1)]
    for col, a, b in zip(colours, edges, edges[1:]):
        c.fill_rect(a, y + 1, b - a, h - 2, col)


def cmyk(c, x=3, y=3, size=7):
    """Four colour tiles, the process colours of separations."""
    for i, col in enumerate((CYAN, MAGENTA, YELLOW, BLACK)):
        c.box(x + (i % 2) * (size + 1), y + (i // 2) * (size + 1), size, size, col, BLACK)


def switch(c, state):
    """A slide switch: knob left and grey when off, right and green when on."""
    on = state == 'on'
    c.box(4, 11, 24, 11, ON if on else GREY, BLACK)
    kx = 17 if on else 5
    c.box(kx, 12, 10, 9, WHITE, BLACK)
    c.fill_rect(kx + 3, 14, 4, 5, SILVER)


def hand(c, open_hand=False):
    """A white hand with a grey cuff, its index finger up (or all fingers)."""
    fingers = [(11, 2, 4, 14)] if not open_hand else [(7, 6, 3, 11), (11, 3, 3, 13), (15, 2, 3, 14), (19, 4, 3, 12)]
    for fx, fy, fw, fh in fingers:
        c.box(fx, fy, fw, fh, WHITE, BLACK)
    if open_hand:
        c.box(22, 12, 4, 8, WHITE, BLACK)
    else:
        c.box(15, 11, 4, 8, WHITE, BLACK)
        c.box(18, 12, 4, 8, WHITE, BLACK)
        c.box(21, 13, 4, 8, WHITE, BLACK)
        c.box(7, 14, 5, 6, WHITE, BLACK)
    c.box(8, 15, 17, 9, WHITE, BLACK)
    c.box(9, 24, 15, 6, GREY, BLACK)


def magnifier(c, sign):
    """A magnifying glass with a plus or minus in the lens."""
    c.line([(18, 18), (27, 27)], GREY, 3)
    c.disc(12, 12, 9, WHITE, BLACK)
    c.disc(12, 12, 7.5, CYAN)
    c.fill_rect(8, 11, 9, 2, BLACK)
    if sign == '+':
        c.fill_rect(11, 8, 2, 9, BLACK)
