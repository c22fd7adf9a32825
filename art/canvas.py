"""A drawing surface on the design grid of the icons, backed by Cairo.

A picture is designed on a grid (32 x 32 for most, or one grid per size for
the icons drawn anew at 16, 24 and 48) and rendered at its size: the canvas
scales the grid and keeps outlines one device pixel wide. Edges that run
along the grid fall on whole pixels at every depth; only round and slanted
edges are antialiased, and only in the deep images, where smoothing helps
them and the palette can hold the blend. Below 8 bits every pixel is one
solid colour of the standard table.

A canvas can also record what it draws, for the pixel checks of the art
tests (pixel_checks.py): every primitive with the pixels it covered, its
colour, the scene step that drew it, whether it is the outline or the fill
of a shape (a box, an outlined polygon or disc), and the marks it lies in:
the elements that a shape declares (a staple, a hole, a letter, an arrow, a
dot, a text line). A margin around the image catches what is drawn past
its edge."""

import contextlib
import re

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

# Rows of an arrow's head, tip first, by the image size it is drawn for and
# the shaft's width in device pixels: big enough that the head reads as a
# triangle at a glance, small enough to leave the picture its room.
HEAD_ROWS = {(16, 1): 3, (16, 2): 3, (24, 1): 3, (24, 2): 3, (32, 1): 3, (32, 2): 4, (48, 1): 4, (48, 2): 5}


def _slanted(points, closed=True):
    """Whether any edge of the path runs neither along nor across the grid."""
    ends = points[1:] + points[:1] if closed else points[1:]
    return any(x0 != x1 and y0 != y1 for (x0, y0), (x1, y1) in zip(points, ends))


class Mark:
    """A declared mark: what is drawn inside `Canvas.mark` is one element
    of the picture (a staple, a hole, a letter, an arrow, a text line)."""

    def __init__(self, name):
        self.name = name


class Piece:
    """What a recording canvas saw of one primitive: the pixels it covered
    (device pixels of the image and its margin, at least half covered), its
    colour, its part of a shape ('outline' and 'fill' of a box, an outlined
    polygon or disc; 'solid' for anything else), the step of the scene and
    the marks it was drawn in."""

    __slots__ = ('order', 'step', 'step_name', 'marks', 'part', 'role', 'primitive', 'rgb', 'width',
                 'pixels')

    def __init__(self, **kw):
        for k, v in kw.items():
            setattr(self, k, v)


_HALF_COVERED = re.compile(rb'[\x80-\xff]')


class Canvas:
    def __init__(self, size, smooth, grid=GRID, height=None, record=False, margin=0):
        self.size = size
        self.height = size if height is None else height
        self.margin = margin
        self.record = record
        self.grid = grid
        self.px = grid / size          # one device pixel in grid units
        self.smooth = smooth
        self.surface, self.cr = self._new_layer()
        self.marks = []                # recorded marks, in drawing order
        self.pieces = []               # recorded primitives, in drawing order
        self.joins = set()             # element kinds the design lets touch: {(kind, kind)}
        self.open_fills = False        # the design lets fills meet the background
        self._open_marks = []
        self._step = (None, None)
        self._parts = 0
        self._part = None
        if record:
            self._scratch, self._scratch_cr = self._new_layer()

    def _new_layer(self):
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, self.size + 2 * self.margin,
                                     self.height + 2 * self.margin)
        cr = cairo.Context(surface)
        cr.translate(self.margin, self.margin)
        cr.scale(self.size / self.grid, self.size / self.grid)
        return surface, cr

    # --- what the design declares ---------------------------------------
    @contextlib.contextmanager
    def mark(self, name):
        """Declares what is drawn inside as one element that must stand
        apart from the other elements: a staple, a punch hole, a letter, an
        arrow, a dot, a text line. The first word of `name` is its kind."""
        if not self.record:
            yield
            return
        m = Mark(name)
        self._open_marks.append(m)
        try:
            yield
        finally:
            self._open_marks.remove(m)
            self.marks.append(m)

    def begin_step(self, index, name):
        """The scene step that draws from here on (scene.draw says)."""
        self._step = (index, name)

    def join(self, kind, other):
        """The design lets elements of these two kinds touch in this picture."""
        self.joins.add((kind, other))
        self.joins.add((other, kind))

    def leave_open(self):
        """The design lets this picture's fills meet the background."""
        self.open_fills = True

    @contextlib.contextmanager
    def _shape(self):
        """The primitives inside draw the outline and fill of one shape."""
        self._parts += 1
        self._part = self._parts
        try:
            yield
        finally:
            self._part = None

    # --- primitives -----------------------------------------------------
    def _paint(self, rgb, curved, draw, role='solid', primitive='rect', width=None):
        """Runs `draw(cr)` on the picture with the colour and antialiasing
        of this primitive; a recording canvas also keeps what it covered."""
        aa = cairo.ANTIALIAS_DEFAULT if (self.smooth and curved) else cairo.ANTIALIAS_NONE
        contexts = [self.cr]
        if self.record:
            cr = self._scratch_cr
            cr.save()
            cr.set_operator(cairo.OPERATOR_CLEAR)
            cr.paint()
            cr.restore()
            contexts.append(cr)
        for cr in contexts:
            cr.set_antialias(aa)
            cr.set_source_rgb(rgb[0] / 255, rgb[1] / 255, rgb[2] / 255)
            draw(cr)
        if self.record:
            self._keep(rgb, role, primitive, width)

    def _keep(self, rgb, role, primitive, width):
        s = self._scratch
        s.flush()
        row = s.get_stride() // 4
        alpha = bytes(s.get_data())[3::4]
        pixels = frozenset((m.start() % row, m.start() // row) for m in _HALF_COVERED.finditer(alpha))
        if not pixels:
            return
        self.pieces.append(Piece(order=len(self.pieces), step=self._step[0], step_name=self._step[1],
                                 marks=tuple(self._open_marks), part=self._part,
                                 role=role if self._part else 'solid', primitive=primitive,
                                 rgb=tuple(rgb), width=width, pixels=pixels))

    def fill_rect(self, x, y, w, h, rgb, role='solid'):
        def draw(cr):
            cr.rectangle(x, y, w, h)
            cr.fill()
        self._paint(rgb, False, draw, role)

    def box(self, x, y, w, h, fill, outline):
        """A filled rectangle with a one-pixel outline inside its bounds."""
        p = self.px
        with self._shape():
            self.fill_rect(x, y, w, h, outline, 'outline')
            if fill is not None:
                self.fill_rect(x + p, y + p, w - 2 * p, h - 2 * p, fill, 'fill')

    def polygon(self, points, fill, outline=None):
        points = list(points)

        def draw(cr):
            cr.move_to(*points[0])
            for pt in points[1:]:
                cr.line_to(*pt)
            cr.close_path()
        with (self._shape() if outline is not None else contextlib.nullcontext()):
            self._paint(fill, _slanted(points), lambda cr: (draw(cr), cr.fill()), 'fill', 'polygon')
            if outline is not None:
                self._paint(outline, _slanted(points),
                            lambda cr: (draw(cr), cr.set_line_width(self.px), cr.stroke()), 'outline', 'polygon')
    def line(self, points, rgb, width=1.0, dash=None):
        """A polyline, `width` grid pixels wide but never thinner than one
        device pixel; odd widths are centred on pixel centres."""
        lw = max(width, self.px)
        off = lw / 2 if round(lw / self.px) % 2 == 1 else 0

        def draw(cr):
            cr.set_line_width(lw)
            # Square ends would close the one-pixel gaps of a dash pattern.
            cr.set_line_cap(cairo.LINE_CAP_BUTT if dash else cairo.LINE_CAP_SQUARE)
            cr.set_line_join(cairo.LINE_JOIN_MITER)
            if dash:
                cr.set_dash(dash)
            cr.move_to(points[0][0] + off, points[0][1] + off)
            for x, y in points[1:]:
                cr.line_to(x + off, y + off)
            cr.stroke()
            cr.set_dash([])
        self._paint(rgb, _slanted(list(points), closed=False), draw, primitive='line', width=round(lw / self.px))

    def disc(self, cx, cy, r, fill, outline=None):
        def path(cr):
            cr.new_sub_path()
            cr.arc(cx, cy, r, 0, 6.283185307179586)
        with (self._shape() if outline is not None else contextlib.nullcontext()):
            self._paint(fill, True, lambda cr: (path(cr), cr.fill()), 'fill', 'disc')
            if outline is not None:
                self._paint(outline, True, lambda cr: (path(cr), cr.set_line_width(self.px), cr.stroke()),
                            'outline', 'disc')

    def arc(self, cx, cy, r, a0, a1, rgb, width=1.0):
        def draw(cr):
            cr.set_line_width(width)
            cr.new_sub_path()
            cr.arc(cx, cy, r, a0, a1)
            cr.stroke()
        self._paint(rgb, True, draw, primitive='line', width=round(width / self.px))

    def device_pixels(self, cells, rgb):
        """Fills whole device pixels, given in device coordinates: the pixel
        shapes (arrow heads) that are designed per image size."""
        def draw(cr):
            cr.save()
            cr.identity_matrix()
            cr.translate(self.margin, self.margin)
            for x, y in cells:
                cr.rectangle(x, y, 1, 1)
            cr.fill()
            cr.restore()
        self._paint(rgb, False, draw, primitive='cells')

    def head_rows(self, shaft_width):
        """How many rows an arrow's head has at this canvas's size."""
        device_width = 1 if shaft_width * self.size / self.grid < 1.5 else 2
        sizes = sorted({s for s, _ in HEAD_ROWS})
        nearest = min(sizes, key=lambda s: abs(s - self.size))
        return HEAD_ROWS[(nearest, device_width)], device_width

    def text(self, s, x, y, rgb, unit=1.0):
        """Pixel lettering, 3 x 5 cells of `unit` grid pixels, one-cell gaps;
        each letter is a mark of its own."""
        for ch in s:
            if ch != ' ':
                with self.mark(f'letter {ch}'):
                    for row, bits in enumerate(GLYPHS[ch]):
                        for col, bit in enumerate(bits):
                            if bit == '1':
                                self.fill_rect(x + col * unit, y + row * unit, unit, unit, rgb)
            x += 4 * unit

    # --- read back ------------------------------------------------------
    def _read(self, surface, whole=False):
        """Rows of (r, g, b, a), top row first, not premultiplied: the image
        itself, or with `whole` the image and its margin."""
        surface.flush()
        data = bytes(surface.get_data())
        stride = surface.get_stride()
        m = 0 if whole else self.margin
        width = self.size + (2 * self.margin if whole else 0)
        height = self.height + (2 * self.margin if whole else 0)
        rows = []
        for y in range(m, m + height):
            row = []
            base = y * stride
            for x in range(m, m + width):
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

    def pixels(self):
        return self._read(self.surface)

    def pixels_with_margin(self):
        return self._read(self.surface, whole=True)
