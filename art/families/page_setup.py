"""Page setup: orientation, image transforms, pages per sheet and repeated pages."""

from families.common import P, L, ON, OFF


# The pages-per-sheet pictures share one sheet, taller and wider than the
# plain portrait one so that sixteen pages still show as outlined tiles.
LAYOUT_SHEET = (6, 1, 21, 30)


def _even_split(length, count):
    """Tiles along one side of the sheet's inside: (margin, tile, gap) with
    count tiles and the same margin at both ends, the tiles as large as
    they can be; gaps of one or two pixels, margins of at least one."""
    best = None
    for gap in (1, 2):
        for margin in range(1, length):
            tile, rest = divmod(length - 2 * margin - (count - 1) * gap, count)
            if tile < 3:
                break
            if rest == 0:
                key = (tile, -abs(margin - gap), -gap)
                if best is None or key > best[0]:
                    best = (key, (margin, tile, gap))
    return best[1]


def layout(cols, rows):
    """A sheet carrying cols x rows pages, each a cyan tile with a black
    outline, with the same margin on both sides and a gap between tiles."""
    x, y, w, h = LAYOUT_SHEET
    steps = [('sheet', LAYOUT_SHEET, {'lines': False})]
    mx, tw, gx = _even_split(w - 2, cols)
    my, th, gy = _even_split(h - 2, rows)
    for r in range(rows):
        for col in range(cols):
            steps.append(('tile', x + 1 + mx + col * (tw + gx), y + 1 + my + r * (th + gy), tw, th))
    return steps


# A sheet that carries a big letter or page images goes without text lines,
# so that no line runs into them.
BLANK_P = ('sheet', 'P', {'lines': False})
BLANK_L = ('sheet', 'L', {'lines': False})

# Fit to page: a small page image in the middle of the sheet and arrows out
# from it to the sheet's edges, up, down, left and right.
# The arrows keep a pixel of paper from the small page and from the edges.
# The arrows keep a pixel of paper from the small page, from the edges and
# from the on/off badge.
FIT = [('sheet', 'P', {'lines': False}), ('tile', 11, 12, 9, 5),
       ('arrow', [(15, 10), (15, 4)], 'move'), ('arrow', [(15, 19), (15, 25)], 'move')]


def two_up(frame, second, second_fill):
    """Two pages on one sheet, one above the other on a portrait sheet, side
    by side on a landscape one, each showing its page number: the same
    page twice (1 and 1) or two pages (1 and 2); the second on its fill."""
    # Each page's box and where its number stands.
    pages = {'P': ((10, 4, 13, 10, 15, 7), (10, 15, 13, 10, 15, 18)),
             'L': ((4, 10, 10, 13, 7, 14), (16, 10, 10, 13, 19, 14))}[frame]
    steps = [BLANK_P if frame == 'P' else BLANK_L]
    steps += [('rect', x, y, w, h, fill, 'black') for (x, y, w, h, _, _), fill in zip(pages, ('cyan', second_fill))]
    steps += [('label', text, lx, ly) for (_, _, _, _, lx, ly), text in zip(pages, ('1', second))]
    return steps


ICONS = {
    591: ("two-up repeat on, portrait: the same page twice on one sheet", two_up('P', '1', 'cyan')),
    592: ("two-up repeat on, landscape: the same page twice on one sheet", two_up('L', '1', 'cyan')),
    594: ("two-up repeat off, portrait: two different pages on one sheet", two_up('P', '2', 'silver')),
    595: ("two-up repeat off, landscape: two different pages on one sheet", two_up('L', '2', 'silver')),
    433: ("portrait orientation: the letter A upright on a portrait sheet", [BLANK_P, ('big_letter', 12, 8)]),
    434: ("landscape orientation: the letter A upright on a landscape sheet", [BLANK_L, ('big_letter', 10, 10)]),
    435: ("rotated portrait orientation: the letter A upside down on a portrait sheet",
          [BLANK_P, ('big_letter', 12, 8, True)]),
    436: ("rotated landscape orientation: the letter A upside down on a landscape sheet",
          [BLANK_L, ('big_letter', 10, 10, True)]),
    437: ("mirror image: a page and its mirror", [('rect', 2, 5, 13, 20, 'white', 'black'), ('rect', 18, 5, 12, 20, 'silver', 'black'),
          ('poly', [(5, 9), (11, 15), (5, 21)], 'black'), ('poly', [(27, 9), (21, 15), (27, 21)], 'grey'),
          ('path', [(16, 3), (16, 28)], 'grey', 1, [2, 1])]),
    438: ("negative image: white on black", [('sheet', 'P', {'fill': 'black', 'lines': False}),
          ('big_letter', 12, 8, False, 'white')]),
    439: ("page turned by 180 degrees: a U-turn arrow over the upside-down letter A",
          [('sheet', 'P', {'lines': False}), ('arrow', [(12, 10), (12, 5), (19, 5), (19, 10)], 'move'),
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
