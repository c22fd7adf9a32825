"""Folding: the folded sheet standing on its edge, seen from the front and a
little above, so that each panel shows as a white face and each fold as an
upright dashed line; crease and fold lines on a flat sheet."""

from families.common import P, profile


def fold_line(*points):
    """A fold or crease line on a flat sheet: teal, in short dashes."""
    return ('path', list(points), 'fold', 1, [1, 2])


def cut_line(*points):
    """Where the sheet is cut: black, in short dashes."""
    return ('path', list(points), 'ink', 1, [1, 2])


def dotted_outline(x0, y0, x1, y1):
    """Where a flap lay before it was folded up: its open outline (left,
    bottom and right sides) in grey dots every other pixel, counted from
    the bottom corners so that the dots of the three sides meet in step."""
    dots = {(x, y1) for x in range(x0, x1 - 1, 2)} | {(x1, y1)}
    for x in (x0, x1):
        dots |= {(x, y) for y in range(y1, y0 - 1, -2)}
    return [('rect', x, y, 1, 1, 'grey') for x, y in sorted(dots)]


# The plans of the folds (the sheet's bottom edge seen from above), on the
# 32 grid: the half fold opens away from the viewer, its fold in front. The
# panels stand tall and open shallow, so that the sheet reads as a folded
# card, each panel a closed face shaded by the way it turns.
HALF = [(4, 0), (16, 6), (28, 0)]
TRI = [(13, 7), (5, 0), (27, 0), (15, 4)]          # outer panel, back panel, inner panel
STAND = {'top': 5, 'height': 20}
FOLD_STAPLES = [('staple', 16, 17, 'v'), ('staple', 16, 24, 'v')]
CUT = [cut_line((1, 5), (1, 26)), cut_line((30, 5), (30, 26))]

ICONS = {
    581: ("half fold: the sheet folded once down its middle, standing open", [profile(*HALF, **STAND)]),
    582: ("Z fold: three equal panels folded in a zigzag", [profile((3, 0), (12, 6), (20, 0), (29, 6), **STAND)]),
    781: ("tri-fold (letter fold): both outer panels folded in, one inside the other",
          [profile(*TRI, top=4, height=20)]),
    814: ("tri-fold with the printed side out: the letter fold, its outer faces showing print and the "
          "back panel's blank face silver",
          [profile(*TRI, printed='a', top=4, height=20)]),
    815: ("Z fold to half size: a long panel with two half-length panels zigzagged onto it",
          [profile((3, 0), (27, 0), (18, 6), (26, 11))]),
    816: ("gate fold: two flaps hinged on the side edges of a centre panel, folded in over it like the doors "
          "of a gate, the centre showing between them",
          [('gate', 4, 6, 24, 20, 10, 3)]),
    817: ("half fold with trimming: the folded sheet, dashed cut lines beside its open edges",
          [profile((6, 0), (16, 6), (26, 0), **STAND)] + CUT),
    818: ("staple fold with trimming: the sheet stapled on its fold, dashed cut lines beside its open edges",
          [profile((6, 0), (16, 6), (26, 0), **STAND), ('staple', 16, 17, 'v'), ('staple', 16, 24, 'v')] + CUT),
    819: ("bottom fold: the lower part of a portrait sheet folded up over it",
          [('join', 'frame', 'frame'), ('sheet', (11, 2, 17, 20), {'lines': False}),
           ('rect', 15, 5, 9, 1, 'silver'), ('rect', 15, 8, 9, 1, 'silver'), ('rect', 11, 13, 17, 9, 'silver', 'black'),
           fold_line((12, 21), (26, 21))] + dotted_outline(11, 23, 27, 28) +
          [('arrow', [(5, 29), (5, 13)], 'move')]),
    593: ("staple fold: the sheet stapled on its fold and folded into a booklet",
          [profile(*HALF, **STAND)] + FOLD_STAPLES),
    623: ("crease: a flat portrait sheet with a crease line across its middle, nicked at both edges",
          [('sheet', 'P', {'lines': False}), fold_line((9, 14), (23, 14)), ('rect', 5, 14, 2, 1, 'ink'),
           ('rect', 26, 14, 2, 1, 'ink')]),
    624: ("crease: a flat landscape sheet with a crease line down its middle, nicked at both edges",
          [('sheet', 'L', {'lines': False}), fold_line((15, 9), (15, 23)), ('rect', 15, 5, 1, 2, 'ink'),
           ('rect', 15, 26, 1, 2, 'ink')]),
    583: ("double parallel fold: the sheet folded in half, then in half again, one fold inside the other",
          [profile((6, 0), (16, 7), (27, 0), (16, 3), (8, 0), top=4, height=20)]),
    620: ("fold: a sheet bent along its fold line, one panel flat, the other turned towards the viewer",
          [profile((3, 0), (17, 0), (27, 10))]),
    621: ("fold inward: the half fold, its printed side inside, so that the faces seen are blank",
          [profile(*HALF, printed='a', **STAND)]),
    622: ("fold outward: the half fold, its printed side outside, so that the faces seen show print",
          [profile(*HALF, printed='b', **STAND)]),
}
