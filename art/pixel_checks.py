"""Pixel checks of a rendered picture, against what its design declares.

A recording canvas keeps every primitive it draws (canvas.py); the checks
gather them into the picture's elements and hold each element to what a
user must see of it, at the size and depth it is stored in. The elements:
- a frame: a box, or a polygon or disc drawn with an outline (a sheet, a
  tray, a tile, a badge); what lies inside its outline is its fill;
- a mark that a shape declares with `Canvas.mark` (a staple, a hole, a
  letter or digit, an arrow...), its kind the first word of its name;
- the text lines of a sheet, the dots of a halftone field, the ellipses
  of an elliptical screen, the tiles of a plain `rect` step;
- an arrow: an `arrow` or `curve` step (or a mark named 'arrow');
- the rest of a step (a printer's body, a hand, a folded panel), one
  element, named after its colour where that has a meaning (a teal fold, a
  maroon bound edge).

A picture passes when (each rule has a name, which the faults begin with):
- apart: no two elements touch, not even at a corner: a pixel of their
  ground lies between them, unless the design joins their kinds (a fold
  runs edge to edge across its sheet, the bound edge lies along the
  sheet's outline, saddle staples sit on the fold, or the scene says
  ('join', kind, kind)). The parts of one step are joined, except its
  text lines, dots and ellipses; frames that overlap, neither inside the
  other, are paper lying on paper; a mark drawn wholly on a solid element
  stands on it as on its ground;
- whole: every mark, text line and dot shows whole (nothing drawn later
  hides any of its pixels);
- closed: no fill pixel, and no pixel of white paper, meets the
  transparent background or the image's edge, unless the scene says
  ('leave_open',);
- margin: a grid (the dots of a field, the tiles of a layout, the colour
  tiles) keeps a margin inside the frame it lies in: at least one pixel,
  and even (the two sides equal to a pixel) along each way it fills the
  frame;
- arrow: every arrow has its head drawn for its size, pixel by pixel; at
  32 pixels a shaft two pixels wide and a head at least seven across;
- move: blue, which means movement, is drawn only as arrows (in icons
  whose subject is not colour itself);
- edge: nothing is drawn past the image's edge, unless the design says so;
- tone: in a two-colour image, where every colour turns black or white,
  each mark keeps pixels of the other tone (or the screen) all round it."""

import math

from dib import turns_black
from image_shapes import _ellipse_rows
from palette import BLUE, WHITE
from picture_language import BOUND, FOLD
from render import canvas_of, design_for

NEIGHBOURS = [(dx, dy) for dy in (-1, 0, 1) for dx in (-1, 0, 1) if dx or dy]
SIDES = [(1, 0), (-1, 0), (0, 1), (0, -1)]

# Kinds of element that touch by design wherever they meet.
DESIGN_JOINS = {('fold', 'frame'), ('bound', 'frame'), ('staple', 'fold'), ('bound', 'shape')}
DESIGN_JOINS |= {(b, a) for a, b in DESIGN_JOINS}

# The one arrow: at each size, the narrowest shaft and the fewest pixels
# across its head; at 32 pixels the shaft is exactly two pixels wide.
ARROW = {16: (1, 5), 24: (1, 5), 32: (2, 7), 48: (2, 9)}
ARROW_SHAFT_AT_32 = 2

# Steps whose elements are drawn each on its own: they keep apart from
# each other and from the frame of their own step.
SEPARATE_KINDS = ('text', 'dot', 'ellipse')
GRID_KINDS = ('dot', 'ellipse')
RULES = ('apart', 'whole', 'closed', 'margin', 'arrow', 'move', 'edge', 'tone')


def _solid(p):
    return p[3] >= 128


class Element:
    def __init__(self, kind, name, step, separate):
        self.kind = kind
        self.name = name
        self.step = step
        self.separate = separate
        self.pieces = []

    @property
    def first(self):
        return self.pieces[0].order

    def finish(self, final, last):
        """What of the element the finished picture shows: the pixels it
        drew last, that still show its colour."""
        self.drawn = {}
        for p in self.pieces:
            for xy in p.pixels:
                self.drawn[xy] = p
        self.area = set(self.drawn)
        fill = {xy for xy, p in self.drawn.items() if p.role == 'fill'}
        self.fill = fill
        self.edge = self.area - fill if self.kind == 'frame' else self.area
        h, w = len(final), len(final[0])

        def shows(xy):
            x, y = xy
            if not (0 <= y < h and 0 <= x < w):
                return False
            q = final[y][x]
            return last.get(xy) is self.drawn[xy] and _solid(q) and tuple(q[:3]) == self.drawn[xy].rgb
        self.shown = {xy for xy in self.area if shows(xy)}
        self.edge_shown = self.edge & self.shown
        self.fill_shown = self.fill & self.shown
        xs = [x for x, _ in self.area]
        ys = [y for _, y in self.area]
        self.box = (min(xs), min(ys), max(xs), max(ys))


def _kind_of_mark(name):
    word = name.split()[0]
    return {'letter': 'glyph'}.get(word, word)


def _colour_kind(pieces):
    colours = {p.rgb for p in pieces}
    if colours == {tuple(FOLD)}:
        return 'fold'
    if colours == {tuple(BOUND)}:
        return 'bound'
    return None


def elements(canvas, steps):
    """The elements of a recorded picture, in drawing order."""
    found = {}
    marks = {id(m): m for m in canvas.marks}
    dots_done = {}
    for p in canvas.pieces:
        step_name = p.step_name
        if p.marks:
            m = p.marks[-1]
            key = ('mark', id(m))
            if key not in found:
                found[key] = Element(_kind_of_mark(marks[id(m)].name), m.name, p.step, True)
        elif p.part is not None:
            key = ('part', p.part)
            if key not in found:
                found[key] = Element('frame', f'{step_name} frame', p.step, False)
        elif step_name in ('arrow', 'curve'):
            key = ('step', p.step)
            if key not in found:
                found[key] = Element('arrow', 'arrow', p.step, False)
        elif step_name == 'dots':
            key = ('piece', p.order)
            found[key] = Element('dot', 'dot', p.step, True)
        elif step_name == 'round_dots':
            args = steps[p.step][1:]
            w, h = args[6], args[7]
            runs = sum(len([r for r in row.split('.') if r]) for row in _ellipse_rows(w, h))
            n = dots_done.setdefault(p.step, [0])
            key = ('ellipse', p.step, n[0] // runs)
            n[0] += 1
            if key not in found:
                found[key] = Element('ellipse', 'ellipse', p.step, True)
        elif step_name in ('sheet', 'binding') and p.rgb != tuple(BOUND):
            key = ('piece', p.order)
            found[key] = Element('text', 'text line', p.step, True)
        else:
            key = ('step', p.step, p.rgb if _colour_kind([p]) else None)
            if key not in found:
                kind = _colour_kind([p]) or {'rect': 'tile', 'path': 'line'}.get(step_name, 'shape')
                found[key] = Element(kind, f'{step_name} {kind}' if kind != step_name else kind, p.step, False)
        found[key].pieces.append(p)
    return sorted(found.values(), key=lambda e: e.first)


def _joined(a, b, joins):
    if (a.kind, b.kind) in DESIGN_JOINS or (a.kind, b.kind) in joins:
        return True
    if a.step == b.step and not (a.separate or b.separate):
        return True
    # An arrow's curved shaft and its head belong to one curve step.
    return a.step == b.step and {a.kind, b.kind} == {'arrow'}


def _where(box, margin):
    x0, y0, x1, y1 = box
    return f'({x0 - margin},{y0 - margin})-({x1 - margin},{y1 - margin})'


def _near(pixels):
    return {(x + dx, y + dy) for x, y in pixels for dx, dy in NEIGHBOURS} | set(pixels)


def _apart(els, joins, margin):
    found = []
    owners = {}
    for i, e in enumerate(els):
        for xy in e.edge_shown:
            owners.setdefault(xy, []).append(i)
    for j, b in enumerate(els):
        touching = set()
        for xy in _near(b.edge_shown):
            for i in owners.get(xy, ()):
                if i < j:
                    touching.add(i)
        for i in sorted(touching):
            a = els[i]
            if _joined(a, b, joins):
                continue
            if a.kind == 'frame' and b.kind == 'frame':
                if a.area & b.area and not b.area <= a.area:
                    continue           # paper lying on paper
            if a.kind != 'frame' and b.area <= a.area:
                continue               # drawn on a solid ground
            found.append(f'apart: {b.name} at {_where(b.box, margin)} touches {a.name} at {_where(a.box, margin)}')
    return found


def _whole(els, margin):
    found = []
    for e in els:
        if e.separate:
            hidden = len(e.area - e.shown)
            if hidden:
                found.append(f'whole: {e.name} at {_where(e.box, margin)}: {hidden} of its {len(e.area)} '
                             'pixels hidden')
    return found


def _closed(els, final, margin, cursor, may_cross_edge):
    h, w = len(final), len(final[0])

    def background(x, y):
        inside = margin <= x < w - margin and margin <= y < h - margin
        if not inside:
            return not may_cross_edge
        return not _solid(final[y][x])

    def leaks(pixels):
        return {(x, y) for x, y in pixels if any(background(x + dx, y + dy) for dx, dy in SIDES)}
    found = []
    for e in els:
        if e.kind == 'frame':
            n = leaks(e.fill_shown)
            if n:
                found.append(f'closed: the fill of {e.name} at {_where(e.box, margin)} meets the background '
                             f'at {len(n)} pixels')
    if not cursor:
        white = {(x, y) for y, row in enumerate(final) for x, p in enumerate(row)
                 if _solid(p) and tuple(p[:3]) == tuple(WHITE)}
        n = leaks(white) - set().union(*[e.fill_shown for e in els if e.kind == 'frame'], set())
        if n:
            xs, ys = [x for x, _ in n], [y for _, y in n]
            found.append(f'closed: {len(n)} pixels of white paper meet the background, '
                         f'in {_where((min(xs), min(ys), max(xs), max(ys)), margin)}')
    return found


def _margin(els, steps, margin):
    """The grids: the dots or ellipses of one step, the frames of a 'cmyk'
    step, and a run of two or more equal 'rect' frames or tiles (with the
    labels on them between) that follows the step drawing the frame they
    lie in."""
    grids = {}
    for e in els:
        if e.kind in GRID_KINDS or (steps[e.step][0] == 'cmyk' and e.kind == 'frame'):
            grids.setdefault(('step', e.step), []).append(e)
    by_step = {}
    for e in els:
        by_step.setdefault(e.step, []).append(e)

    def tile(step):
        """The tile a plain 'rect' step draws, or None (a rect one pixel
        thin is a line, not a tile)."""
        drawn = by_step.get(step, [])
        if steps[step][0] != 'rect' or len(drawn) != 1 or drawn[0].kind not in ('frame', 'tile'):
            return None
        e = drawn[0]
        return e if min(e.box[2] - e.box[0], e.box[3] - e.box[1]) >= 1 else None

    def size(e):
        return e.box[2] - e.box[0], e.box[3] - e.box[1]

    step = 1
    while step < len(steps):
        first = tile(step)
        framed = any(e.kind == 'frame' for e in by_step.get(step - 1, []))
        if first is None or not framed:
            step += 1
            continue
        # Equal tiles one after the other, the labels on them between.
        run, at = [first], step + 1
        while at < len(steps):
            if steps[at][0] == 'label':
                at += 1
                continue
            t = tile(at)
            if t is None or size(t) != size(first) or t.kind != first.kind:
                break
            run.append(t)
            at += 1
        if len(run) >= 2:
            grids[('run', step)] = run
        step = at
    found = []
    frames = [e for e in els if e.kind == 'frame' and e.fill]
    for cells in grids.values():
        x0 = min(c.box[0] for c in cells)
        y0 = min(c.box[1] for c in cells)
        x1 = max(c.box[2] for c in cells)
        y1 = max(c.box[3] for c in cells)
        around = []
        for f in frames:
            if f in cells or f.first > cells[0].first:
                continue
            fx = [x for x, _ in f.fill]
            fy = [y for _, y in f.fill]
            fb = (min(fx), min(fy), max(fx), max(fy))
            if fb[0] <= x0 and fb[1] <= y0 and x1 <= fb[2] and y1 <= fb[3]:
                around.append(((fb[2] - fb[0]) * (fb[3] - fb[1]), fb, f))
        if not around:
            continue
        _, fb, f = min(around, key=lambda t: t[0])
        left, top, right, bottom = x0 - fb[0], y0 - fb[1], fb[2] - x1, fb[3] - y1
        # Evenly along each way the grid fills its frame (more than half of
        # it): a column of form fields at the top of a sheet fills it across
        # only.
        across = x1 - x0 > (fb[2] - fb[0]) / 2
        down = y1 - y0 > (fb[3] - fb[1]) / 2
        if min(left, top, right, bottom) < 1 or (across and abs(left - right) > 1) or \
                (down and abs(top - bottom) > 1):
            found.append(f'margin: the grid at {_where((x0, y0, x1, y1), margin)} in {f.name} at '
                         f'{_where(f.box, margin)} keeps {left}, {right} pixels left and right, '
                         f'{top}, {bottom} top and bottom')
    return found


def _head_across(cells):
    xs = [x for x, _ in cells]
    ys = [y for _, y in cells]
    w, h = max(xs) - min(xs) + 1, max(ys) - min(ys) + 1
    diagonal = len(cells) < w * h * 0.75 and abs(w - h) <= 1
    return round(max(w, h) * math.sqrt(2)) if diagonal else max(w, h)


def _straight_form(pixels):
    """The shaft's width and the head's width across of a straight arrow
    drawn in whole pixels (a pixel grid's), from its rows across the way it
    points: the shaft is the commonest width, the head the widest; None for
    an arrow that is not clearly upright or level."""
    xs = [x for x, _ in pixels]
    ys = [y for _, y in pixels]
    w, h = max(xs) - min(xs) + 1, max(ys) - min(ys) + 1
    if w >= 1.5 * h:
        widths = [sum(1 for x, _ in pixels if x == c) for c in range(min(xs), max(xs) + 1)]
    elif h >= 1.5 * w:
        widths = [sum(1 for _, y in pixels if y == r) for r in range(min(ys), max(ys) + 1)]
    else:
        return None
    widths = [n for n in widths if n]
    shaft = max(set(widths), key=lambda n: (widths.count(n), -n))
    return shaft, max(widths)


def _arrows(els, size, margin):
    found = []
    least_shaft, least_head = ARROW[min(ARROW, key=lambda s: abs(s - size))]
    for e in els:
        if e.kind != 'arrow':
            continue
        head = set().union(*[p.pixels for p in e.pieces if p.primitive == 'cells'], set())
        shafts = [p.width for p in e.pieces if p.primitive == 'line']
        where = f'arrow at {_where(e.box, margin)}'
        if not head:
            found.append(f'arrow: {where} has no head drawn for its size')
            continue
        if shafts:
            across, shaft = _head_across(head), min(shafts)
        else:
            form = _straight_form(e.area)
            if form is None:
                continue
            shaft, across = form
            shafts = [shaft]
        if size == 32 and set(shafts) != {ARROW_SHAFT_AT_32}:
            found.append(f'arrow: {where} has a {shaft}-pixel shaft; at 32 pixels an arrow\'s shaft is '
                         f'{ARROW_SHAFT_AT_32} wide')
        elif shaft < least_shaft:
            found.append(f'arrow: {where} has a {shaft}-pixel shaft, under {least_shaft} at {size} pixels')
        if across < least_head:
            found.append(f'arrow: {where} has a head {across} pixels across, under {least_head} at {size} pixels')
    return found


def _move(els, margin):
    found = []
    for e in els:
        if e.kind == 'arrow':
            continue
        blue = {xy for xy in e.shown if e.drawn[xy].rgb == tuple(BLUE)}
        if blue:
            found.append(f'move: {e.name} at {_where(e.box, margin)} is blue, the colour of movement, '
                         'but not an arrow')
    return found


def faults(scene, size, bits, may_cross_edge=False, subject_colours=False, cursor=False):
    """What is wrong with the picture at this size and depth, in words, each
    fault beginning with the name of its rule; an empty list when it passes."""
    margin = size // 2
    steps, _ = design_for(scene, size)
    canvas = canvas_of(scene, size, bits, record=True, margin=margin)
    final = canvas.pixels_with_margin()
    found = []

    if not may_cross_edge:
        outside = sum(1 for y, row in enumerate(final) for x, p in enumerate(row)
                      if p[3] and not (margin <= x < margin + size and margin <= y < margin + canvas.height))
        if outside:
            found.append(f'edge: {outside} pixels drawn past the image edge')

    els = elements(canvas, steps)
    last = {}
    for p in canvas.pieces:
        for xy in p.pixels:
            last[xy] = p
    for e in els:
        e.finish(final, last)
    found += _whole(els, margin)
    found += _apart(els, canvas.joins, margin)
    if not canvas.open_fills:
        found += _closed(els, final, margin, cursor, may_cross_edge)
    found += _margin(els, steps, margin)
    found += _arrows(els, size, margin)
    if not (subject_colours or cursor):
        found += _move(els, margin)
    if bits == 1:
        for e in els:
            if not e.separate or not e.shown:
                continue
            tone = turns_black(e.drawn[next(iter(e.shown))].rgb + (255,))
            merged = [xy for xy in _near(e.shown) - e.area
                      if _solid(final[xy[1]][xy[0]]) and turns_black(final[xy[1]][xy[0]]) == tone]
            if merged:
                found.append(f'tone: {e.name} at {_where(e.box, margin)} runs into {len(merged)} pixels of its '
                             'own tone in two colours')
    return found


# --- bitmaps ------------------------------------------------------------------
# A bitmap is a Pillow image drawn whole (bitmaps.py); its family names the
# ground it sits on and whether the host masks that ground as a key colour.
# Its rules:
# - ground: the family's ground shows in at least two corners of the picture
#   (inside the bevel of a button);
# - key: on a keyed ground no pixel is a blend of the key and a colour
#   beside it (smoothing into the key leaves a fringe once the host masks
#   the key), and a bitmap off the key shows no key colour in its corners
#   (the ground rule);
# - colour: a signal colour means what picture_language.py says, and a
#   bitmap shows one only for a meaning it names.

KEY_BLEND_TOLERANCE = 10


def _grid(img):
    w, h = img.size
    data = list(img.convert('RGB').getdata())
    return [data[y * w:(y + 1) * w] for y in range(h)]


def _blend_of(p, key, q):
    """Whether p lies between the key and q, short of both."""
    ts = []
    for pc, kc, qc in zip(p, key, q):
        if abs(qc - kc) <= KEY_BLEND_TOLERANCE:
            if abs(pc - kc) > KEY_BLEND_TOLERANCE:
                return False
            continue
        ts.append((pc - kc) / (qc - kc))
    if not ts:
        return False
    t = sum(ts) / len(ts)
    if not 0.05 < t < 0.95:
        return False
    return all(abs(pc - (kc + t * (qc - kc))) <= KEY_BLEND_TOLERANCE for pc, kc, qc in zip(p, key, q))


def bitmap_faults(img, ground=None, inset=0, keyed=False, speaks=(), subject=False):
    rows = _grid(img)
    h, w = len(rows), len(rows[0])
    found = []
    if ground is not None and w > 2 * inset and h > 2 * inset:
        corners = [rows[inset][inset], rows[inset][w - 1 - inset], rows[h - 1 - inset][inset],
                   rows[h - 1 - inset][w - 1 - inset]]
        if sum(1 for c in corners if c == tuple(ground)) < 2:
            found.append(f'ground: the corners show {sorted(set(corners))}, not the ground {tuple(ground)}')
    if keyed:
        key = tuple(ground)
        blended = []
        for y in range(h):
            for x in range(w):
                p = rows[y][x]
                if p == key:
                    continue
                near = [rows[y + dy][x + dx] for dx, dy in NEIGHBOURS if 0 <= x + dx < w and 0 <= y + dy < h]
                if key in near and any(q != key and q != p and _blend_of(p, key, q) for q in near):
                    blended.append((x, y))
        if blended:
            found.append(f'key: {len(blended)} pixels blended toward the key, the first at {blended[0]}')
    if not subject:
        from picture_language import MEANING_COLOURS
        signals = {tuple(rgb): meaning for meaning, rgb in MEANING_COLOURS.items() if meaning != 'ink'}
        counts = {}
        for row in rows:
            for p in row:
                meaning = signals.get(p)
                if meaning and meaning not in speaks:
                    counts[meaning] = counts.get(meaning, 0) + 1
        for meaning, n in sorted(counts.items()):
            found.append(f"colour: {n} pixels of the colour that means '{meaning}', a meaning the bitmap "
                         'does not carry')
    return found
