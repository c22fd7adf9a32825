"""What every group icon shows: one row per icon, its meaning in words and
the scene that draws it from the shapes of shapes.py. docs/icons.md is
written from this same table."""

P = ('sheet', 'P')
L = ('sheet', 'L')
ON = ('badge', 'on')
OFF = ('badge', 'off')


def staple_on(frame, *steps):
    return [('sheet', frame)] + list(steps)


def punched(edge, pattern):
    return [P, ('holes', 'P', edge, pattern)]


def bound(frame, edge):
    return [('binding', frame, edge)]


def one_sided(frame):
    return [('sheet', frame, {'lines': False}), ('side_number', frame, '1')]


def profile(*points):
    """A sheet seen edge on, as it lies after folding."""
    return ('path', list(points), 'navy', 2)


def booklet(spine):
    """A closed booklet: stacked page edges and its spine marked in red."""
    if spine == 'left':
        return [('rect', 11, 5, 15, 22, 'white', 'black'), ('rect', 9, 4, 15, 22, 'white', 'black'),
                ('rect', 7, 3, 15, 22, 'white', 'black'), ('rect', 7, 3, 2, 22, 'red')]
    if spine == 'right':
        return [('rect', 6, 5, 15, 22, 'white', 'black'), ('rect', 8, 4, 15, 22, 'white', 'black'),
                ('rect', 10, 3, 15, 22, 'white', 'black'), ('rect', 23, 3, 2, 22, 'red')]
    return [('rect', 4, 11, 24, 15, 'white', 'black'), ('rect', 4, 9, 24, 15, 'white', 'black'),
            ('rect', 4, 7, 24, 15, 'white', 'black'), ('rect', 4, 7, 24, 2, 'red')]


def perfect_bound(spine):
    """A square-backed book whose glued spine is a solid block."""
    if spine == 'left':
        return [('poly', [(6, 6), (10, 3), (10, 26), (6, 29)], 'maroon', 'black'),
                ('rect', 10, 3, 17, 23, 'white', 'black'), ('rect', 12, 7, 12, 1, 'silver'),
                ('rect', 12, 10, 12, 1, 'silver')]
    return [('poly', [(26, 6), (22, 3), (22, 26), (26, 29)], 'maroon', 'black'),
            ('rect', 5, 3, 17, 23, 'white', 'black'), ('rect', 8, 7, 12, 1, 'silver'),
            ('rect', 8, 10, 12, 1, 'silver')]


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


def sets(labels_a, labels_b, offset=0, rotate_b=False, staple=False):
    """Two output sets on a tray, one above the other; the lower one is
    shifted right by `offset` where the sets are jogged apart."""
    steps = [('tray', 1, 29, 30), ('fan', 1, 3, labels_a), ('fan', 1 + offset, 16, labels_b, rotate_b)]
    if staple:
        steps += [('staple', 23, 5, 'u'), ('staple', 23 + offset, 18, 'u')]
    return steps


REVERSE = ('arrow', [(29, 14), (29, 3)], 'red', 1)


def output_order(front, middle, back):
    return [('fan', 4, 4, [back, '', '']), ('rect', 10, 9, 14, 17, 'white', 'black'),
            ('label', middle, 12, 11), ('rect', 14, 13, 14, 16, 'white', 'black'),
            ('label', front, 19, 18, 'navy', 2)]


def sharp(level):
    steps = [('disc', 12, 14, 8, 'black')]
    for i in range(level):
        steps.append(('rect', 24, 22 - 6 * i, 5, 4, 'red', 'black'))
    return steps


def soft(blur, level=0):
    """A dot with a blurred edge, wider at blur 2; a numbered softness level
    stacks its bars beside the dot the way sharp() does."""
    steps = [('disc', 12, 14, 10, 'silver'), ('disc', 12, 14, 8, 'grey'), ('disc', 12, 14, 6, 'black')]
    if blur == 2:
        steps = [('disc', 12, 14, 11, 'silver'), ('disc', 12, 14, 9, 'grey'), ('disc', 12, 14, 7, 'black')]
    for i in range(level):
        steps.append(('rect', 24, 22 - 6 * i, 5, 4, 'red', 'black'))
    return steps


def squeeze(extra):
    """Compression: a sheet pressed between two arrows."""
    return [('rect', 11, 6, 10, 14, 'white', 'black'),
            ('arrow', [(2, 13), (8, 13)], 'blue'), ('arrow', [(29, 13), (23, 13)], 'blue')] + extra


def screen(step, size, digit=None):
    steps = [('rect', 3, 3, 26, 26, 'white', 'black'), ('dots', 5, 5, 22, 22, step, size)]
    if digit:
        steps += [('rect', 19, 19, 10, 10, 'yellow', 'black'), ('label', digit, 22, 21)]
    return steps


def cover(front, back):
    steps = [('rect', 12, 6, 14, 20, 'yellow' if back else 'white', 'black'),
             ('rect', 9, 8, 14, 20, 'white', 'black'), ('rect', 6, 10, 14, 20, 'yellow' if front else 'white', 'black')]
    return steps


def layout(cols, rows, frame='P'):
    x, y, w, h = {'P': (8, 2, 17, 25), 'L': (2, 8, 26, 17)}[frame]
    steps = [('sheet', frame, {'lines': False})]
    cw, ch = (w - 2) // cols, (h - 2) // rows
    for r in range(rows):
        for col in range(cols):
            steps.append(('rect', x + 2 + col * cw, y + 2 + r * ch, cw - 1, ch - 1, 'cyan', 'navy'))
    return steps


def tray_source(digit):
    return [('printer', 3, 6, 26, 14, False), ('rect', 6, 20, 20, 6, 'silver', 'black'),
            ('rect', 9, 19, 14, 2, 'white'), ('label', digit, 14, 21, 'navy')]


def media(fill, mark=()):
    return [('sheet', 'P', {'fill': fill})] + list(mark)


def cross_sets(labels, rotated_first):
    """Two sets, the second laid crosswise on the first."""
    if rotated_first:
        return [('tray', 1, 29, 30), ('fan', 1, 1, labels, True), ('fan', 1, 18, labels, False)]
    return [('tray', 1, 29, 30), ('fan', 1, 2, labels, False), ('fan', 5, 14, labels, True)]


ICONS = {
    # Default and no finishing
    116: ("the printer's default: a printer with a gold star", [('printer',), ('star', 24, 22, 7)]),
    428: ("no finishing: a plain sheet, no staple, hole or fold", [P]),
    429: ("the main property page: a printer with a sheet in its output",
          [('printer', 2, 10, 28, 17)]),

    # Stapling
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
          staple_on('P', ('centre_staples', 'P', 'v'))),
    569: ("two staples on the horizontal centre line of a portrait sheet (across its short side)",
          staple_on('P', ('centre_staples', 'P', 'h'))),
    571: ("one level staple at the upper right corner", staple_on('P', ('corner_staple', 'P', 'tr', 'h'))),
    572: ("one upright staple at the upper right corner", staple_on('P', ('corner_staple', 'P', 'tr', 'v'))),
    587: ("one staple across the upper right corner of a landscape sheet, at an angle",
          staple_on('L', ('corner_staple', 'L', 'tr'))),
    588: ("one staple across the upper left corner of a landscape sheet, at an angle",
          staple_on('L', ('corner_staple', 'L', 'tl'))),
    2061: ("one upright staple at the middle of the left edge",
           staple_on('P', ('staple', 11, 14, 'v'))),
    2062: ("one upright staple at the middle of the right edge",
           staple_on('P', ('staple', 21, 14, 'v'))),
    599: ("saddle stitch: an open landscape sheet, two staples on its centre fold",
          staple_on('L', ('centre_staples', 'L', 'v'))),
    596: ("booklet stapling of a portrait booklet: two staples on the spine of the open booklet",
          [('rect', 2, 4, 14, 23, 'white', 'black'), ('rect', 16, 4, 14, 23, 'white', 'black'),
           ('staple', 16, 10, 'v'), ('staple', 16, 21, 'v')]),
    597: ("booklet stapling of a landscape booklet: two staples on the spine of the open booklet",
          [('rect', 1, 9, 15, 14, 'white', 'black'), ('rect', 16, 9, 15, 14, 'white', 'black'),
           ('staple', 16, 12, 'v'), ('staple', 16, 20, 'v')]),

    # Punching: edge by hole pattern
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

    # Two-sided printing: the bound edge
    460: ("one-sided printing, portrait: a single sheet printed on one side", one_sided('P')),
    461: ("one-sided printing, landscape: a single sheet printed on one side", one_sided('L')),
    465: ("two-sided, portrait, bound on the long (left) edge", bound('P', 'left')),
    464: ("two-sided, portrait, bound on the short (top) edge", bound('P', 'top')),
    463: ("two-sided, landscape, bound on the short (left) edge", bound('L', 'left')),
    462: ("two-sided, landscape, bound on the long (top) edge", bound('L', 'top')),
    987: ("two-sided, portrait, bound on the right edge", bound('P', 'right')),
    988: ("two-sided, landscape, bound on the right edge", bound('L', 'right')),

    # Output stacks
    481: ("uncollated, grouped output: copies of each page together (1 1 1, 2 2 2)",
          sets('111', '222')),
    552: ("sorted output: collated sets 1 2 3, each set offset from the last", sets('123', '123', 4)),
    553: ("sorted output in reverse order: sets 3 2 1, each set offset", sets('321', '321', 4) + [REVERSE]),
    560: ("collated output: complete sets 1 2 3 in one stack", sets('123', '123')),
    559: ("collated output in reverse order: sets 3 2 1 in one stack", sets('321', '321') + [REVERSE]),
    555: ("stapled output: collated sets, each stapled at its corner", sets('123', '123', 0, staple=True)),
    551: ("stapled output in reverse order: sets 3 2 1, each stapled", sets('321', '321', 0, staple=True) + [REVERSE]),
    693: ("cross-sorted output: collated sets laid crosswise, one across the next", cross_sets('123', False)),
    694: ("cross-grouped output: groups of one page laid crosswise, one across the next", cross_sets('111', False)),
    12195: ("cross-collated output in reverse order: sets 3 2 1 laid crosswise", cross_sets('321', False) + [REVERSE]),
    557: ("output order forward: page 1 lies on top of the stack", output_order('1', '2', '3')),
    558: ("output order reverse: the last page lies on top, page 1 at the bottom", output_order('3', '2', '1')),
    509: ("face-down output: sheets land printed side down (grey back up)",
          [('tray',), ('stack', 6, 14, 20, 10, 3, 'silver'), ('arrow', [(16, 2), (16, 9)], 'blue')]),
    510: ("face-up output: sheets land printed side up",
          [('tray',), ('stack', 6, 14, 20, 10, 3), ('rect', 11, 16, 10, 1, 'grey'), ('rect', 11, 18, 10, 1, 'grey'),
           ('arrow', [(16, 10), (16, 3)], 'blue')]),
    659: ("no job offset: the sets lie squarely on each other",
          [('tray',), ('stack', 7, 14, 18, 10, 4)]),
    660: ("job offset: each set shifted sideways from the one below",
          [('tray',), ('rect', 3, 8, 16, 10, 'white', 'black'), ('rect', 12, 11, 16, 10, 'white', 'black'),
           ('rect', 3, 14, 16, 10, 'white', 'black'), ('arrow', [(20, 4), (27, 4)], 'blue')]),

    # Folding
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

    # Booklets
    791: ("booklet bound on the left", booklet('left')),
    965: ("booklet bound on the right", booklet('right')),
    986: ("booklet bound at the top", booklet('top')),
    962: ("perfect binding: a square-backed book glued at its left spine", perfect_bound('left')),
    12198: ("perfect binding on the right: a square-backed book glued at its right spine", perfect_bound('right')),
    963: ("double booklet: two booklets made from one job", booklet('left')[:2] + [
        ('rect', 15, 7, 13, 20, 'white', 'black'), ('rect', 15, 7, 2, 20, 'red')]),
    964: ("fast booklet: a booklet made at speed, a double arrow beside it",
          booklet('left') + [('arrow', [(2, 28), (12, 28)], 'blue', 2)]),
    2199: ("nested saddle booklet bound on the left: sheets folded one inside another",
           [profile((28, 5), (5, 16), (28, 27)), profile((28, 10), (10, 16), (28, 22)), ('rect', 3, 13, 4, 6, 'red')]),
    2200: ("nested saddle booklet bound on the right: sheets folded one inside another",
           [profile((4, 5), (27, 16), (4, 27)), profile((4, 10), (22, 16), (4, 22)), ('rect', 25, 13, 4, 6, 'red')]),
    961: ("booklet: an open booklet of two pages", [('rect', 2, 6, 14, 20, 'white', 'black'),
          ('rect', 16, 6, 14, 20, 'white', 'black'), ('dashed', [(16, 7), (16, 25)])]),

    # Centering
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

    # Repeating a page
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

    # Slip sheets and transparencies
    490: ("slip sheets on: a coloured sheet between the printed ones",
          [('tray',), ('rect', 6, 14, 20, 10, 'white', 'black'), ('rect', 7, 12, 20, 10, 'yellow', 'black'),
           ('rect', 8, 10, 20, 10, 'white', 'black'), ('rect', 9, 8, 20, 10, 'yellow', 'black')]),
    489: ("slip sheets off: printed sheets only", [('tray',), ('stack', 6, 14, 20, 10, 3), OFF]),
    528: ("transparency interleaving off: transparencies stacked alone",
          [('tray',), ('stack', 6, 14, 20, 10, 3, 'cyan')]),
    529: ("transparencies interleaved with blank sheets",
          [('tray',), ('rect', 6, 14, 20, 10, 'cyan', 'black'), ('rect', 7, 12, 20, 10, 'white', 'black'),
           ('rect', 8, 10, 20, 10, 'cyan', 'black'), ('rect', 9, 8, 20, 10, 'white', 'black')]),
    530: ("transparencies interleaved with printed sheets",
          [('tray',), ('rect', 6, 14, 20, 10, 'cyan', 'black'), ('rect', 7, 12, 20, 10, 'white', 'black'),
           ('rect', 8, 10, 20, 10, 'cyan', 'black'), ('rect', 9, 8, 20, 10, 'white', 'black'),
           ('rect', 12, 11, 14, 1, 'grey'), ('rect', 12, 13, 14, 1, 'grey')]),

    # Manual two-sided printing
    506: ("manual two-sided, first side: sheet marked 1 going in", one_sided('P') + [('arrow', [(3, 26), (3, 8)], 'blue')]),
    507: ("manual two-sided, second side: sheet marked 2 going in",
          [('sheet', 'P', {'lines': False}), ('side_number', 'P', '2'), ('arrow', [(3, 26), (3, 8)], 'blue')]),
    508: ("manual two-sided off", [('sheet', 'P', {'lines': False}), ('side_number', 'P', '2'), OFF]),

    # Image quality
    497: ("compression off", squeeze([OFF])),
    498: ("compression on", squeeze([ON])),
    634: ("compression for speed: the pressed sheet with a fast arrow",
          squeeze([('arrow', [(6, 26), (16, 26)], 'red'), ('arrow', [(14, 26), (24, 26)], 'red')])),
    635: ("compression for quality: the pressed sheet with a gold star", squeeze([('star', 16, 25, 6)])),
    502: ("glossy finish: a sheet with bright highlights",
          [('sheet', 'P', {'fill': 'blue', 'lines': False}), ('path', [(11, 12), (17, 6)], 'white', 2),
           ('path', [(11, 18), (21, 8)], 'white', 1), ('path', [(13, 24), (22, 15)], 'cyan', 1)]),
    503: ("matt finish: an even sheet without highlights", [('sheet', 'P', {'fill': 'teal', 'lines': False})]),
    504: ("standard finish: a sheet with a faint highlight",
          [('sheet', 'P', {'fill': 'teal', 'lines': False}), ('path', [(11, 14), (19, 6)], 'cyan', 1)]),
    505: ("image shift: the page image moved right and down on the sheet",
          [('sheet', 'P', {'lines': False}), ('picture', 13, 9, 9, 7), ('arrow', [(3, 12), (9, 12)], 'red', 1),
           ('arrow', [(17, 29), (17, 22)], 'red', 1)]),
    513: ("normal sharpness: a crisp dot", sharp(0)),
    515: ("soft: a dot with a blurred edge", soft(1)),
    538: ("no sharpening: the dot, struck through", [('disc', 12, 14, 8, 'black'), OFF]),
    668: ("sharpness level 1", sharp(1)),
    669: ("sharpness level 2", sharp(2)),
    670: ("sharpness level 3", sharp(3)),
    671: ("softness level 1", soft(1, 1)),
    672: ("softness level 2", soft(2, 2)),
    516: ("pure black on: black drawn with black toner alone",
          [('disc', 13, 16, 9, 'black'), ('poly', [(13, 2), (6, 12), (20, 12)], 'black'), ON]),
    517: ("pure black off: black mixed from all colours",
          [('disc', 13, 16, 9, 'navy'), ('poly', [(13, 2), (6, 12), (20, 12)], 'navy'), OFF]),
    526: ("raster mode off", [('rect', 4, 4, 22, 22, 'white', 'black'), ('dots', 6, 6, 18, 18, 4, 2, 'grey'), OFF]),
    527: ("raster mode on: the page stored as a raster and printed from it",
          [('rect', 4, 4, 22, 22, 'white', 'black'), ('dots', 6, 6, 18, 18, 4, 2), ON]),
    531: ("toner reduction off: a full toner drop", [('disc', 13, 16, 9, 'black'),
          ('poly', [(13, 2), (6, 12), (20, 12)], 'black'), OFF]),
    532: ("toner reduction on: a half-filled toner drop",
          [('disc', 13, 16, 9, 'silver', 'black'), ('rect', 5, 16, 17, 9, 'black'),
           ('poly', [(13, 2), (6, 12), (20, 12)], 'silver', 'black'), ON]),
    544: ("overprinting on: two colours overprint where they overlap",
          [('rect', 3, 3, 17, 17, 'cyan', 'black'), ('rect', 12, 12, 17, 17, 'magenta', 'black'),
           ('rect', 13, 13, 6, 6, 'navy')]),
    545: ("overprinting off: the upper colour knocks out the one below",
          [('rect', 3, 3, 17, 17, 'cyan', 'black'), ('rect', 12, 12, 17, 17, 'magenta', 'black')]),
    636: ("trapping on: adjoining colours overlap along a thin trap",
          [('rect', 3, 6, 14, 20, 'cyan'), ('rect', 16, 6, 13, 20, 'yellow'), ('rect', 15, 6, 2, 20, 'green'), ON]),
    637: ("trapping off: adjoining colours meet with a gap", [('rect', 3, 6, 12, 20, 'cyan'),
          ('rect', 17, 6, 12, 20, 'yellow'), OFF]),
    638: ("continuous tone: a smooth ramp from black to white",
          [('rect', 3, 3, 26, 26, 'white', 'black'), ('gradient', 4, 4, 24, 24)]),
    639: ("newsprint screen: coarse halftone dots", screen(5, 3)),
    640: ("screen chosen by the application", screen(4, 2) + [('rect', 15, 15, 14, 12, 'silver', 'black'),
          ('rect', 16, 16, 12, 2, 'navy')]),
    641: ("halftone screen 1", screen(4, 2, '1')),
    642: ("halftone screen 2", screen(3, 1, '2')),
    643: ("halftone screen 3", screen(2, 1, '3')),
    650: ("off", [('switch', 'off')]),
    651: ("on", [('switch', 'on')]),

    # Jobs and presentation
    511: ("slide printing off: a presentation slide", [L, ('rect', 4, 10, 22, 3, 'navy'), OFF]),
    512: ("slide printing on: a presentation slide", [L, ('rect', 4, 10, 22, 3, 'navy'),
          ('rect', 6, 17, 3, 5, 'red'), ('rect', 11, 15, 3, 7, 'green'), ('rect', 16, 13, 3, 9, 'blue'), ON]),
    522: ("presentation mode off: a screen on its stand",
          [('rect', 3, 3, 26, 17, 'white', 'black'), ('path', [(16, 20), (16, 28)], 'black', 2),
           ('path', [(10, 28), (22, 28)], 'black', 2), OFF]),
    523: ("presentation mode on: a screen on its stand showing a chart",
          [('rect', 3, 3, 26, 17, 'white', 'black'), ('rect', 7, 11, 3, 6, 'red'), ('rect', 12, 8, 3, 9, 'blue'),
           ('path', [(16, 20), (16, 28)], 'black', 2), ('path', [(10, 28), (22, 28)], 'black', 2), ON]),
    661: ("process and print off", [('rect', 2, 4, 10, 13, 'white', 'black'), ('arrow', [(13, 10), (20, 10)], 'blue'),
          ('printer', 16, 14, 14, 9, False), OFF]),
    662: ("process and print on: the job processed, then printed",
          [('rect', 2, 4, 10, 13, 'white', 'black'), ('arrow', [(13, 10), (20, 10)], 'blue'),
           ('printer', 16, 14, 14, 9, False), ON]),
    663: ("master copy on: a master sheet with a gold star", [P, ('star', 16, 12, 6), ON]),
    664: ("master copy off", [P, ('star', 16, 12, 6), OFF]),
    665: ("colour separations off", [('cmyk',), OFF]),
    666: ("colour separations chosen automatically", [('cmyk',), ('rect', 19, 19, 11, 11, 'yellow', 'black'),
          ('label', 'A', 23, 22)]),
    667: ("colour separations chosen automatically for one-page jobs", [('cmyk',),
          ('rect', 19, 19, 11, 11, 'yellow', 'black'), ('label', '1', 23, 22)]),
    673: ("form overlay on: a form with its fields", [P, ('rect', 10, 6, 13, 3, 'silver', 'navy'),
          ('rect', 10, 11, 13, 3, 'silver', 'navy'), ON]),
    674: ("form overlay off", [P, ('rect', 10, 6, 13, 3, 'silver', 'navy'), ('rect', 10, 11, 13, 3, 'silver', 'navy'), OFF]),
}

# Icons named by no rule row: the host reaches them by their identifiers.
ICONS.update({
    'IDI_INSERT_PAPER': ("insert a sheet: a sheet pushed in between two others",
                         [('rect', 3, 6, 16, 20, 'white', 'black'), ('rect', 11, 6, 16, 20, 'white', 'black'),
                          ('rect', 7, 3, 16, 20, 'yellow', 'black'), ('arrow', [(15, 30), (15, 24)], 'red')]),
    'IDI_INSERT_TAB': ("insert a tab sheet: a sheet with a tab pushed in between two others",
                       [('rect', 3, 6, 16, 20, 'white', 'black'), ('rect', 11, 6, 16, 20, 'white', 'black'),
                        ('rect', 7, 3, 16, 20, 'yellow', 'black'), ('rect', 22, 6, 5, 7, 'yellow', 'black'),
                        ('arrow', [(15, 30), (15, 24)], 'red')]),
    113: ("printer", [('printer',)]),
    114: ("pointing hand", [('hand', False)]),
    115: ("open hand", [('hand', True)]),
    156: ("colour printing: colour tiles on a sheet", [P, ('cmyk', 10, 5, 6)]),
    158: ("greyscale printing: grey tiles on a sheet", [P, ('rect', 10, 5, 6, 6, 'black'), ('rect', 17, 5, 6, 6, 'grey'),
          ('rect', 10, 12, 6, 6, 'silver', 'black'), ('rect', 17, 12, 6, 6, 'white', 'black')]),
    159: ("watermark: faint lettering across a sheet", [P, ('path', [(10, 23), (22, 5)], 'silver', 3)]),
    353: ("copies: a stack of sheets with a count", [('stack', 4, 12, 18, 15, 4), ('label', '3', 10, 16, 'navy', 2)]),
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
    447: ("paper source: tray 1", tray_source('1')),
    448: ("paper source: tray 2", tray_source('2')),
    449: ("paper source: manual feed, a sheet going in by hand", [('printer', 3, 8, 26, 14, False),
          ('poly', [(2, 27), (14, 20), (24, 20), (12, 27)], 'white', 'black'), ('arrow', [(9, 30), (16, 23)], 'red', 1)]),
    450: ("paper source: envelope feeder", [('printer', 3, 6, 26, 14, False), ('rect', 7, 20, 18, 10, 'white', 'black'),
          ('path', [(7, 20), (16, 26), (24, 20)], 'black', 1)]),
    451: ("paper source chosen automatically", tray_source('A')),
    453: ("output bin: top tray", [('printer', 3, 12, 26, 16, False), ('rect', 6, 7, 20, 5, 'white', 'black'),
          ('arrow', [(16, 10), (16, 2)], 'blue', 1)]),
    454: ("output bin: side tray", [('printer', 2, 8, 20, 16, False), ('rect', 22, 17, 8, 4, 'white', 'black'),
          ('arrow', [(22, 14), (30, 14)], 'blue', 1)]),
    455: ("output bin: high-capacity stacker", [('printer', 2, 8, 16, 18, False), ('rect', 19, 4, 11, 24, 'silver', 'black'),
          ('stack', 21, 18, 7, 4, 3)]),
    456: ("output bin: mailbox", [('rect', 6, 3, 20, 26, 'silver', 'black')] + [
          ('rect', 8, 5 + 6 * i, 16, 4, 'white', 'black') for i in range(4)]),
    457: ("output bin: finisher", [('printer', 2, 10, 16, 16, False), ('rect', 18, 6, 12, 22, 'silver', 'black'),
          ('staple', 24, 12, 'h'), ('rect', 20, 20, 8, 3, 'white', 'black')]),
    466: ("paper type: plain paper", media('white')),
    467: ("paper type: heavy paper", [('rect', 10, 4, 17, 25, 'white', 'black'), ('rect', 8, 3, 17, 25, 'white', 'black'),
          ('rect', 6, 2, 17, 25, 'white', 'black'), ('rect', 6, 2, 3, 25, 'grey')]),
    468: ("paper type: transparency", media('cyan')),
    469: ("paper type: labels", [('sheet', 'P', {'lines': False})] + [
          ('rect', 10 + 7 * (i % 2), 4 + 5 * (i // 2), 6, 4, 'yellow', 'black') for i in range(8)]),
    470: ("paper type: envelope", [('rect', 3, 8, 26, 16, 'white', 'black'), ('path', [(3, 8), (16, 17), (28, 8)], 'black', 1)]),
    471: ("paper type: letterhead", [P, ('rect', 10, 4, 6, 3, 'red')]),
    472: ("paper type: recycled paper", [('sheet', 'P', {'fill': 'silver'}), ('curve', 16, 15, 5, 200, 520, 'green', 2)]),
    473: ("paper type: tab stock", [('sheet', 'P', {'fill': 'yellow'}), ('rect', 24, 5, 4, 7, 'yellow', 'black')]),
    478: ("print quality: a sheet under a magnifying glass", [P, ('magnifier', '+')]),
    491: ("slip sheets printed: a printed coloured sheet between the others",
          [('tray',), ('rect', 6, 14, 20, 10, 'white', 'black'), ('rect', 7, 11, 20, 10, 'yellow', 'black'),
           ('rect', 10, 14, 14, 1, 'grey'), ('rect', 8, 8, 20, 10, 'white', 'black')]),
    493: ("front cover", cover(True, False)),
    494: ("back cover", cover(False, True)),
    495: ("front and back covers", cover(True, True)),
    496: ("no cover", cover(False, False) + [OFF]),
    499: ("resolution: coarse", [('rect', 3, 3, 26, 26, 'white', 'black'), ('dots', 5, 5, 22, 22, 6, 4)]),
    500: ("resolution: standard", [('rect', 3, 3, 26, 26, 'white', 'black'), ('dots', 5, 5, 22, 22, 4, 3)]),
    501: ("resolution: fine", [('rect', 3, 3, 26, 26, 'white', 'black'), ('dots', 5, 5, 22, 22, 2, 1)]),
    514: ("custom sharpness: the dot with a slider", sharp(0) + [('rect', 22, 4, 3, 22, 'silver', 'black'),
          ('rect', 20, 12, 7, 4, 'red', 'black')]),
    518: ("colour mode: full colour", [('cmyk', 4, 4, 11)]),
    519: ("colour mode: greyscale", [('gradient', 3, 8, 26, 16)]),
    520: ("colour mode: black only", [('rect', 4, 4, 24, 24, 'black')]),
    521: ("colour mode: colour matching", [('disc', 11, 12, 8, 'red'), ('disc', 21, 12, 8, 'green'), ('disc', 16, 21, 8, 'blue')]),
    524: ("fit to page on", [P, ('arrow', [(16, 14), (10, 5)], 'red', 1), ('arrow', [(16, 14), (22, 24)], 'red', 1), ON]),
    525: ("fit to page off", [P, ('arrow', [(16, 14), (10, 5)], 'red', 1), ('arrow', [(16, 14), (22, 24)], 'red', 1), OFF]),
    533: ("toner saving at the highest level: a nearly empty toner drop",
          [('disc', 13, 16, 9, 'silver', 'black'), ('rect', 5, 21, 17, 4, 'black'),
           ('poly', [(13, 2), (6, 12), (20, 12)], 'silver', 'black')]),
    537: ("draft quality: a sheet with faint grey lines", [('sheet', 'P', {'lines': False}),
          ('dots', 11, 6, 12, 18, 2, 1, 'silver')]),
    548: ("stapled sets, one staple each", sets('123', '123', 0, staple=True)[:-1]),
    549: ("sets offset and stapled", sets('123', '123', 4, staple=True)),
    550: ("grouped output, each group stapled", sets('111', '222', 0, staple=True)),
    554: ("sorted output into separate bins", [('rect', 4, 3, 24, 26, 'silver', 'black'),
          ('fan', 7, 5, '12'), ('fan', 7, 17, '12')]),
    580: ("four punch holes along the bottom edge", punched('bottom', '4E')),
    583: ("double parallel fold: the sheet folded in half, then in half again",
          [profile((26, 8), (6, 8), (6, 16), (26, 16), (26, 24), (6, 24))]),
    620: ("fold: a sheet with a fold line", [P, ('dashed', [(9, 14), (24, 14)])]),
    621: ("fold inward: a sheet folded towards its printed side", [profile((27, 7), (5, 16), (27, 25)),
          ('arrow', [(20, 16), (12, 16)], 'red', 1)]),
    622: ("fold outward: a sheet folded away from its printed side", [profile((27, 7), (5, 16), (27, 25)),
          ('arrow', [(10, 16), (18, 16)], 'red', 1)]),
    644: ("halftone: fine dots", screen(2, 1)),
    645: ("halftone: line screen", [('rect', 3, 3, 26, 26, 'white', 'black')] + [
          ('rect', 5, y, 22, 1, 'black') for y in range(5, 27, 3)]),
    646: ("halftone: round dot", [('rect', 3, 3, 26, 26, 'white', 'black')] + [
          ('disc', 8 + 8 * (i % 3), 8 + 8 * (i // 3), 2.5, 'black') for i in range(9)]),
    647: ("halftone: ellipse dot", [('rect', 3, 3, 26, 26, 'white', 'black')] + [
          ('rect', 6 + 8 * (i % 3), 7 + 8 * (i // 3), 5, 2, 'black') for i in range(9)]),
    648: ("halftone: diamond", [('rect', 3, 3, 26, 26, 'white', 'black'),
          ('poly', [(16, 6), (26, 16), (16, 26), (6, 16)], 'black')]),
    649: ("halftone: stochastic", screen(3, 1) + [('dots', 6, 7, 20, 20, 5, 1)]),
    653: ("colour adjustment: brightness", [('disc', 16, 16, 7, 'yellow', 'black')] + [
          ('rect', x, y, 3, 3, 'yellow', 'black') for x, y in ((15, 2), (15, 27), (2, 15), (27, 15))]),
    654: ("colour adjustment: contrast", [('disc', 16, 16, 12, 'white', 'black'), ('poly', [(16, 5), (16, 27), (10, 25), (6, 20), (5, 16), (6, 11), (10, 7)], 'black')]),
    655: ("colour adjustment: saturation", [('rect', 3, 5, 8, 22, 'red', 'black'), ('rect', 12, 5, 8, 22, 'maroon', 'black'),
          ('rect', 21, 5, 8, 22, 'silver', 'black')]),
    656: ("colour adjustment: cyan balance", [('rect', 3, 3, 26, 26, 'cyan', 'black'), ('label', 'C', 13, 11, 'navy', 2)]),
    657: ("colour adjustment: magenta balance", [('rect', 3, 3, 26, 26, 'magenta', 'black'), ('label', 'M', 13, 11, 'navy', 2)]),
    658: ("colour adjustment: yellow balance", [('rect', 3, 3, 26, 26, 'yellow', 'black'), ('label', 'Y', 13, 11, 'navy', 2)]),
    675: ("form overlay: create a form", [P, ('rect', 10, 6, 13, 3, 'silver', 'navy'), ('star', 22, 22, 6)]),
    676: ("form overlay: use a stored form", [P, ('rect', 10, 6, 13, 3, 'silver', 'navy'),
          ('arrow', [(3, 20), (12, 20)], 'red')]),
    677: ("form overlay: delete a form", [P, ('rect', 10, 6, 13, 3, 'silver', 'navy'),
          ('path', [(20, 20), (29, 29)], 'red', 2), ('path', [(29, 20), (20, 29)], 'red', 2)]),
    787: ("booklet: two pages side by side on one sheet", [L, ('dashed', [(15, 9), (15, 24)]),
          ('label', '1', 7, 14), ('label', '2', 20, 14)]),
    788: ("booklet: pages ordered for folding", [L, ('dashed', [(15, 9), (15, 24)]),
          ('label', '4', 7, 14), ('label', '1', 20, 14)]),
    789: ("booklet cover", [('rect', 6, 3, 20, 26, 'yellow', 'black'), ('rect', 6, 3, 3, 26, 'red')]),
    790: ("booklet in sections: booklets of a few sheets each", booklet('left')[:1] + [
          ('rect', 4, 3, 15, 22, 'white', 'black'), ('rect', 4, 3, 2, 22, 'red'), ('rect', 16, 9, 13, 19, 'white', 'black'),
          ('rect', 16, 9, 2, 19, 'red')]),
    797: ("zoom in: a magnifying glass with a plus", [('magnifier', '+')]),
    798: ("zoom out: a magnifying glass with a minus", [('magnifier', '-')]),
    799: ("rotate: two curved arrows", [('curve', 16, 16, 10, 200, 340, 'navy', 2), ('curve', 16, 16, 10, 20, 160, 'navy', 2)]),
    800: ("move: arrows in four directions", [('arrow', [(16, 16), (16, 4)], 'navy'), ('arrow', [(16, 16), (16, 28)], 'navy'),
          ('arrow', [(16, 16), (4, 16)], 'navy'), ('arrow', [(16, 16), (28, 16)], 'navy')]),
    983: ("chapter start: a new chapter begins on a front page", [('binding', 'P', 'left'), ('label', '1', 13, 8, 'red', 2)]),
    984: ("chapter separation by slip sheet", [('tray',), ('stack', 6, 14, 20, 10, 2), ('rect', 8, 10, 20, 10, 'yellow', 'black'),
          ('label', '2', 16, 13, 'navy')]),
    985: ("chapter separation by tab sheet", [('tray',), ('stack', 6, 14, 20, 10, 2), ('rect', 8, 10, 20, 10, 'yellow', 'black'),
          ('rect', 26, 6, 4, 5, 'yellow', 'black')]),
    989: ("two-sided, rotated, bound on the right edge", [('binding', 'L', 'right'), ('label', 'R', 12, 13, 'navy', 2)]),
    1101: ("watermark: outline lettering on a sheet", [P, ('label', 'W', 11, 10, 'silver', 3)]),
    1102: ("overlay: a form laid over a page", [('rect', 4, 3, 17, 24, 'white', 'black'),
          ('rect', 11, 6, 17, 24, 'cyan', 'navy'), ('rect', 13, 9, 13, 2, 'navy'), ('rect', 13, 13, 13, 2, 'navy')]),
    1104: ("stamp: page numbers on each sheet", [P, ('label', '12', 17, 21, 'red')]),
    12196: ("cross-collated output: sets 1 2 3 laid crosswise", cross_sets('123', True)),
    12197: ("cross-grouped output in reverse order: groups laid crosswise", cross_sets('333', True) + [REVERSE]),
})


def _ranges(*spans):
    return frozenset(i for a, b in spans for i in range(a, b + 1))


# The group icons that the icon rule tables name, and the one that the page
# icon table names; every other icon is reached by the host's own identifier.
RULE_ICONS = _ranges(
    (116, 116), (421, 428), (458, 465), (481, 481), (489, 490), (497, 498), (502, 513), (515, 517),
    (522, 523), (526, 532), (538, 538), (543, 545), (551, 553), (555, 555), (557, 560), (563, 572),
    (574, 579), (581, 582), (587, 588), (591, 597), (599, 599), (623, 624), (634, 643), (650, 651),
    (659, 674), (693, 694), (781, 781), (791, 791), (814, 819), (962, 975), (986, 988), (2061, 2062),
    (2199, 2200), (12195, 12195), (12198, 12198))
PAGE_ICON = 429

# Pairs of group icons that the rule tables name for different options of one
# keyword and that show the same picture on purpose, each with the reason.
# Every other such pair must differ in its pixels (a test of the DLL holds the
# pictures to this); a default option may always share its sibling's picture.
SAME_PICTURES = {
}

# Where the rows naming one icon disagree, the picture follows the majority.
NOTES = [
    '464 and 465: in the two-sided rules for "*Duplex", the rotated-portrait rows give 465 to '
    '"DuplexNoTumble" and 464 to "DuplexTumble", the opposite of every other portrait row. '
    'The pictures follow the majority: 465 is bound on the long edge, 464 on the short edge.',
]
