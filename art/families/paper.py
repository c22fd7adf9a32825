"""Paper: sources, media types, covers and inserted sheets."""

from families.common import OFF


def cover(front, back):
    """Three sheets fanned back to front up and to the left, the covers
    yellow; they leave the lower right free for the on/off badge."""
    steps = [('rect', 9, 2, 13, 17, 'special' if back else 'white', 'black'),
             ('rect', 6, 4, 13, 17, 'white', 'black'), ('rect', 3, 6, 13, 17, 'special' if front else 'white', 'black')]
    return steps


# Every paper source is the same printer, its source drawn under it.
PRINTER = ('printer', 3, 3, 26, 14, False)
TRAY = ('rect', 4, 18, 24, 13, 'silver', 'black')


def tray_source(name):
    """A paper tray under the printer, its name on a white plate on the
    tray's front."""
    plate_w = 4 * len(name) + 3
    px = 16 - plate_w // 2
    return [PRINTER, TRAY,
            ('rect', px, 20, plate_w, 9, 'white', 'black'), ('label', name, px + 2, 22)]


def inserted(tab):
    """A yellow sheet pushed up between two white ones: drawn after the
    left sheet and before the right one, so that it lies between them; a
    tab sheet's tab shows at its left edge."""
    steps = [('rect', 2, 2, 13, 19, 'white', 'black')]
    if tab:
        steps.append(('rect', 4, 10, 4, 6, 'special', 'black'))
    steps += [('rect', 7, 6, 18, 19, 'special', 'black'), ('rect', 17, 2, 13, 19, 'white', 'black'),
              ('arrow', [(16, 31), (16, 26)], 'move')]
    return steps


def media(fill, mark=()):
    return [('sheet', 'P', {'fill': fill})] + list(mark)


ICONS = {
    'IDI_INSERT_PAPER': ("insert a sheet: a yellow sheet pushed up between two white ones", inserted(False)),
    'IDI_INSERT_TAB': ("insert a tab sheet: a yellow sheet with a tab pushed up between two white ones",
                       inserted(True)),
    447: ("paper source: tray 1", tray_source('1')),
    448: ("paper source: tray 2", tray_source('2')),
    449: ("paper source: manual feed, a sheet pushed up into the printer by hand",
          [PRINTER, ('rect', 11, 18, 16, 11, 'white', 'black'), ('arrow', [(6, 31), (6, 19)], 'move')]),
    450: ("paper source: envelope feeder", [PRINTER, ('join', 'line', 'frame'), ('rect', 7, 19, 18, 11, 'white', 'black'),
          ('path', [(7, 19), (16, 25), (24, 19)], 'black', 1)]),
    451: ("paper source chosen automatically: the tray under the printer with the gear of the automatic "
          "choice on its front", [PRINTER, TRAY, ('gear', 12, 20)]),
    466: ("paper type: plain paper", media('white')),
    467: ("paper type: heavy paper", [('join', 'tile', 'frame'), ('rect', 10, 4, 17, 25, 'white', 'black'), ('rect', 8, 3, 17, 25, 'white', 'black'),
          ('rect', 6, 2, 17, 25, 'white', 'black'), ('rect', 6, 2, 3, 25, 'grey')]),
    468: ("paper type: transparency", media('cyan')),
    469: ("paper type: labels: white labels on a silver backing sheet", [('sheet', 'P', {'fill': 'silver', 'lines': False})] + [
          ('rect', 10 + 7 * (i % 2), 5 + 5 * (i // 2), 6, 4, 'white', 'black') for i in range(8)]),
    470: ("paper type: envelope", [('join', 'line', 'frame'), ('rect', 3, 8, 26, 16, 'white', 'black'), ('path', [(3, 8), (16, 17), (28, 8)], 'black', 1)]),
    471: ("paper type: letterhead: a printed heading, a black logo and a rule, above the text",
          [('sheet', 'P', {'lines': False}), ('rect', 15, 4, 7, 1, 'grey'), ('rect', 15, 6, 5, 1, 'grey'),
           ('rect', 10, 4, 4, 4, 'black'), ('rect', 10, 9, 13, 1, 'black')] +
          [('rect', 12, y, 9, 1, 'silver') for y in range(12, 24, 3)]),
    472: ("paper type: recycled paper: a grey sheet going round a circle arrow, back into use",
          [('sheet', 'P', {'fill': 'silver', 'lines': False}), ('curve', 16, 14, 5, 240, 520, 'ink')]),
    473: ("paper type: tab stock", [('sheet', 'P', {'fill': 'special'}), ('rect', 24, 5, 4, 7, 'special', 'black')]),
    493: ("front cover", cover(True, False)),
    494: ("back cover", cover(False, True)),
    495: ("front and back covers", cover(True, True)),
    496: ("no cover", cover(False, False) + [OFF]),
}
