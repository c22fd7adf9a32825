"""Where the image sits on the sheet or on the booklet spread."""

from families.common import P, L


def placed(frame, where):
    """A sheet carrying a small photograph at the middle or against an edge."""
    x, y, w, h = {'P': (8, 2, 17, 25), 'L': (2, 8, 26, 17)}[frame]
    pw, ph = 9, 7
    px = {'left': x + 2, 'right': x + w - pw - 2}.get(where, x + (w - pw) // 2)
    py = {'top': y + 2, 'bottom': y + h - ph - 2}.get(where, y + (h - ph) // 2)
    return [('sheet', frame, {'lines': False}), ('picture', px, py, pw, ph)]


def spread(where):
    """An open booklet, two pages, with the photograph placed on the spread."""
    steps = [('rect', 1, 7, 15, 19, 'white', 'black'), ('rect', 16, 7, 15, 19, 'white', 'black'),
             ('dashed', [(16, 8), (16, 24)])]
    px = {'left': 3, 'right': 20}.get(where, 11)
    py = {'top': 9, 'bottom': 17}.get(where, 13)
    return steps + [('picture', px, py, 9, 7)]


ICONS = {
    966: ("image centred on the sheet", placed('P', 'middle')),
    967: ("image placed at the top of the sheet", placed('P', 'top')),
    968: ("image placed at the bottom of the sheet", placed('P', 'bottom')),
    969: ("image placed at the left of the sheet", placed('L', 'left')),
    970: ("image placed at the right of the sheet", placed('L', 'right')),
    971: ("image centred on the booklet spread", spread('middle')),
    972: ("image at the top of the booklet spread", spread('top')),
    973: ("image at the bottom of the booklet spread", spread('bottom')),
    974: ("image at the left of the booklet spread", spread('left')),
    975: ("image at the right of the booklet spread", spread('right')),
}
