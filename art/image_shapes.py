"""Shapes of the image, colour and page pictures drawn cell by cell on the
grid: the bold letter A, round and elliptical halftone dots, the toner
drop, level bars, the fast-forward sign and the gear of the automatic
choice."""

from palette import BLACK, GREY, WHITE
from picture_language import INK, colour_arg

# A bold letter A for the orientation pictures, one design-grid pixel a
# cell: 9 x 13 fits the interior of both the portrait and the landscape
# sheet with a pixel to spare, so every orientation shows the same letter.
BIG_A = (
    '....X....',
    '...XXX...',
    '...XXX...',
    '..XX.XX..',
    '..XX.XX..',
    '.XX...XX.',
    '.XX...XX.',
    '.XXXXXXX.',
    'XXXXXXXXX',
    'XX.....XX',
    'XX.....XX',
    'XX.....XX',
    'XX.....XX',
)


def _cells(c, x, y, rows, rgb):
    """Fills the cells marked X of a bitmap, a row's runs at a time."""
    for j, row in enumerate(rows):
        i = 0
        while i < len(row):
            if row[i] == 'X':
                k = i
                while k < len(row) and row[k] == 'X':
                    k += 1
                c.fill_rect(x + i, y + j, k - i, 1, rgb)
                i = k
            else:
                i += 1


# The same letter for sheets too small for BIG_A: 7 x 9 cells.
SMALL_A = (
    '...X...',
    '..XXX..',
    '..X.X..',
    '.XX.XX.',
    '.X...X.',
    '.XXXXX.',
    'XX...XX',
    'X.....X',
    'X.....X',
)


def big_letter(c, x, y, turned=False, rgb=INK, small=False):
    """The orientation letter A with its top left at (x, y); `turned` shows
    it turned by 180 degrees, as on a page printed upside down (or a sheet
    turned round); `small` draws the 7 x 9 letter."""
    letter = SMALL_A if small else BIG_A
    rows = [r[::-1] for r in reversed(letter)] if turned else letter
    with c.mark('letter A turned' if turned else 'letter A'):
        _cells(c, x, y, rows, rgb)


def _ellipse_rows(w, h):
    """The cells of a w x h ellipse on the pixel grid: a cell is in when
    its centre is, so small dots come out round at 1x without smoothing."""
    rows = []
    for j in range(h):
        dy = (j + 0.5 - h / 2) / (h / 2)
        rows.append(''.join('X' if ((i + 0.5 - w / 2) / (w / 2)) ** 2 + dy ** 2 <= 1.0 else '.'
                            for i in range(w)))
    return rows


def round_dots(c, x, y, cols, rows, step_x, step_y, w, h, rgb=INK, stagger=0):
    """A halftone field of round (w = h) or elliptical dots, each drawn
    cell by cell; `stagger` shifts every other row sideways."""
    cells = _ellipse_rows(w, h)
    for r in range(rows):
        dx = stagger if r % 2 else 0
        for k in range(cols):
            with c.mark('dot'):
                _cells(c, x + dx + k * step_x, y + r * step_y, cells, rgb)


def pixelated(c, x, y, d, cell, rgb=INK):
    """A round shape `d` pixels across, its top left at (x, y), built of
    square cells `cell` pixels wide (a cell is in when its centre lies in
    the circle): how finely a printer resolves a curve."""
    n = d // cell
    r = d / 2
    for j in range(n):
        for i in range(n):
            cx, cy = (i + 0.5) * cell - r, (j + 0.5) * cell - r
            if cx * cx + cy * cy <= r * r:
                c.fill_rect(x + i * cell, y + j * cell, cell, cell, rgb)


# The toner drop, 15 cells wide and 20 tall: a pointed top whose sides
# widen steadily, never faster further down (sides that widen faster and
# faster make a bell of it), into a round belly; the rows as (first cell,
# cells) from the tip down.
DROP = ((7, 1), (6, 3), (6, 3), (5, 5), (5, 5), (4, 7), (3, 9), (3, 9), (2, 11), (2, 11),
        (1, 13), (1, 13), (0, 15), (0, 15), (0, 15), (0, 15), (1, 13), (2, 11), (3, 9), (5, 5))
DROP_HEIGHT = len(DROP)


def drop(c, x, y, level=1.0, fill=INK, empty=WHITE, bands=None):
    """The toner drop with its top left at (x, y), outlined in black and
    filled from the bottom to `level` (1 full, 0 empty); `bands` fills it
    instead with stripes of those colours side by side (black mixed from
    colours)."""
    cells = {(i, j) for j, (i0, n) in enumerate(DROP) for i in range(i0, i0 + n)}
    inside = {(i, j) for i, j in cells
              if {(i - 1, j), (i + 1, j), (i, j - 1), (i, j + 1)} <= cells}
    top = round(DROP_HEIGHT * (1 - level))
    for j, (i0, n) in enumerate(DROP):
        c.fill_rect(x + i0, y + j, n, 1, BLACK)
        row = sorted(i for i, jj in inside if jj == j)
        if not row:
            continue
        a0, a1 = row[0], row[-1] + 1
        if bands:
            width = 15 / len(bands)
            for k, col in enumerate(bands):
                b0, b1 = max(a0, round(k * width)), min(a1, round((k + 1) * width))
                if b1 > b0:
                    c.fill_rect(x + b0, y + j, b1 - b0, 1, colour_arg(col))
        else:
            c.fill_rect(x + a0, y + j, a1 - a0, 1, fill if j >= top else empty)


def level_bars(c, x, y, level, count=3, rgb=INK):
    """`count` bars rising left to right from the baseline y, the first
    `level` of them filled: how far a setting is turned up."""
    for i in range(count):
        h = 5 + 5 * i
        if i < level:
            c.fill_rect(x + 4 * i, y - h, 3, h, rgb)
        else:
            c.box(x + 4 * i, y - h, 3, h, WHITE, GREY)


def speed_arrow(c, x, y, rgb=INK):
    """Two heads one behind the other, pointing right: fast."""
    for k in range(2):
        for i in range(4):
            c.fill_rect(x + 5 * k + i, y - 3 + i, 1, 7 - 2 * i, rgb)


# The gear of an automatic choice (the printer decides), 9 x 9 cells: eight
# teeth round a hub with a hole, square enough to read as a gear and not a
# sun at 1x; it needs no letter, so that it reads in any language.
GEAR = (
    '...X.X...',
    '.X.XXX.X.',
    '..XXXXX..',
    'XXX...XXX',
    '.XX...XX.',
    'XXX...XXX',
    '..XXXXX..',
    '.X.XXX.X.',
    '...X.X...',
)
GEAR_SIZE = len(GEAR)


def gear(c, x, y, rgb=INK):
    """The gear of the automatic choice with its top left at (x, y), one mark."""
    with c.mark('gear'):
        _cells(c, x, y, GEAR, rgb)


STEPS = {f.__name__: f for f in (big_letter, round_dots, pixelated, drop, level_bars, speed_arrow, gear)}
