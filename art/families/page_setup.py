"""Page setup: orientation, image transforms, pages per sheet and repeated pages."""

from families.common import P, L, ON, OFF


def layout(cols, rows, frame='P'):
    x, y, w, h = {'P': (8, 2, 17, 25), 'L': (2, 8, 26, 17)}[frame]
    steps = [('sheet', frame, {'lines': False})]
    cw, ch = (w - 2) // cols, (h - 2) // rows
    for r in range(rows):
        for col in range(cols):
            steps.append(('rect', x + 2 + col * cw, y + 2 + r * ch, cw - 1, ch - 1, 'cyan', 'black'))
    return steps


# Fit to page: a small page image in the middle of the sheet and arrows out
# from it to the sheet's edges, up, down, left and right.
FIT = [('sheet', 'P', {'lines': False}), ('rect', 13, 11, 7, 7, 'cyan', 'black'),
       ('arrow', [(16, 10), (16, 4)], 'move', 1), ('arrow', [(16, 18), (16, 24)], 'move', 1),
       ('arrow', [(12, 14), (9, 14)], 'move', 1), ('arrow', [(20, 14), (23, 14)], 'move', 1)]


def two_up(frame, second, second_fill):
    """Two pages on one sheet, one above the other on a portrait sheet, side
    by side on a landscape one; the second shows `second` on its fill."""
    # Each page's box and where its letter stands.
    pages = {'P': ((10, 4, 13, 10, 15, 7), (10, 15, 13, 10, 15, 18)),
             'L': ((4, 10, 10, 13, 7, 14), (16, 10, 10, 13, 19, 14))}[frame]
    steps = [P if frame == 'P' else L]
    for (x, y, w, h, lx, ly), text, fill in zip(pages, ('A', second), ('cyan', second_fill)):
        steps += [('rect', x, y, w, h, fill, 'black'), ('label', text, lx, ly)]
    return steps


ICONS = {
    591: ("two-up repeat on, portrait: the same page twice on one sheet", two_up('P', 'A', 'cyan')),
    592: ("two-up repeat on, landscape: the same page twice on one sheet", two_up('L', 'A', 'cyan')),
    594: ("two-up repeat off, portrait: two different pages on one sheet", two_up('P', 'B', 'silver')),
    595: ("two-up repeat off, landscape: two different pages on one sheet", two_up('L', 'B', 'silver')),
    433: ("portrait orientation: the letter A upright on a portrait sheet", [P, ('big_letter', 12, 8)]),
    434: ("landscape orientation: the letter A upright on a landscape sheet", [L, ('big_letter', 10, 10)]),
    435: ("rotated portrait orientation: the letter A upside down on a portrait sheet",
          [P, ('big_letter', 12, 8, True)]),
    436: ("rotated landscape orientation: the letter A upside down on a landscape sheet",
          [L, ('big_letter', 10, 10, True)]),
    437: ("mirror image: a page and its mirror", [('rect', 2, 5, 13, 20, 'white', 'black'), ('rect', 17, 5, 13, 20, 'silver', 'black'),
          ('poly', [(5, 9), (11, 15), (5, 21)], 'black'), ('poly', [(27, 9), (21, 15), (27, 21)], 'grey'),
          ('path', [(16, 3), (16, 28)], 'grey', 1, [2, 1])]),
    438: ("negative image: white on black", [('sheet', 'P', {'fill': 'black', 'lines': False}),
          ('big_letter', 12, 8, False, 'white')]),
    439: ("page turned by 180 degrees: a U-turn arrow over the upside-down letter A",
          [('sheet', 'P', {'lines': False}), ('arrow', [(12, 11), (12, 5), (19, 5), (19, 11)], 'move', 2),
           ('big_letter', 12, 12, True)]),
    440: ("page border: a frame around the page", [('sheet', 'P', {'lines': False}),
          ('rect', 10, 4, 13, 21, 'white', 'black'), ('rect', 12, 7, 9, 1, 'silver'), ('rect', 12, 10, 9, 1, 'silver')]),
    441: ("one page per sheet", layout(1, 1)),
    442: ("two pages per sheet", layout(1, 2)),
    443: ("four pages per sheet", layout(2, 2)),
    444: ("six pages per sheet", layout(2, 3)),
    445: ("nine pages per sheet", layout(3, 3)),
    446: ("sixteen pages per sheet", layout(4, 4)),
    524: ("fit to page on: the page image grows out to the sheet's edges", FIT + [ON]),
    525: ("fit to page off", FIT + [OFF]),
}
