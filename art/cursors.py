"""The six mouse pointers: 32 x 32 in the standard 16 colours, each with its
hot spot, and the group cursor that names it."""

# image id: (group id, hot spot, what it shows, scene)
CURSORS = {
    298: (114, (12, 1), "pointing hand: a white hand with a blue cuff, index finger up",
          [('rect', 11, 1, 4, 14, 'white', 'black'), ('rect', 14, 10, 4, 9, 'white', 'black'),
           ('rect', 17, 11, 4, 9, 'white', 'black'), ('rect', 20, 12, 4, 9, 'white', 'black'),
           ('rect', 6, 13, 6, 7, 'white', 'black'), ('rect', 8, 15, 16, 9, 'white', 'black'),
           ('rect', 9, 14, 14, 2, 'white'), ('rect', 9, 24, 14, 6, 'blue', 'black')]),
    299: (115, (15, 16), "open hand: the same hand with all fingers up",
          [('rect', 7, 6, 4, 12, 'white', 'black'), ('rect', 11, 3, 4, 14, 'white', 'black'),
           ('rect', 15, 2, 4, 15, 'white', 'black'), ('rect', 19, 4, 4, 13, 'white', 'black'),
           ('rect', 23, 11, 4, 8, 'white', 'black'), ('rect', 8, 15, 17, 9, 'white', 'black'),
           ('rect', 9, 14, 14, 2, 'white'), ('rect', 9, 24, 15, 6, 'blue', 'black')]),
    300: (797, (12, 1), "zoom in: a magnifying glass with a plus in the lens",
          [('path', [(17, 18), (27, 28)], 'maroon', 3), ('disc', 12, 10, 9, 'white', 'black'),
           ('rect', 7, 9, 11, 2, 'black'), ('rect', 11, 5, 2, 11, 'black')]),
    301: (798, (12, 1), "zoom out: a magnifying glass with a minus in the lens",
          [('path', [(17, 18), (27, 28)], 'maroon', 3), ('disc', 12, 10, 9, 'white', 'black'),
           ('rect', 7, 9, 11, 2, 'black')]),
    302: (799, (12, 1), "two curved arrows, mirror images like a pair of brackets, heads at the bottom",
          [('curve', 17, 15, 11, 240, 120, 'black', 2), ('curve', 15, 15, 11, -60, 60, 'black', 2)]),
    303: (800, (12, 1), "move: a long horizontal line crossed by a short vertical one, an arrow in each quarter",
          [('path', [(2, 16), (29, 16)], 'black', 1), ('path', [(16, 10), (16, 22)], 'black', 1),
           ('arrow', [(9, 13), (9, 5)], 'black', 1), ('arrow', [(20, 12), (27, 12)], 'black', 1),
           ('arrow', [(12, 20), (4, 20)], 'black', 1), ('arrow', [(23, 19), (23, 27)], 'black', 1)]),
}
