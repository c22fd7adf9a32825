"""Image quality: compression, finish, sharpness, toner, screens, halftones and colour."""

from families.common import P, ON, OFF

# Where the on/off badge lies, for the fields it covers.
BADGE = (20, 20, 11, 11)

# The sharpness pictures: the dot on the left, the level bars on the right,
# every level on the same dot and the same three bars.
DOT = (11, 15)


def sharp(level=None):
    """A crisp dot; a numbered sharpness level adds the bars, `level` of
    three filled."""
    steps = [('disc', DOT[0], DOT[1], 8, 'black')]
    if level is not None:
        steps.append(('level_bars', 21, 27, level))
    return steps


def soft(blur, level=None):
    """A dot with a blurred edge, wider at blur 2; a numbered softness
    level adds the bars the way sharp() does."""
    r = 8 if blur == 1 else 9
    x, y = DOT
    steps = [('disc', x, y, r + 2, 'silver'), ('disc', x, y, r, 'grey'), ('disc', x, y, r - 2, 'black')]
    if level is not None:
        steps.append(('level_bars', 21, 27, level))
    return steps


def squeeze(extra):
    """Compression: a sheet pressed between two arrows."""
    return [('rect', 12, 4, 8, 13, 'white', 'black'), ('rect', 14, 7, 4, 1, 'silver'),
            ('rect', 14, 10, 4, 1, 'silver'), ('rect', 14, 13, 4, 1, 'silver'),
            ('arrow', [(1, 10), (11, 10)], 'move'), ('arrow', [(31, 10), (21, 10)], 'move')] + extra


def field(step, size):
    """The square frame of a halftone field and where its dots start: the
    frame 26 or 27 pixels wide, whichever lets the most dots in with the same
    margin of paper on every side, at least one pixel."""
    best = None
    for frame in (26, 27):
        inside = frame - 2
        n = (inside - 2 - size) // step + 1
        while n > 0 and (inside - (n - 1) * step - size) % 2:
            n -= 1
        margin = (inside - (n - 1) * step - size) // 2
        if best is None or n > best[0]:
            best = (n, frame, margin)
    n, frame, margin = best
    span = (n - 1) * step + size
    return frame, 3 + 1 + margin, span


def screen(step, size, digit=None, over=None):
    """A halftone screen: square dots on white in an even frame; a numbered
    screen carries its number on a white plate, and `over` lays other steps
    over the field inside the box `over[0]`; the dots keep clear of both."""
    frame, start, span = field(step, size)
    steps = [('rect', 3, 3, frame, frame, 'white', 'black')]
    if digit:
        plate = (17, 17, 10, 10)
        return steps + [('dots', start, start, span, span, step, size, 'ink', plate),
                        ('rect', *plate, 'white', 'black'), ('label', digit, 20, 19)]
    if over:
        return steps + [('dots', start, start, span, span, step, size, 'ink', over[0])] + list(over[1:])
    return steps + [('dots', start, start, span, span, step, size)]


def resolution(cell):
    """A round shape in square cells: coarse, standard or fine."""
    return [('rect', 3, 3, 26, 26, 'white', 'black'), ('pixelated', 6, 6, 20, cell)]


def scatter(x, y, w, h, seed=7):
    """A stochastic screen: single-pixel dots at random (but fixed) places,
    none within a pixel of another."""
    taken, steps, state = set(), [], seed
    for _ in range(400):
        state = (state * 1103515245 + 12345) % 2 ** 31
        px, py = x + (state >> 8) % w, y + (state >> 20) % h
        if any((px + dx, py + dy) in taken for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
            continue
        taken.add((px, py))
        steps.append(('rect', px, py, 1, 1, 'ink'))
    return steps


def sun():
    """Brightness: a white sun with a black rim and eight rays, each ray
    two pixels wide and clear of the disc and of the next ray."""
    steps = [('disc', 16, 16, 7, 'white', 'black')]
    steps += [('rect', 15, 3, 2, 4, 'ink'), ('rect', 15, 25, 2, 4, 'ink'),
              ('rect', 3, 15, 4, 2, 'ink'), ('rect', 25, 15, 4, 2, 'ink')]
    # A slanted ray: three 2 x 2 steps, one polygon along their outline.
    ray = [(22, 10), (22, 8), (23, 8), (23, 7), (24, 7), (24, 6), (26, 6), (26, 8), (25, 8), (25, 9), (24, 9),
           (24, 10)]
    for fx, fy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        steps.append(('poly', [(16 + fx * (x - 16), 16 + fy * (y - 16)) for x, y in ray], 'ink'))
    return steps


def finish(*highlights):
    """The same grey sheet for every finish; its highlights tell them apart."""
    return [('sheet', 'P', {'fill': 'grey', 'lines': False})] + list(highlights)


# The drop stands clear of the on/off badge in the lower right.
TONER = (4, 4)


def toner(level, extra=()):
    return [('drop', TONER[0], TONER[1], level)] + list(extra)


def balance(toner_colour):
    """A colour's balance: the drop of that toner, full, and the level bars
    of a setting turned half way, as on the sharpness pictures; the colour
    alone tells the three apart, no letter."""
    return [('drop', 3, 6, 1.0, toner_colour), ('level_bars', 21, 27, 2)]


ICONS = {
    497: ("compression off: a sheet pressed between two arrows", squeeze([OFF])),
    498: ("compression on: a sheet pressed between two arrows", squeeze([ON])),
    634: ("compression for speed: the pressed sheet with a fast-forward sign",
          squeeze([('speed_arrow', 11, 25)])),
    635: ("compression for quality: the pressed sheet with a gold star", squeeze([('star', 16, 24, 6)])),
    502: ("glossy finish: a sheet with bright highlights",
          finish(('path', [(11, 12), (17, 6)], 'white', 2), ('path', [(11, 18), (21, 8)], 'white', 1),
                 ('path', [(13, 24), (22, 15)], 'silver', 1))),
    503: ("matt finish: a sheet with an even, grainy surface and no highlight",
          finish(('dots', 10, 5, 14, 19, 3, 1, 'silver'))),
    504: ("standard finish: a sheet with one faint highlight",
          finish(('path', [(10, 16), (21, 5)], 'white', 1), ('path', [(12, 23), (21, 14)], 'silver', 1))),
    505: ("image shift: the page image moved right and down from where it was (dashed), an arrow "
          "below the sheet and one beside it",
          [('sheet', (1, 1, 20, 21), {'lines': False}),
           ('path', [(4, 4), (12, 4), (12, 11), (4, 11), (4, 4)], 'grey', 1, [1, 1]),
           ('picture', 8, 8, 9, 8), ('arrow', [(2, 27), (21, 27)], 'move'), ('arrow', [(27, 2), (27, 21)], 'move')]),
    513: ("normal sharpness: a crisp dot", sharp()),
    515: ("soft: a dot with a blurred edge", soft(1)),
    538: ("no sharpening: the dot, struck through", [('disc', DOT[0], DOT[1], 8, 'black'), OFF]),
    668: ("sharpness level 1: the crisp dot, one level bar of three", sharp(1)),
    669: ("sharpness level 2: the crisp dot, two level bars of three", sharp(2)),
    670: ("sharpness level 3: the crisp dot, three level bars of three", sharp(3)),
    671: ("softness level 1: the blurred dot, one level bar of three", soft(1, 1)),
    672: ("softness level 2: the more blurred dot, two level bars of three", soft(2, 2)),
    516: ("pure black on: black drawn with black toner alone", toner(1.0, [ON])),
    517: ("pure black off: black mixed from the colour toners",
          [('drop', *TONER, 1.0, {'bands': ('cyan', 'magenta', 'yellow')}), OFF]),
    526: ("raster mode off", [('rect', 4, 4, 22, 22, 'white', 'black'), ('dots', 6, 6, 18, 18, 4, 2, 'grey', BADGE), OFF]),
    527: ("raster mode on: the page stored as a raster and printed from it",
          [('rect', 4, 4, 22, 22, 'white', 'black'), ('dots', 6, 6, 18, 18, 4, 2, 'ink', BADGE), ON]),
    531: ("toner reduction off: a full toner drop", toner(1.0, [OFF])),
    532: ("toner reduction on: a half-full toner drop", toner(0.5, [ON])),
    544: ("overprinting on: two colours overprint, mixing where they overlap",
          [('join', 'tile', 'frame'), ('rect', 3, 3, 17, 17, 'cyan', 'black'), ('rect', 12, 12, 17, 17, 'magenta', 'black'),
           ('rect', 13, 13, 6, 6, 'blue')]),
    545: ("overprinting off: the upper colour knocks out the one below",
          [('rect', 3, 3, 17, 17, 'cyan', 'black'), ('rect', 12, 12, 17, 17, 'magenta', 'black')]),
    636: ("trapping on: adjoining colours overlap along a thin trap",
          [('join', 'tile', 'tile'), ('rect', 3, 3, 14, 16, 'cyan'), ('rect', 16, 3, 13, 16, 'yellow'),
           ('rect', 15, 3, 2, 16, 'green'), ON]),
    637: ("trapping off: adjoining colours meet with a gap", [('rect', 3, 3, 12, 16, 'cyan'),
          ('rect', 17, 3, 12, 16, 'yellow'), OFF]),
    638: ("continuous tone: a smooth ramp from black to white",
          [('gradient', 3, 3, 26, 26)]),
    639: ("newsprint screen: coarse halftone dots", screen(5, 3)),
    640: ("screen chosen by the application: the screen under an application's window",
          screen(4, 2, over=((14, 14, 13, 12), ('rect', 14, 14, 13, 12, 'silver', 'black'),
                             ('rect', 16, 16, 9, 2, 'grey')))),
    641: ("halftone screen 1", screen(4, 2, '1')),
    642: ("halftone screen 2", screen(3, 1, '2')),
    643: ("halftone screen 3", screen(2, 1, '3')),
    650: ("off", [('switch', 'off')]),
    651: ("on", [('switch', 'on')]),
    156: ("colour printing: colour tiles on a sheet", [('sheet', 'P', {'lines': False}), ('cmyk', 10, 8, 6)]),
    158: ("greyscale printing: grey tiles on a sheet", [('sheet', 'P', {'lines': False}), ('rect', 10, 8, 6, 6, 'black', 'black'),
          ('rect', 17, 8, 6, 6, 'grey', 'black'), ('rect', 10, 15, 6, 6, 'silver', 'black'),
          ('rect', 17, 15, 6, 6, 'white', 'black')]),
    478: ("print quality: a sheet under a magnifying glass", [('join', 'shape', 'frame'),
          ('sheet', 'P', {'lines': False}), ('magnifier', '+')]),
    499: ("resolution: coarse: a round shape built of large square pixels", resolution(4)),
    500: ("resolution: standard: a round shape built of middle-sized square pixels", resolution(2)),
    501: ("resolution: fine: a round shape built of single pixels, smooth", resolution(1)),
    514: ("custom sharpness: the dot with a slider", sharp() + [('rect', 23, 4, 3, 23, 'silver', 'black'),
          ('rect', 21, 12, 7, 5, 'white', 'black'), ('rect', 23, 14, 3, 1, 'grey')]),
    518: ("colour mode: full colour", [('cmyk', 4, 4, 11)]),
    519: ("colour mode: greyscale", [('gradient', 3, 8, 26, 16)]),
    520: ("colour mode: black only: the four tiles of full colour, only the black one filled",
          [('rect', 4 + 12 * (i % 2), 4 + 12 * (i // 2), 11, 11, 'black' if i == 3 else 'white', 'black')
           for i in range(4)]),
    521: ("colour mode: colour matching", [('join', 'shape', 'shape'), ('disc', 11, 12, 8, 'red'), ('disc', 21, 12, 8, 'green'), ('disc', 16, 21, 8, 'blue')]),
    533: ("toner saving at the highest level: a nearly empty toner drop", toner(0.2)),
    537: ("draft quality: a sheet whose text lines are printed faint and broken",
          [('sheet', 'P', {'lines': False})] +
          [('path', [(12, y), (12 + n, y)], 'silver', 1, [2, 1]) for y, n in zip(range(6, 24, 3), (8, 6, 8, 7, 8, 4))]),
    644: ("halftone: fine dots", screen(2, 1)),
    645: ("halftone: line screen", [('rect', 3, 3, 26, 26, 'white', 'black')] + [
          ('rect', 5, y, 22, 1, 'black') for y in range(5, 27, 3)]),
    646: ("halftone: round dots", [('rect', 3, 3, 26, 26, 'white', 'black'), ('round_dots', 5, 5, 3, 3, 8, 8, 6, 6)]),
    647: ("halftone: elliptical dots", [('rect', 3, 3, 26, 26, 'white', 'black'),
          ('round_dots', 5, 5, 2, 4, 12, 6, 10, 4, 'black', 0)]),
    648: ("halftone: diamond", [('rect', 3, 3, 26, 26, 'white', 'black'),
          ('poly', [(16, 6), (26, 16), (16, 26), (6, 16)], 'black')]),
    649: ("halftone: stochastic: single dots scattered at random", [('rect', 3, 3, 26, 26, 'white', 'black')] +
          scatter(5, 5, 22, 22)),
    653: ("colour adjustment: brightness: a white sun, eight black rays round it", sun()),
    654: ("colour adjustment: contrast", [('join', 'shape', 'frame'), ('disc', 16, 16, 12, 'white', 'black'), ('poly', [(16, 5), (16, 27), (10, 25), (6, 20), (5, 16), (6, 11), (10, 7)], 'black')]),
    655: ("colour adjustment: saturation: one hue full (magenta), dulled (purple) and grey",
          [('rect', 3, 5, 8, 22, 'magenta', 'black'), ('rect', 12, 5, 8, 22, 'purple', 'black'),
          ('rect', 21, 5, 8, 22, 'silver', 'black')]),
    656: ("colour adjustment: cyan balance: a cyan toner drop and the level bars", balance('cyan')),
    657: ("colour adjustment: magenta balance: a magenta toner drop and the level bars", balance('magenta')),
    658: ("colour adjustment: yellow balance: a yellow toner drop and the level bars", balance('yellow')),
}
