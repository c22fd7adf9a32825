"""Shapes of the fold pictures: a folded sheet standing on its edge, and
the gate fold."""

from palette import BLACK, GREY, SILVER, WHITE
from picture_language import FOLD

def _edge(ys):
    """The pixels of a panel's top or bottom edge, given its row in each
    column: a staircase without diagonal steps, so that the edge closes the
    panel and no fill pixel meets the ground even at a corner."""
    cells = set()
    xs = sorted(ys)
    for x in xs:
        y = ys[x]
        cells.add((x, y))
        if x + 1 in ys:
            ny = ys[x + 1]
            if ny > y:
                cells |= {(x, yy) for yy in range(y, ny + 1)}
            elif ny < y:
                cells |= {(x + 1, yy) for yy in range(ny, y + 1)}
    return cells


def _quad(c, x0, x1, ends0, ends1, fill, kinds, lines=None):
    """A face drawn pixel by pixel between columns x0 and x1, its top and
    bottom rows (top, bottom) at each end running straight between them: a
    closed black outline along the top and bottom edges, each end a black
    edge ('edge'), a fold between two faces side by side ('fold': upright
    teal dashes with a pixel of paper above and below), or a fold on the
    sheet's outer edge ('hinge': the black edge with the dashes just inside
    it, so that no paper meets the ground). `lines` puts a grey line of text
    every that many rows."""
    run = max(1, x1 - x0)

    def rows(k):
        return {x: round(ends0[k] + (ends1[k] - ends0[k]) * (x - x0) / run) for x in range(x0, x1 + 1)}

    tops = rows(0)
    upper, lower = _edge(tops), _edge(rows(1))
    top_of = {x: max(y for cx, y in upper if cx == x) for x in tops}
    bottom_of = {x: min(y for cx, y in lower if cx == x) for x in tops}
    for x in tops:
        if bottom_of[x] - top_of[x] > 1:
            c.fill_rect(x, top_of[x] + 1, 1, bottom_of[x] - top_of[x] - 1, fill)
    if lines:
        for x in range(x0 + 2, x1 - 1):
            for y in range(tops[x] + lines, bottom_of[x] - 1, lines):
                if y > top_of[x]:
                    c.fill_rect(x, y, 1, 1, GREY)
    for x, y in upper | lower:
        c.fill_rect(x, y, 1, 1, BLACK)
    for x, inward, kind in ((x0, 1, kinds[0]), (x1, -1, kinds[1])):
        if kind in ('edge', 'hinge'):
            c.fill_rect(x, top_of[x], 1, bottom_of[x] - top_of[x] + 1, BLACK)
        if kind in ('fold', 'hinge'):
            fx = x if kind == 'fold' else x + inward
            for y in range(max(top_of[x], top_of[fx]) + 2, min(bottom_of[x], bottom_of[fx]) - 1):
                if (y - top_of[x] - 2) % 3 != 2:
                    c.fill_rect(fx, y, 1, 1, FOLD)


def _panel(c, a, b, kind_a, kind_b, printed, top, height, every):
    """One panel of a folded sheet standing on its edge, from plan point a
    to plan point b. Its shade tells which way it faces: turned towards the
    light (from the left) or flat, white; turned away, silver. With
    `printed`, the faces that show the printed side carry grey text lines,
    and the blank faces are a shade darker, silver or grey: the back of a
    sheet, as everywhere in the set."""
    (x0, z0), (x1, z1) = a, b
    side = 'a' if x1 < x0 else 'b'
    lit = (x1 - x0) * (z1 - z0) >= 0
    if printed and printed != side:
        fill = SILVER if lit else GREY        # a blank back, seen from behind
    else:
        fill = WHITE if lit else SILVER
    if x1 < x0:
        (x0, z0, kind_a), (x1, z1, kind_b) = (x1, z1, kind_b), (x0, z0, kind_a)
    kinds = (kind_a, kind_b)
    _quad(c, x0, x1, (top + z0, top + z0 + height), (top + z1, top + z1 + height), fill, kinds,
          every if printed == side else None)


def gate(c, x, y, w, h, flap, flare):
    """The gate fold seen from the front: a centre panel and, over it, two
    flaps hinged on its side edges and folded in towards each other, not
    quite shut, so that the centre shows between them. Each flap is `flap`
    pixels wide, its free edge nearer the viewer and so `flare` pixels
    taller at each end; the hinges are folds."""
    right = x + w - 1
    _quad(c, x, right, (y, y + h - 1), (y, y + h - 1), WHITE, ('hinge', 'hinge'))
    hinge, free = (y, y + h - 1), (y - flare, y + h - 1 + flare)
    _quad(c, x, x + flap - 1, hinge, free, WHITE, ('hinge', 'edge'))
    _quad(c, right - flap + 1, right, free, hinge, SILVER, ('edge', 'hinge'))


def folded(c, plan, printed=None, top=4, height=15, every=3):
    """A folded sheet standing on its edge, seen from the front and a little
    above, its folds upright. `plan` is the sheet's bottom edge seen from
    above: (x, z) points, z the way towards the viewer, so a nearer point
    lies lower (or a list of such plans: sheets nested in one another).
    Each panel is a closed, shaded face (see _panel); with `printed` ('a'
    or 'b': 'a' the side a panel shows when it runs right to left) the
    printed faces carry lines of text, one every `every` rows."""
    plans = plan if isinstance(plan[0][0], (tuple, list)) else [plan]
    panels = []
    for p in plans:
        def kind(i):
            """The sheet's ends are edges; a fold whose two panels both run
            to one side of it is on the sheet's outline, a hinge."""
            if i in (0, len(p) - 1):
                return 'edge'
            before, here, after = p[i - 1][0], p[i][0], p[i + 1][0]
            return 'hinge' if (before - here) * (after - here) > 0 else 'fold'
        for i, (a, b) in enumerate(zip(p, p[1:])):
            panels.append((a, b, kind(i), kind(i + 1)))
    # Far panels first, so that the near ones cover them.
    panels.sort(key=lambda q: (q[0][1] + q[1][1], q[0][0] + q[1][0]))
    for a, b, fold_a, fold_b in panels:
        _panel(c, a, b, fold_a, fold_b, printed, top, height, every)


STEPS = {f.__name__: f for f in (folded, gate)}
