"""Folding: sheets seen edge on after folding, fold and crease lines."""

from families.common import P, L, profile


ICONS = {
    581: ("half fold: the sheet folded once, seen edge on", [profile((27, 7), (5, 16), (27, 25))]),
    582: ("Z fold: the sheet folded in a zigzag of three panels", [profile((5, 6), (27, 12), (5, 19), (27, 26))]),
    781: ("tri-fold (letter fold): three panels rolled in, seen edge on",
          [profile((27, 8), (5, 8), (5, 24), (27, 24), (27, 16), (9, 16))]),
    814: ("tri-fold with the printed side out: three panels folded in, the outer face marked",
          [profile((27, 8), (5, 8), (5, 24), (27, 24), (27, 16), (9, 16)),
           ('path', [(5, 27), (28, 27)], 'red', 1)]),
    815: ("Z fold to half size: a long panel with two half-length panels folded back on it",
          [profile((4, 24), (28, 24), (28, 9), (16, 16), (28, 20))]),
    816: ("gate fold: both outer panels folded in to meet in the middle",
          [profile((14, 11), (4, 11), (4, 24), (28, 24), (28, 11), (18, 11))]),
    817: ("half fold with trimming: the folded sheet cut straight along its open edge",
          [profile((24, 7), (5, 16), (24, 25)), ('path', [(27, 4), (27, 28)], 'red', 1, [2, 1])]),
    818: ("staple fold with trimming: the stapled, folded booklet cut along its open edge",
          [profile((24, 7), (5, 16), (24, 25)), ('rect', 4, 13, 4, 6, 'navy'),
           ('path', [(27, 4), (27, 28)], 'red', 1, [2, 1])]),
    819: ("bottom fold: the lower part of a portrait sheet folded up over it",
          [P, ('rect', 9, 19, 15, 7, 'silver'), ('dashed', [(9, 19), (24, 19)]), ('arrow', [(5, 26), (5, 19)], 'blue', 1)]),
    593: ("staple fold: the sheet stapled on its centre line and folded into a booklet",
          [profile((27, 7), (6, 16), (27, 25)), ('rect', 4, 13, 4, 6, 'navy')]),
    623: ("crease: a portrait sheet with a crease line across its middle",
          [P, ('dashed', [(9, 14), (24, 14)]), ('path', [(9, 15), (24, 15)], 'grey', 1)]),
    624: ("crease: a landscape sheet with a crease line down its middle",
          [L, ('dashed', [(15, 9), (15, 24)]), ('path', [(16, 9), (16, 24)], 'grey', 1)]),
    583: ("double parallel fold: the sheet folded in half, then in half again",
          [profile((26, 8), (6, 8), (6, 16), (26, 16), (26, 24), (6, 24))]),
    620: ("fold: a sheet with a fold line", [P, ('dashed', [(9, 14), (24, 14)])]),
    621: ("fold inward: a sheet folded towards its printed side", [profile((27, 7), (5, 16), (27, 25)),
          ('arrow', [(20, 16), (12, 16)], 'red', 1)]),
    622: ("fold outward: a sheet folded away from its printed side", [profile((27, 7), (5, 16), (27, 25)),
          ('arrow', [(10, 16), (18, 16)], 'red', 1)]),
}
