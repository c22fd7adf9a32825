"""Paper: sources, media types, covers and inserted sheets."""

from families.common import P, OFF


def cover(front, back):
    steps = [('rect', 12, 6, 14, 20, 'yellow' if back else 'white', 'black'),
             ('rect', 9, 8, 14, 20, 'white', 'black'), ('rect', 6, 10, 14, 20, 'yellow' if front else 'white', 'black')]
    return steps


def tray_source(digit):
    return [('printer', 3, 6, 26, 14, False), ('rect', 6, 20, 20, 6, 'silver', 'black'),
            ('rect', 9, 19, 14, 2, 'white'), ('label', digit, 14, 21, 'navy')]


def media(fill, mark=()):
    return [('sheet', 'P', {'fill': fill})] + list(mark)


ICONS = {
    'IDI_INSERT_PAPER': ("insert a sheet: a sheet pushed in between two others",
                         [('rect', 3, 6, 16, 20, 'white', 'black'), ('rect', 11, 6, 16, 20, 'white', 'black'),
                          ('rect', 7, 3, 16, 20, 'yellow', 'black'), ('arrow', [(15, 30), (15, 24)], 'red')]),
    'IDI_INSERT_TAB': ("insert a tab sheet: a sheet with a tab pushed in between two others",
                       [('rect', 3, 6, 16, 20, 'white', 'black'), ('rect', 11, 6, 16, 20, 'white', 'black'),
                        ('rect', 7, 3, 16, 20, 'yellow', 'black'), ('rect', 22, 6, 5, 7, 'yellow', 'black'),
                        ('arrow', [(15, 30), (15, 24)], 'red')]),
    447: ("paper source: tray 1", tray_source('1')),
    448: ("paper source: tray 2", tray_source('2')),
    449: ("paper source: manual feed, a sheet going in by hand", [('printer', 3, 8, 26, 14, False),
          ('poly', [(2, 27), (14, 20), (24, 20), (12, 27)], 'white', 'black'), ('arrow', [(9, 30), (16, 23)], 'red', 1)]),
    450: ("paper source: envelope feeder", [('printer', 3, 6, 26, 14, False), ('rect', 7, 20, 18, 10, 'white', 'black'),
          ('path', [(7, 20), (16, 26), (24, 20)], 'black', 1)]),
    451: ("paper source chosen automatically", tray_source('A')),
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
    493: ("front cover", cover(True, False)),
    494: ("back cover", cover(False, True)),
    495: ("front and back covers", cover(True, True)),
    496: ("no cover", cover(False, False) + [OFF]),
}
