"""Page setup: orientation, image transforms, pages per sheet and repeated pages."""

from families.common import P, L, ON, OFF


def layout(cols, rows, frame='P'):
    x, y, w, h = {'P': (8, 2, 17, 25), 'L': (2, 8, 26, 17)}[frame]
    steps = [('sheet', frame, {'lines': False})]
    cw, ch = (w - 2) // cols, (h - 2) // rows
    for r in range(rows):
        for col in range(cols):
            steps.append(('rect', x + 2 + col * cw, y + 2 + r * ch, cw - 1, ch - 1, 'cyan', 'navy'))
    return steps


ICONS = {
    591: ("two-up repeat on, portrait: the same page twice on one sheet",
          [P, ('rect', 10, 4, 13, 10, 'cyan', 'navy'), ('label', 'A', 15, 7), ('rect', 10, 15, 13, 10, 'cyan', 'navy'),
           ('label', 'A', 15, 18)]),
    592: ("two-up repeat on, landscape: the same page twice on one sheet",
          [L, ('rect', 4, 10, 10, 13, 'cyan', 'navy'), ('label', 'A', 7, 14), ('rect', 16, 10, 10, 13, 'cyan', 'navy'),
           ('label', 'A', 19, 14)]),
    594: ("two-up repeat off, portrait: two different pages on one sheet",
          [P, ('rect', 10, 4, 13, 10, 'cyan', 'navy'), ('label', 'A', 15, 7), ('rect', 10, 15, 13, 10, 'yellow', 'navy'),
           ('label', 'B', 15, 18)]),
    595: ("two-up repeat off, landscape: two different pages on one sheet",
          [L, ('rect', 4, 10, 10, 13, 'cyan', 'navy'), ('label', 'A', 7, 14), ('rect', 16, 10, 10, 13, 'yellow', 'navy'),
           ('label', 'B', 19, 14)]),
    433: ("portrait orientation", [P, ('label', 'A', 12, 9, 'navy', 3)]),
    434: ("landscape orientation", [L, ('label', 'A', 10, 11, 'navy', 3)]),
    435: ("rotated portrait orientation", [P, ('poly', [(12, 11), (21, 11), (16.5, 21)], 'navy')]),
    436: ("rotated landscape orientation", [L, ('poly', [(10, 21), (20, 21), (15, 11)], 'navy')]),
    437: ("mirror image: a page and its mirror", [('rect', 2, 5, 13, 20, 'white', 'black'), ('rect', 17, 5, 13, 20, 'silver', 'black'),
          ('poly', [(5, 9), (11, 15), (5, 21)], 'navy'), ('poly', [(27, 9), (21, 15), (27, 21)], 'grey'),
          ('dashed', [(16, 3), (16, 28)])]),
    438: ("negative image: white on black", [('sheet', 'P', {'fill': 'black', 'lines': False}),
          ('label', 'A', 12, 9, 'white', 3)]),
    439: ("page turned by 180 degrees", [P, ('curve', 16, 15, 6, 0, 180, 'red', 2)]),
    440: ("page border: a frame around the page", [('sheet', 'P', {'lines': False}),
          ('rect', 10, 4, 13, 21, 'white', 'red'), ('rect', 12, 7, 9, 1, 'silver'), ('rect', 12, 10, 9, 1, 'silver')]),
    441: ("one page per sheet", layout(1, 1)),
    442: ("two pages per sheet", layout(1, 2)),
    443: ("four pages per sheet", layout(2, 2)),
    444: ("six pages per sheet", layout(2, 3)),
    445: ("nine pages per sheet", layout(3, 3)),
    446: ("sixteen pages per sheet", layout(4, 4)),
    524: ("fit to page on", [P, ('arrow', [(16, 14), (10, 5)], 'red', 1), ('arrow', [(16, 14), (22, 24)], 'red', 1), ON]),
    525: ("fit to page off", [P, ('arrow', [(16, 14), (10, 5)], 'red', 1), ('arrow', [(16, 14), (22, 24)], 'red', 1), OFF]),
}
