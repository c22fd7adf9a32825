"""Shapes of the fold and booklet pictures: a folded sheet standing on its
edge, and the speed sign of the fast booklet."""

from palette import BLACK, GREY, SILVER, WHITE
from picture_language import FOLD, MOVE

def folded(c, plan, printed=None, top=4, height=15, every=3):
    """A folded sheet standing on its edge, seen from the front and a little
    above, its folds upright. `plan` is the sheet's bottom edge seen from
    above: (x, z) points, z the way towards the viewer, so a nearer point
    lies lower (or a list of such plans: sheets nested in one another).
    Each panel is a white face with black edges, each fold an upright dashed
    line. With `printed` ('a' or 'b'), the faces that show the printed side
    ('a': the side a panel shows when it runs right to left) carry grey
    lines of text, one every `every` rows, and the blank faces are silver,
    the back of a sheet."""
    plans = plan if isinstance(plan[0][0], (tuple, list)) else [plan]
    panels = []
    for p in plans:
        for i, (a, b) in enumerate(zip(p, p[1:])):
            panels.append((a, b, i > 0, i < len(p) - 2))
    # Far panels first, so that the near ones cover them.
    panels.sort(key=lambda q: (q[0][1] + q[1][1], q[0][0] + q[1][0]))
    h = c.px / 2
    for (x0, z0), (x1, z1), fold0, fold1 in panels:
        side = 'a' if x1 < x0 else 'b'
        fill = WHITE if printed in (None, side) else SILVER
        y0, y1 = top + z0, top + z1
        face = [(x0, y0), (x1, y1), (x1, y1 + height), (x0, y0 + height)]
        c.polygon([(x + h, y + h) for x, y in face], fill)
        if printed == side:
            (ax, ay), (bx, by) = sorted([(x0, y0), (x1, y1)])
            slope = (by - ay) / (bx - ax)
            for ly in range(every, height - 2, every):
                c.line([(ax + 2, ay + ly + 2 * slope), (bx - 2, by + ly - 2 * slope)], GREY, 1)
        c.line([(x0, y0), (x1, y1)], BLACK, 1)
        c.line([(x0, y0 + height), (x1, y1 + height)], BLACK, 1)
        for x, y, fold in ((x0, y0, fold0), (x1, y1, fold1)):
            if fold:
                c.line([(x, y + 1), (x, y + height - 1)], FOLD, 1, dash=[1, 2])
            else:
                c.line([(x, y), (x, y + height)], BLACK, 1)


def fast(c, x, y, n, rgb=MOVE):
    """Two arrow heads one after the other, pointing right: speed. Each head
    is `n` columns, the widest at x (and x + n), centred on row y, drawn in
    whole grid cells and ringed in white so that it stands off whatever it
    lies on."""
    for colour, grow in ((WHITE, 1), (rgb, 0)):
        for t in (0, n):
            for i in range(-grow, n + grow):
                k = min(n - 1, n - i - 1) + grow
                c.fill_rect(x + t + i, y - k, 1, 2 * k + 1, colour)


STEPS = {f.__name__: f for f in (folded, fast)}
