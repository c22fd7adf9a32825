"""A drawing surface on the 32 x 32 design grid of the icons, backed by Cairo.

Pictures are designed once on that grid and rendered at any size: the
canvas scales the grid, keeps outlines one device pixel wide, and at the
low depths turns antialiasing off so that every pixel is one solid colour
of the standard table."""

import cairo

GRID = 32.0

# 3 x 5 pixel letters: digits and the few letters the pictures use.
GLYPHS = {
    '0': ('111', '101', '101', '101', '111'), '1': ('010', '110', '010', '010', '111'),
    '2': ('111', '001', '111', '100', '111'), '3': ('111', '001', '011', '001', '111'),
    '4': ('101', '101', '111', '001', '001'), '5': ('111', '100', '111', '001', '111'),
    '6': ('111', '100', '111', '101', '111'), '7': ('111', '001', '010', '010', '010'),
    '8': ('111', '101', '111', '101', '111'), '9': ('111', '101', '111', '001', '111'),
    'A': ('010', '101', '111', '101', '101'), 'B': ('110', '101', '110', '101', '110'),
    'C': ('011', '100', '100', '100', '011'), 'K': ('101', '110', '100', '110', '101'),
    'M': ('101', '111', '111', '101', '101'), 'P': ('110', '101', '110', '100', '100'),
    'S': ('011', '100', '010', '001', '110'), 'T': ('111', '010', '010', '010', '010'),
    'x': ('000', '101', '010', '101', '000'), '+': ('000', '010', '111', '010', '000'),
    '-': ('000', '000', '111', '000', '000'), '?': ('111', '001', '010', '000', '010'),
    'R': ('110', '101', '110', '101', '101'), 'N': ('101', '111', '111', '111', '101'),
    'E': ('111', '100', '110', '100', '111'), 'D': ('110', '101', '101', '101', '110'),
    'G': ('011', '100', '101', '101', '011'), 'L': ('100', '100', '100', '100', '111'),
    'W': ('101', '101', '111', '111', '101'), 'Y': ('101', '101', '010', '010', '010'),
    'I': ('111', '010', '010', '010', '111'), 'F': ('111', '100', '110', '100', '100'),
    'O': ('111', '101', '101', '101', '111'), 'H': ('101', '101', '111', '101', '101'),
    'U': ('101', '101', '101', '101', '111'), 'V': ('101', '101', '101', '101', '010'),
}


class Canvas:
    def __init__(self, size, smooth, grid=GRID, height=None):
        self.size = size
        self.height = size if height is None else height
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, size, self.height)
        self.cr = cairo.Context(self.surface)
        self.cr.scale(size / grid, size / grid)
        self.px = grid / size          # one device pixel in grid units
        self.smooth = smooth
        self.cr.set_antialias(cairo.ANTIALIAS_DEFAULT if smooth else cairo.ANTIALIAS_NONE)

    # --- primitives -----------------------------------------------------
    def _colour(self, rgb):
        self.cr.set_source_rgb(rgb[0] / 255, rgb[1] / 255, rgb[2] / 255)

    def fill_rect(self, x, y, w, h, rgb):
        self._colour(rgb)
        self.cr.rectangle(x, y, w, h)
        self.cr.fill()

    def box(self, x, y, w, h, fill, outline):
        """A filled rectangle with a one-pixel outline inside its bounds."""
        self.fill_rect(x, y, w, h, outline)
        p = self.px
        if fill is not None:
            self.fill_rect(x + p, y + p, w - 2 * p, h - 2 * p, fill)

    def polygon(self, points, fill, outline=None):
        self._colour(fill)
        self.cr.move_to(*points[0])
        for pt in points[1:]:
            self.cr.line_to(*pt)
        self.cr.close_path()
        self._fill_and_outline(outline)

    def line(self, points, rgb, width=1.0, dash=None):
        """A polyline, `width` grid pixels wide but never thinner than one
        device pixel; odd widths are centred on pixel centres."""
        self._colour(rgb)
        lw = max(width, self.px)
        self.cr.set_line_width(lw)
        self.cr.set_line_cap(cairo.LINE_CAP_SQUARE)
        self.cr.set_line_join(cairo.LINE_JOIN_MITER)
        if dash:
            self.cr.set_dash(dash)
        off = lw / 2 if round(lw / self.px) % 2 == 1 else 0
        self.cr.move_to(points[0][0] + off, points[0][1] + off)
        for x, y in points[1:]:
            self.cr.line_to(x + off, y + off)
        self.cr.stroke()
        self.cr.set_dash([])

    def disc(self, cx, cy, r, fill, outline=None):
        self._colour(fill)
        self.cr.arc(cx, cy, r, 0, 6.283185307179586)
        self._fill_and_outline(outline)

    def _fill_and_outline(self, outline):
        """Fills the current path and, given an outline colour, strokes it one
        device pixel wide."""
        if outline is None:
            self.cr.fill()
            return
        self.cr.fill_preserve()
        self._colour(outline)
        self.cr.set_line_width(self.px)
        self.cr.stroke()

    def arc(self, cx, cy, r, a0, a1, rgb, width=1.0):
        self._colour(rgb)
        self.cr.set_line_width(width)
        self.cr.new_sub_path()
        self.cr.arc(cx, cy, r, a0, a1)
        self.cr.stroke()

    def text(self, s, x, y, rgb, unit=1.0):
        """Pixel lettering, 3 x 5 cells of `unit` grid pixels, one-cell gaps."""
        for ch in s:
            if ch != ' ':
                for row, bits in enumerate(GLYPHS[ch]):
                    for col, bit in enumerate(bits):
                        if bit == '1':
                            self.fill_rect(x + col * unit, y + row * unit, unit, unit, rgb)
            x += 4 * unit

    # --- read back ------------------------------------------------------
    def pixels(self):
        """Rows of (r, g, b, a), top row first, not premultiplied."""
        self.surface.flush()
        data = bytes(self.surface.get_data())
        stride = self.surface.get_stride()
        rows = []
        for y in range(self.height):
            row = []
            base = y * stride
            for x in range(self.size):
                b, g, r, a = data[base + 4 * x: base + 4 * x + 4]
                if a == 0:
                    row.append((0, 0, 0, 0))
                elif a == 255:
                    row.append((r, g, b, 255))
                else:
                    row.append((min(255, r * 255 // a), min(255, g * 255 // a),
                                min(255, b * 255 // a), a))
            rows.append(row)
        return rows
