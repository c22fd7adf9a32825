"""Image quality: compression, finish, sharpness, toner, screens, halftones and colour."""

from families.common import P, ON, OFF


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


ICONS = {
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
    156: ("colour printing: colour tiles on a sheet", [P, ('cmyk', 10, 5, 6)]),
    158: ("greyscale printing: grey tiles on a sheet", [P, ('rect', 10, 5, 6, 6, 'black'), ('rect', 17, 5, 6, 6, 'grey'),
          ('rect', 10, 12, 6, 6, 'silver', 'black'), ('rect', 17, 12, 6, 6, 'white', 'black')]),
    478: ("print quality: a sheet under a magnifying glass", [P, ('magnifier', '+')]),
    499: ("resolution: coarse", [('rect', 3, 3, 26, 26, 'white', 'black'), ('dots', 5, 5, 22, 22, 6, 4)]),
    500: ("resolution: standard", [('rect', 3, 3, 26, 26, 'white', 'black'), ('dots', 5, 5, 22, 22, 4, 3)]),
    501: ("resolution: fine", [('rect', 3, 3, 26, 26, 'white', 'black'), ('dots', 5, 5, 22, 22, 2, 1)]),
    514: ("custom sharpness: the dot with a slider", sharp(0) + [('rect', 22, 4, 3, 22, 'silver', 'black'),
          ('rect', 20, 12, 7, 4, 'red', 'black')]),
    518: ("colour mode: full colour", [('cmyk', 4, 4, 11)]),
    519: ("colour mode: greyscale", [('gradient', 3, 8, 26, 16)]),
    520: ("colour mode: black only", [('rect', 4, 4, 24, 24, 'black')]),
    521: ("colour mode: colour matching", [('disc', 11, 12, 8, 'red'), ('disc', 21, 12, 8, 'green'), ('disc', 16, 21, 8, 'blue')]),
    533: ("toner saving at the highest level: a nearly empty toner drop",
          [('disc', 13, 16, 9, 'silver', 'black'), ('rect', 5, 21, 17, 4, 'black'),
           ('poly', [(13, 2), (6, 12), (20, 12)], 'silver', 'black')]),
    537: ("draft quality: a sheet with faint grey lines", [('sheet', 'P', {'lines': False}),
          ('dots', 11, 6, 12, 18, 2, 1, 'silver')]),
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
}
