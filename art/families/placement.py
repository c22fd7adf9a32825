"""Where the image sits on the sheet or on the booklet spread. The sheet
pictures share one portrait sheet and the spread pictures one open
booklet; only the small photograph moves."""

SHEET = (6, 1, 21, 30)
PHOTO = (9, 7)


def placed(where):
    """The portrait sheet carrying a small photograph at the middle or
    against one edge, two cells in from it."""
    x, y, w, h = SHEET
    pw, ph = PHOTO
    px = {'left': x + 2, 'right': x + w - pw - 2}.get(where, x + (w - pw) // 2)
    py = {'top': y + 2, 'bottom': y + h - ph - 2}.get(where, y + (h - ph) // 2)
    return [('sheet', SHEET, {'lines': False}), ('picture', px, py, pw, ph)]


def spread(where):
    """An open booklet, two pages, with the photograph placed on the spread."""
    steps = [('join', 'frame', 'frame'), ('rect', 1, 7, 15, 19, 'white', 'black'), ('rect', 16, 7, 15, 19, 'white', 'black'),
             ('path', [(16, 8), (16, 24)], 'fold', 1, [1, 2])]
    px = {'left': 3, 'right': 20}.get(where, 12)
    py = {'top': 9, 'bottom': 17}.get(where, 13)
    return steps + [('picture', px, py, *PHOTO)]


ICONS = {
    966: ("image centred on the sheet", placed('middle')),
    967: ("image placed at the top of the sheet", placed('top')),
    968: ("image placed at the bottom of the sheet", placed('bottom')),
    969: ("image placed at the left of the sheet", placed('left')),
    970: ("image placed at the right of the sheet", placed('right')),
    971: ("image centred on the booklet spread", spread('middle')),
    972: ("image at the top of the booklet spread", spread('top')),
    973: ("image at the bottom of the booklet spread", spread('bottom')),
    974: ("image at the left of the booklet spread", spread('left')),
    975: ("image at the right of the booklet spread", spread('right')),
}
