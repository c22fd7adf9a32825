"""The icons' small and extra sizes, placed by hand: every image of a group
icon that is not 32 x 32 is designed for its own size as a pixel grid, one
character a pixel, in the grid files of this folder (one file a family).

A grid file holds a legend and grids:

    legend
    .  none     the screen shows through
    k  black    edges
    t  fold     a fold line
    b  move  [arrow]   the way the paper goes
    end

    grid 814 16
    ................
    ...                     (16 rows of 16 characters)

The legend names each character's colour by hue or by meaning, as a scene
does (picture_language.py); `none` is the transparent background. A word in
brackets after the colour says that the character draws elements a user
must tell apart, of that kind (`[arrow]`, `[text]`, `[staple]`...): each
connected run of it is one element, which the pixel checks hold apart from
the rest as they do a scene's marks. A grid is the picture at that size for
every depth the group stores there: the deep images show it as it is. Blank
lines and lines starting with '#' (outside a grid) are comments.

An extra size may instead be drawn by the family's scene on a grid of its
own size, when it says so in EXPLICIT with the reason; nothing is ever a
scaled copy of the 32 x 32 design.

Only text is read here, no drawing library: the native build numbers the
pictures from these tables too."""

import os

from picture_language import NAMED_COLOURS

FOLDER = os.path.dirname(os.path.abspath(__file__))

# Extra sizes that a family's scene draws on a grid of that size instead of
# a pixel grid here: (icon, size) -> why.
EXPLICIT = {
}


class GridError(ValueError):
    pass


class Grid:
    """One grid: its pixels, rows of (r, g, b, a) top row first, and the
    elements its legend declares, (kind, {(x, y)}) each."""

    def __init__(self, rows, elements):
        self.rows = rows
        self.elements = elements


def _runs(cells):
    """The 8-connected runs of a set of cells, each as a set, in reading order."""
    left = set(cells)
    runs = []
    for start in sorted(cells, key=lambda xy: (xy[1], xy[0])):
        if start not in left:
            continue
        run, todo = set(), [start]
        left.discard(start)
        while todo:
            x, y = todo.pop()
            run.add((x, y))
            for dy in (-1, 0, 1):
                for dx in (-1, 0, 1):
                    if (x + dx, y + dy) in left:
                        left.discard((x + dx, y + dy))
                        todo.append((x + dx, y + dy))
        runs.append(run)
    return runs


def parse(text, source='<grid>'):
    """The grids of one file: {(icon, size): Grid}."""
    legend = {}
    kinds = {}
    grids = {}
    lines = text.splitlines()
    n = 0

    def fail(message):
        raise GridError(f'{source}:{n}: {message}')

    while n < len(lines):
        line = lines[n]
        n += 1
        words = line.split()
        if not words or words[0].startswith('#'):
            continue
        if words[0] == 'legend':
            while n < len(lines):
                entry = lines[n]
                n += 1
                parts = entry.split()
                if not parts or parts[0].startswith('#'):
                    continue
                if parts[0] == 'end':
                    break
                if len(parts[0]) != 1 or len(parts) < 2:
                    fail(f'a legend line is one character and a colour: {entry!r}')
                char, colour = parts[0], parts[1]
                if char in legend:
                    fail(f'{char!r} is in the legend twice')
                if len(parts) > 2 and parts[2].startswith('['):
                    if not parts[2].endswith(']') or len(parts[2]) < 3:
                        fail(f'an element kind is one word in brackets: {parts[2]!r}')
                    kinds[char] = parts[2][1:-1]
                if colour == 'none':
                    legend[char] = (0, 0, 0, 0)
                elif colour in NAMED_COLOURS:
                    legend[char] = (*NAMED_COLOURS[colour], 255)
                else:
                    fail(f'{colour!r} is neither a hue nor a meaning')
            else:
                fail('the legend has no end')
            continue
        if words[0] == 'grid':
            if len(words) != 3 or not words[1].isdigit() or not words[2].isdigit():
                fail(f'a grid starts "grid ICON SIZE": {line!r}')
            icon, size = int(words[1]), int(words[2])
            if (icon, size) in grids:
                fail(f'icon {icon} has two grids at {size}')
            rows, chars = [], []
            for _ in range(size):
                if n >= len(lines):
                    fail(f'icon {icon} at {size}: {len(rows)} rows of {size}')
                row = lines[n]
                n += 1
                if len(row) != size:
                    fail(f'icon {icon} at {size}: a row of {len(row)} characters: {row!r}')
                unknown = sorted(set(row) - set(legend))
                if unknown:
                    fail(f'icon {icon} at {size}: {"".join(unknown)!r} not in the legend')
                rows.append([legend[ch] for ch in row])
                chars.append(row)
            elements = []
            for char, kind in sorted(kinds.items()):
                cells = {(x, y) for y, row in enumerate(chars) for x, ch in enumerate(row) if ch == char}
                elements += [(kind, run) for run in _runs(cells)]
            grids[(icon, size)] = Grid(rows, elements)
            continue
        fail(f'neither legend nor grid: {line!r}')
    return grids


def load(folder=FOLDER):
    """Every grid of the folder's grid files, {(icon, size): Grid}."""
    grids = {}
    for name in sorted(os.listdir(folder)):
        if name.endswith('.txt'):
            path = os.path.join(folder, name)
            with open(path, encoding='utf-8') as f:
                for key, g in parse(f.read(), name).items():
                    if key in grids:
                        raise GridError(f'{name}: icon {key[0]} has a grid at {key[1]} in another file')
                    grids[key] = g
    return grids


LOADED = load()
# The pixels of every grid, {(icon, size): rows}.
GRIDS = {key: g.rows for key, g in LOADED.items()}


def grid(c, icon, size):
    """Scene step: paints the grid of `icon` at `size`, pixel by pixel,
    each element it declares as a mark of its kind."""
    g = LOADED[(icon, size)]
    declared = set().union(*[cells for _, cells in g.elements], set())
    by_colour = {}
    for y, row in enumerate(g.rows):
        for x, p in enumerate(row):
            if p[3] and (x, y) not in declared:
                by_colour.setdefault(p[:3], []).append((x, y))
    for rgb, cells in by_colour.items():
        c.device_pixels(cells, rgb)
    for kind, cells in g.elements:
        x, y = min(cells, key=lambda xy: (xy[1], xy[0]))
        with c.mark(f'{kind} {x},{y}'):
            c.device_pixels(sorted(cells), g.rows[y][x][:3])


def with_grids(icons):
    """The icon table with the grids in place: a grid becomes the design of
    its icon at its size, in place of anything the family's scene has for
    that size."""
    out = dict(icons)
    for icon, size in sorted(GRIDS):
        if icon not in out:
            raise GridError(f'a grid of icon {icon}, which no family draws')
        shows, scene = out[icon]
        designs = dict(scene) if isinstance(scene, dict) else {32: scene}
        designs[size] = [('grid', icon, size)]
        out[icon] = (shows, designs)
    return out


STEPS = {'grid': grid}
