"""The six mouse pointers: 32 x 32 in the standard 16 colours, each with its
hot spot, and the group cursor that names it."""


def outlined(rows):
    """Scene steps for a pointer drawn pixel by pixel on the 32 x 32 grid:
    '#' is black, and every pixel next to a black one (diagonals too) turns
    white, so that the pointer shows on dark backgrounds as on light ones."""
    black = {(x, y) for y, row in enumerate(rows) for x, ch in enumerate(row) if ch == '#'}
    halo = {(x + dx, y + dy) for x, y in black for dx in (-1, 0, 1) for dy in (-1, 0, 1)
            if 0 <= x + dx < 32 and 0 <= y + dy < 32} - black
    # The runs of pixels make one pointer, and its white halo is its outline.
    steps = [('join', 'tile', 'tile')]
    for colour, pixels in (('white', halo), ('black', black)):
        for y in range(32):
            x = 0
            while x < 32:
                if (x, y) in pixels:
                    run = 1
                    while (x + run, y) in pixels:
                        run += 1
                    steps.append(('rect', x, y, run, 1, colour))
                    x += run
                else:
                    x += 1
    return steps


# Two curves bowed apart, each ending at the bottom in a head pointing down
# and inwards (six pixels on a side); the hot spot is the top end of the left.
BRACKETS = (
    '................................',
    '............##....##............',
    '...........##......##...........',
    '..........##........##..........',
    '.........##..........##.........',
    '........##............##........',
    '........##............##........',
    '.......##..............##.......',
    '.......##..............##.......',
    '......##................##......',
    '......##................##......',
    '.....##..................##.....',
    '.....##..................##.....',
    '.....##..................##.....',
    '.....##..................##.....',
    '.....##..................##.....',
    '.....##..................##.....',
    '.....##..................##.....',
    '......##................##......',
    '......##................##......',
    '......##................##......',
    '......##................##......',
    '.......##..............##.......',
    '.......##..............##.......',
    '........##...#....#...##........',
    '.........##.##....##.##.........',
    '..........####....####..........',
    '..........####....####..........',
    '.........#####....#####.........',
    '........######....######........',
    '................................',
    '................................',
)

# The move pointer: the long line across, the short one down through it, and
# in each quarter an arrow with a head seven pixels across and four deep,
# each turned a quarter from the last; the hot spot is the tip of the upper
# left arrow.
MOVE = (
    '................................',
    '............#...................',
    '...........###..................',
    '..........#####.................',
    '.........#######................',
    '............#..............#....',
    '............#..............##...',
    '............#..............###..',
    '............#.....#..##########.',
    '............#.....#........###..',
    '............#.....#........##...',
    '..................#........#....',
    '..................#.............',
    '..................#.............',
    '.....##########################.',
    '..................#.............',
    '..................#.............',
    '........#.........#.............',
    '.......##.........#.....#.......',
    '......###.........#.....#.......',
    '.....##########...#.....#.......',
    '......###...............#.......',
    '.......##...............#.......',
    '........#...............#.......',
    '.....................#######....',
    '......................#####.....',
    '.......................###......',
    '........................#.......',
    '................................',
    '................................',
    '................................',
    '................................',
)

# A hand's fingers, palm and cuff are one drawing: they meet by design.
HAND = [('join', 'frame', 'tile'), ('join', 'frame', 'frame')]

# group cursor: (hot spot, what it shows, scene). Each group holds one image;
# the images are numbered after the icon images, in group order
# (picture_ids.py).
CURSORS = {
    114: ((12, 1), "pointing hand: a white hand with a blue cuff, index finger up",
          [*HAND, ('rect', 11, 1, 4, 14, 'white', 'black'), ('rect', 14, 10, 4, 9, 'white', 'black'),
           ('rect', 17, 11, 4, 9, 'white', 'black'), ('rect', 20, 12, 4, 9, 'white', 'black'),
           ('rect', 6, 13, 6, 7, 'white', 'black'), ('rect', 8, 15, 16, 9, 'white', 'black'),
           ('rect', 9, 14, 14, 2, 'white'), ('rect', 9, 24, 14, 6, 'blue', 'black')]),
    115: ((15, 16), "open hand: the same hand with all fingers up",
          [*HAND, ('rect', 7, 6, 4, 12, 'white', 'black'), ('rect', 11, 3, 4, 14, 'white', 'black'),
           ('rect', 15, 2, 4, 15, 'white', 'black'), ('rect', 19, 4, 4, 13, 'white', 'black'),
           ('rect', 23, 11, 4, 8, 'white', 'black'), ('rect', 8, 15, 17, 9, 'white', 'black'),
           ('rect', 9, 14, 14, 2, 'white'), ('rect', 9, 24, 15, 6, 'blue', 'black')]),
    797: ((12, 1), "zoom in: a magnifying glass with a plus in the lens",
          [('path', [(17, 18), (27, 28)], 'maroon', 3), ('disc', 12, 10, 9, 'white', 'black'),
           ('rect', 7, 9, 11, 2, 'black'), ('rect', 11, 5, 2, 11, 'black')]),
    798: ((12, 1), "zoom out: a magnifying glass with a minus in the lens",
          [('path', [(17, 18), (27, 28)], 'maroon', 3), ('disc', 12, 10, 9, 'white', 'black'),
           ('rect', 7, 9, 11, 2, 'black')]),
    799: ((12, 1), "two curved arrows, mirror images like a pair of brackets, heads at the bottom",
          outlined(BRACKETS)),
    800: ((12, 1), "move: a long horizontal line crossed by a short vertical one, an arrow in each quarter",
          outlined(MOVE)),
}
