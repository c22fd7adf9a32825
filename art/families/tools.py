"""The host's own pictures: the printer, hands, copies, zoom, rotate and move."""



ICONS = {
    113: ("printer", [('printer',)]),
    114: ("pointing hand", [('hand', False)]),
    115: ("open hand", [('hand', True)]),
    353: ("copies: a stack of sheets with a count", [('stack', 4, 12, 18, 15, 4), ('label', '3', 10, 15, 'ink', 2)]),
    797: ("zoom in: a magnifying glass with a plus", [('magnifier', '+')]),
    798: ("zoom out: a magnifying glass with a minus", [('magnifier', '-')]),
    799: ("rotate: two curved arrows", [('curve', 16, 16, 10, 200, 360, 'move', 2), ('curve', 16, 16, 10, 20, 180, 'move', 2)]),
    800: ("move: arrows in four directions", [('arrows', [(16, 16), (16, 3)], [(16, 16), (16, 29)], [(16, 16), (3, 16)], [(16, 16), (29, 16)])]),
}
