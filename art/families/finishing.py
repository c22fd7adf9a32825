"""Finishing on one sheet: the default, no finishing, staples and punch holes."""

# Every staple and punch picture is drawn on the same sheet, its text lines
# kept clear of the edges so that each staple and hole has paper all round.
CLEAR_P = ('sheet', 'P', {'clear': True})
CLEAR_L = ('sheet', 'L', {'clear': True})


def staple_on(frame, *steps):
    return [CLEAR_P if frame == 'P' else CLEAR_L] + list(steps)


# The punch pictures share a sheet of their own (see PUNCH_SHEET in shapes.py).
PUNCH = (5, 1, 22, 30)


def punched(edge, pattern):
    return [('sheet', PUNCH, {'clear': True}), ('holes', PUNCH, edge, pattern)]


def booklet(x, y, w, h):
    """An open booklet stapled through its spine: the spread, the edges of
    the pages under it, the maroon spine and two staples on it."""
    mid = x + w // 2
    d = max(4, (h - 1) // 6)
    top, bottom = y + (h - 1) // 2 - d, y + (h - 1) // 2 + d
    steps = [('join', 'staple', 'bound'), ('rect', x + 1, y + 2, w - 2, h, 'white', 'black'), ('rect', x, y, w, h, 'white', 'black'),
             ('rect', mid, y + 1, 1, h - 2, 'bound')]
    for page in (x + 3, mid + 3):
        steps += [('rect', page, ly, w // 2 - 6, 1, 'silver') for ly in range(y + 4, y + h - 3, 3)]
    return steps + [('staple', mid, top, 'v', 5), ('staple', mid, bottom, 'v', 5)]


ICONS = {
    116: ("the printer's default: a printer with a gold star", [('printer', 2, 7, 21, 12), ('star', 25, 25, 6)]),
    428: ("no finishing: a plain sheet, no staple, hole or fold", [CLEAR_P]),
    429: ("the main property page: a printer with a sheet in its output",
          [('printer', 2, 10, 28, 17)]),
    421: ("two staples along the bottom edge of a portrait sheet", staple_on('P', ('edge_staples', 'P', 'bottom'))),
    422: ("two staples along the top edge of a portrait sheet", staple_on('P', ('edge_staples', 'P', 'top'))),
    423: ("one staple across the upper left corner, at an angle", staple_on('P', ('corner_staple', 'P', 'tl'))),
    424: ("one upright staple at the upper left corner", staple_on('P', ('corner_staple', 'P', 'tl', 'v'))),
    425: ("one staple across the upper right corner, at an angle", staple_on('P', ('corner_staple', 'P', 'tr'))),
    426: ("one level staple at the upper left corner", staple_on('P', ('corner_staple', 'P', 'tl', 'h'))),
    427: ("two staples along the left edge of a portrait sheet", staple_on('P', ('edge_staples', 'P', 'left'))),
    458: ("one staple across the lower left corner, at an angle", staple_on('P', ('corner_staple', 'P', 'bl'))),
    459: ("one staple across the lower right corner, at an angle", staple_on('P', ('corner_staple', 'P', 'br'))),
    543: ("two staples along the right edge of a portrait sheet", staple_on('P', ('edge_staples', 'P', 'right'))),
    563: ("two staples on the vertical centre line of a portrait sheet (along its long side)",
          [('sheet', 'P', {'clear': True, 'split': 'v'}), ('centre_staples', 'P', 'v')]),
    569: ("two staples on the horizontal centre line of a portrait sheet (across its short side)",
          [('sheet', 'P', {'clear': True, 'split': 'h'}), ('centre_staples', 'P', 'h')]),
    571: ("one level staple at the upper right corner", staple_on('P', ('corner_staple', 'P', 'tr', 'h'))),
    572: ("one upright staple at the upper right corner", staple_on('P', ('corner_staple', 'P', 'tr', 'v'))),
    587: ("one staple across the upper right corner of a landscape sheet, at an angle",
          staple_on('L', ('corner_staple', 'L', 'tr'))),
    588: ("one staple across the upper left corner of a landscape sheet, at an angle",
          staple_on('L', ('corner_staple', 'L', 'tl'))),
    2061: ("one upright staple at the middle of the left edge",
           staple_on('P', ('edge_staples', 'P', 'left', 1))),
    2062: ("one upright staple at the middle of the right edge",
           staple_on('P', ('edge_staples', 'P', 'right', 1))),
    599: ("saddle stitch: an open landscape sheet, two staples on its centre fold",
          [('sheet', 'L', {'clear': True, 'split': 'v'}), ('centre_staples', 'L', 'v')]),
    596: ("booklet stapling of a portrait booklet: two staples on the maroon spine of the open booklet",
          booklet(1, 3, 30, 24)),
    597: ("booklet stapling of a landscape booklet: two staples on the maroon spine of the open booklet",
          booklet(1, 7, 30, 17)),
    570: ("two punch holes along the left edge", punched('left', '2')),
    565: ("two punch holes along the top edge", punched('top', '2')),
    564: ("two punch holes along the right edge", punched('right', '2')),
    566: ("three punch holes along the left edge", punched('left', '3')),
    568: ("three punch holes along the top edge", punched('top', '3')),
    567: ("three punch holes along the right edge", punched('right', '3')),
    579: ("four evenly spaced punch holes (E pattern) along the left edge", punched('left', '4E')),
    578: ("four evenly spaced punch holes (E pattern) along the top edge", punched('top', '4E')),
    576: ("four evenly spaced punch holes (E pattern) along the right edge", punched('right', '4E')),
    575: ("four punch holes in two pairs (NE pattern) along the left edge", punched('left', '4NE')),
    574: ("four punch holes in two pairs (NE pattern) along the top edge", punched('top', '4NE')),
    577: ("four punch holes in two pairs (NE pattern) along the right edge", punched('right', '4NE')),
    580: ("four punch holes along the bottom edge", punched('bottom', '4E')),
}
