"""The icons' small and extra sizes, placed by hand: every image of a group
icon that is not 32 x 32 is designed for its own size as a pixel grid, one
character a pixel, in the grid files of this folder (one file a family).

A grid file holds a legend and grids:

    legend
    .  none     the screen shows through
    k  black    edges
    t  fold     a fold line
    end

    grid 814 16
    ................
    ...                     (16 rows of 16 characters)

The legend names each character's colour by hue or by meaning, as a scene
does (picture_language.py); `none` is the transparent background. A grid is
the picture at that size for every depth the group stores there: the deep
images show it as it is. Blank lines and lines starting with '#' (outside a
grid) are comments.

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


def parse(text, source='<grid>'):
    """The grids of one file: {(icon, size): rows}, each row a list of
    (r, g, b, a) pixels, top row first."""
    legend = {}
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
            rows = []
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
            grids[(icon, size)] = rows
            continue
        fail(f'neither legend nor grid: {line!r}')
    return grids


def load(folder=FOLDER):
    """Every grid of the folder's grid files, {(icon, size): rows}."""
    grids = {}
    for name in sorted(os.listdir(folder)):
        if name.endswith('.txt'):
            path = os.path.join(folder, name)
            with open(path, encoding='utf-8') as f:
                for key, rows in parse(f.read(), name).items():
                    if key in grids:
                        raise GridError(f'{name}: icon {key[0]} has a grid at {key[1]} in another file')
                    grids[key] = rows
    return grids


GRIDS = load()


def grid(c, icon, size):
    """Scene step: paints the grid of `icon` at `size`, pixel by pixel."""
    rows = GRIDS[(icon, size)]
    by_colour = {}
    for y, row in enumerate(rows):
        for x, p in enumerate(row):
            if p[3]:
                by_colour.setdefault(p[:3], []).append((x, y))
    for rgb, cells in by_colour.items():
        c.device_pixels(cells, rgb)


def with_grids(icons):
    """The icon table with the grids in place: a grid becomes the design of
    its icon at its size, in place of anything the family's scene has for
    that size."""
    out = dict(icons)
    for (icon, size), _ in sorted(GRIDS.items()):
        shows, scene = out[icon]
        designs = dict(scene) if isinstance(scene, dict) else {32: scene}
        designs[size] = [('grid', icon, size)]
        out[icon] = (shows, designs)
    return out


STEPS = {'grid': grid}
