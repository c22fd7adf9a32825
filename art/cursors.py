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


# Two curves bowed apart, like a pair of brackets, the left ending at the
# bottom in a head pointing down and inwards, the right (its mirror image
# turned upside down, see `turned_right`) at the top in a head pointing up:
# the two arrows run opposite ways. The hot spot is the top end of the left.
_BRACKETS = (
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


def turned_right(rows):
    """The rows with their right half turned upside down about the middle
    of the drawing (rows 1 to 29)."""
    out = []
    for y, row in enumerate(rows):
        source = rows[30 - y] if 0 <= 30 - y < len(rows) else '.' * 32
        out.append(row[:16] + source[16:])
    return tuple(out)


BRACKETS = turned_right(_BRACKETS)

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

# A magnifier's handle runs into its lens.
MAGNIFIER = [('join', 'frame', 'line')]

# group cursor: (hot spot, what it shows, scene). Each group holds one image;
# the images are numbered after the icon images, in group order
# (picture_ids.py).
CURSORS = {
    114: ((12, 1), "pointing hand: a white hand with a grey cuff, index finger up",
          [*HAND, ('rect', 11, 1, 4, 14, 'white', 'black'), ('rect', 14, 10, 4, 9, 'white', 'black'),
           ('rect', 17, 11, 4, 9, 'white', 'black'), ('rect', 20, 12, 4, 9, 'white', 'black'),
           ('rect', 6, 13, 6, 7, 'white', 'black'), ('rect', 8, 15, 16, 9, 'white', 'black'),
           ('rect', 9, 14, 14, 2, 'white'), ('rect', 9, 24, 14, 6, 'grey', 'black')]),
    115: ((15, 16), "open hand: the same hand with all fingers up",
          [*HAND, ('rect', 7, 6, 4, 12, 'white', 'black'), ('rect', 11, 3, 4, 14, 'white', 'black'),
           ('rect', 15, 2, 4, 15, 'white', 'black'), ('rect', 19, 4, 4, 13, 'white', 'black'),
           ('rect', 23, 11, 4, 8, 'white', 'black'), ('rect', 8, 15, 17, 9, 'white', 'black'),
           ('rect', 9, 14, 14, 2, 'white'), ('rect', 9, 24, 15, 6, 'grey', 'black')]),
    797: ((12, 1), "zoom in: a magnifying glass with a grey handle and a plus in the lens",
          [*MAGNIFIER, ('join', 'tile', 'tile'), ('path', [(17, 18), (27, 28)], 'grey', 3), ('disc', 12, 10, 9, 'white', 'black'),
           ('rect', 7, 9, 11, 2, 'black'), ('rect', 11, 5, 2, 11, 'black')]),
    798: ((12, 1), "zoom out: a magnifying glass with a grey handle and a minus in the lens",
          [*MAGNIFIER, ('path', [(17, 18), (27, 28)], 'grey', 3), ('disc', 12, 10, 9, 'white', 'black'),
           ('rect', 7, 9, 11, 2, 'black')]),
    799: ((12, 1), "two curved arrows like a pair of brackets, running opposite ways: the left one's head "
                   "at the bottom pointing down, the right one's at the top pointing up",
          outlined(BRACKETS)),
    800: ((12, 1), "move: a long horizontal line crossed by a short vertical one, an arrow in each quarter",
          outlined(MOVE)),
}
