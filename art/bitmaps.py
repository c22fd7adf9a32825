"""The 85 bitmaps: their formats and what they show, drawn with Cairo
(shapes) and lettered with Pillow (text)."""

import math
import random

from PIL import Image, ImageChops, ImageDraw

from canvas import Canvas
from lettering import MAKER, PRODUCT, SHORT_LOGO, letter
from palette import (BLACK, BLUE, CYAN, GREEN, GREY, LIME, MAGENTA, MAROON, NAVY,
                     RED, SILVER, TEAL, WHITE, YELLOW)
from picture_language import INK, MOVE, ON
from scene import draw

INDIGO = (0x2B, 0x1B, 0x6B)
DARK_BLUE = (0x00, 0x20, 0x60)
BUTTON_BLUE = (0x10, 0x30, 0x80)


# --- drawing helpers ------------------------------------------------------

def canvas(w, h, bg, smooth=False):
    c = Canvas(w, smooth=smooth, grid=w, height=h)
    c.fill_rect(0, 0, w, h, bg)
    return c


def image(c):
    """The canvas as an opaque Pillow image (premultiplying is moot at full alpha)."""
    c.surface.flush()
    return Image.frombuffer('RGBA', (c.size, c.height), bytes(c.surface.get_data()), 'raw', 'BGRA',
                            c.surface.get_stride(), 1).convert('RGB')


def bevel(c, x, y, w, h, pressed, face=SILVER, light=WHITE, dark=GREY, shadow=BLACK):
    """A button face; pressed faces have the dark edge at top and left."""
    c.fill_rect(x, y, w, h, face)
    top, bottom = (shadow, light) if pressed else (light, shadow)
    inner_top, inner_bottom = (dark, face) if pressed else (face, dark)
    c.fill_rect(x, y, w, 1, top)
    c.fill_rect(x, y, 1, h, top)
    c.fill_rect(x, y + h - 1, w, 1, bottom)
    c.fill_rect(x + w - 1, y, 1, h, bottom)
    c.fill_rect(x + 1, y + 1, w - 2, 1, inner_top)
    c.fill_rect(x + 1, y + 1, 1, h - 2, inner_top)
    c.fill_rect(x + 1, y + h - 2, w - 2, 1, inner_bottom)
    c.fill_rect(x + w - 2, y + 1, 1, h - 2, inner_bottom)


def head(c, x, y, direction, rgb, depth=3):
    """A solid arrow head drawn pixel by pixel, its tip at pixel (x, y):
    `depth` columns or rows deep, 2 * depth - 1 pixels across at its base."""
    for k in range(depth):
        if direction == 'right':
            c.fill_rect(x - k, y - k, 1, 2 * k + 1, rgb)
        elif direction == 'left':
            c.fill_rect(x + k, y - k, 1, 2 * k + 1, rgb)
        elif direction == 'up':
            c.fill_rect(x - k, y + k, 2 * k + 1, 1, rgb)
        else:
            c.fill_rect(x - k, y - k, 2 * k + 1, 1, rgb)


def thin_bevel(c, w, h, pressed):
    """The one-pixel edge of a flat toolbar button under the mouse: light at
    top and left when it stands up, dark there when it is pushed in."""
    top, bottom = (GREY, WHITE) if pressed else (WHITE, GREY)
    c.fill_rect(0, 0, w, 1, top)
    c.fill_rect(0, 0, 1, h, top)
    c.fill_rect(0, h - 1, w, 1, bottom)
    c.fill_rect(w - 1, 0, 1, h, bottom)


def small_sheet(bg, fill, tab=False):
    """16 x 16: a sheet with a folded top-right corner (or a tab at its right)."""
    def paint(w, h):
        c = canvas(w, h, bg)
        if tab:
            c.box(10, 5, 4, 5, fill, BLACK)
            c.box(2, 1, 10, 14, fill, BLACK)
        else:
            c.polygon([(3, 1), (10, 1), (13, 4), (13, 15), (3, 15)], fill)
            c.line([(3, 1), (9, 1), (12, 4), (12, 14), (3, 14), (3, 1)], BLACK)
            c.line([(9, 1), (9, 4), (12, 4)], BLACK)
        return image(c)
    return paint


def emblem(w, h):
    c = canvas(w, h, SILVER)
    c.polygon([(8, 1), (15, 8), (8, 15), (1, 8)], RED)
    c.polygon([(8, 4), (12, 8), (8, 12), (4, 8)], MAROON)
    c.fill_rect(7, 7, 2, 2, WHITE)
    return image(c)


EMBLEM_COLOURS = [SILVER, RED, MAROON, WHITE, BLACK, GREY, YELLOW, NAVY, BLUE, GREEN, TEAL]


def banner(ink, bg, name_only=False, two_colour=False):
    def paint(w, h):
        img = Image.new('RGB', (w, h), bg)
        size = h * 2 // 5 if not name_only else h * 3 // 5
        letter(img, MAKER, (8, h // 2 if name_only else h // 3), size, ink, smooth=not two_colour, anchor='lm')
        if not name_only:
            letter(img, PRODUCT, (w - 10, h * 3 // 4), h // 4, ink, bold=False, smooth=not two_colour, anchor='rm')
        return img
    return paint


def logo(ink, bg, keyed=False):
    """The short logo; on a key colour that the host masks it is lettered
    crisp, so that no pixel blends into the key."""
    def paint(w, h):
        img = Image.new('RGB', (w, h), bg)
        letter(img, SHORT_LOGO if w < 60 else SHORT_LOGO + ' ' + MAKER.split()[1], (w // 2, h // 2),
               h * 2 // 3, ink, smooth=not keyed, anchor='mm')
        return img
    return paint


def arrows_button(state, inward):
    """16 x 16: two black bars with blue arrow heads (movement) pointing in
    towards them or out. The glyph keeps a pixel of face clear of the bevel
    on every side, pressed or not."""
    def paint(w, h):
        c = canvas(w, h, SILVER)
        bevel(c, 0, 0, w, h, state == 'pressed')

        def glyph(d, bars, heads):
            c.fill_rect(6 + d, 4 + d, 1, 7, bars)
            c.fill_rect(8 + d, 4 + d, 1, 7, bars)
            if inward:
                head(c, 4 + d, 7 + d, 'right', heads)
                head(c, 10 + d, 7 + d, 'left', heads)
            else:
                head(c, 2 + d, 7 + d, 'left', heads)
                head(c, 12 + d, 7 + d, 'right', heads)

        if state == 'disabled':
            glyph(0, GREY, GREY)
        else:
            glyph(1 if state == 'pressed' else 0, BLACK, MOVE)
        return image(c)
    return paint


def circuit_board(named, tint=None):
    """A pale circuit board: traces, pads, a large chip; the maker's name at the left."""
    def paint(w, h):
        c = canvas(w, h, (0xD8, 0xE8, 0xD4), smooth=True)
        rnd = random.Random(403)
        for _ in range(140):
            x, y = rnd.randrange(0, w), rnd.randrange(0, h)
            length = rnd.randrange(20, 160)
            if rnd.random() < 0.5:
                pts = [(x, y), (x + length, y), (x + length + 20, y + 20)]
            else:
                pts = [(x, y), (x, y + length), (x + 20, y + length + 20)]
            c.line(pts, (0xB8, 0xD0, 0xB0), rnd.choice((2, 3, 4)))
            c.disc(pts[-1][0], pts[-1][1], 4, (0xE8, 0xE0, 0xB8), (0xB0, 0xA8, 0x80))
        for _ in range(40):
            x, y = rnd.randrange(0, w - 30), rnd.randrange(0, h - 14)
            c.box(x, y, 26, 10, (0xC8, 0xC8, 0xC0), (0xA0, 0xA0, 0x98))
        cx, cy, size = w * 0.62, h * 0.22, 170
        for i in range(16):
            for side in range(4):
                off = 12 + i * 9.5
                if side == 0:
                    c.fill_rect(cx + off, cy - 8, 4, 8, (0xD8, 0xD0, 0xB8))
                elif side == 1:
                    c.fill_rect(cx + off, cy + size, 4, 8, (0xD8, 0xD0, 0xB8))
                elif side == 2:
                    c.fill_rect(cx - 8, cy + off, 8, 4, (0xD8, 0xD0, 0xB8))
                else:
                    c.fill_rect(cx + size, cy + off, 8, 4, (0xD8, 0xD0, 0xB8))
        c.box(cx, cy, size, size, (0xB8, 0xB8, 0xC0), (0x90, 0x90, 0x98))
        c.disc(cx + 20, cy + 20, 6, (0xA8, 0xA8, 0xB0))
        img = image(c)
        if tint:
            img = Image.blend(img, Image.new('RGB', img.size, tint), 0.25)
        if named:
            letter(img, MAKER, (24, h // 2), 56, INDIGO, anchor='lm')
        return img
    return paint


def line_piece(w, h):
    c = canvas(w, h, GREY)
    c.fill_rect(25, 0, 1, 1, WHITE)
    return image(c)


def etched(w, h):
    c = canvas(w, h, BLACK)
    c.fill_rect(0, 0, 1, 1, GREY)
    c.fill_rect(0, 1, 25, 1, WHITE)
    return image(c)


def blue_button(pressed, glyph):
    """25 x 23: a dark-blue button with the white outline of a sheet or printer."""
    def paint(w, h):
        c = canvas(w, h, BUTTON_BLUE)
        bevel(c, 0, 0, w, h, pressed, face=BUTTON_BLUE, light=(0x60, 0x80, 0xD0), dark=(0x08, 0x18, 0x48),
              shadow=BLACK)
        d = 1 if pressed else 0
        if glyph == 'sheet':
            c.line([(8 + d, 4 + d), (14 + d, 4 + d), (17 + d, 7 + d), (17 + d, 18 + d), (8 + d, 18 + d), (8 + d, 4 + d)], WHITE)
            c.line([(14 + d, 4 + d), (14 + d, 7 + d), (17 + d, 7 + d)], WHITE)
        else:
            c.line([(9 + d, 4 + d), (16 + d, 4 + d), (16 + d, 9 + d)], WHITE)
            c.line([(9 + d, 4 + d), (9 + d, 9 + d)], WHITE)
            c.line([(5 + d, 9 + d), (20 + d, 9 + d), (20 + d, 16 + d), (5 + d, 16 + d), (5 + d, 9 + d)], WHITE)
            c.line([(8 + d, 14 + d), (17 + d, 14 + d), (17 + d, 19 + d), (8 + d, 19 + d), (8 + d, 14 + d)], WHITE)
        return image(c)
    return paint


def sample_page(full):
    """59 x 67: logo, text lines, a flower drawing and a portrait photograph,
    each in its own place on the page; `full` names the part in full colour
    (all of them when it is 'all'), the rest is faded. The page and its
    shadow lie on the silver of the dialog, like the other previews."""
    def paint(w, h):
        layers = {}
        for part in ('logo', 'text', 'drawing', 'photo'):
            c = canvas(w, h, WHITE, smooth=True)
            if part == 'logo':
                c.box(4, 4, 12, 8, NAVY, NAVY)
                c.fill_rect(6, 6, 3, 4, RED)
                c.fill_rect(10, 6, 4, 4, YELLOW)
            elif part == 'text':
                # A column beside the pictures, then lines across the page below them.
                for i, y in enumerate(range(16, 60, 4)):
                    right = 30 if y < 52 else 52
                    c.fill_rect(4, y, right - 4 - (6 if i % 3 == 2 else 0), 2, BLACK)
            elif part == 'drawing':
                c.line([(43, 20), (43, 30)], GREEN, 2)
                for a in range(0, 360, 60):
                    c.disc(43 + 5 * math.cos(math.radians(a)), 15 + 5 * math.sin(math.radians(a)), 3.5, MAGENTA)
                c.disc(43, 15, 3, YELLOW)
            else:
                c.fill_rect(34, 33, 18, 17, (0x60, 0x90, 0xC0))
                c.disc(43, 40, 4.5, (0xE8, 0xC0, 0x98))
                c.polygon([(35, 50), (36, 47), (43, 45), (50, 47), (51, 50)], (0x80, 0x20, 0x20))
            layers[part] = image(c)
        page = Image.new('RGB', (w, h), WHITE)
        white = Image.new('RGB', (w, h), WHITE)
        for part, layer in layers.items():
            shown = layer if full in (part, 'all') else Image.blend(layer, white, 0.7)
            page = ImageChops.multiply(page, shown)
        out = Image.new('RGB', (w, h), SILVER)
        # the shadow at right and bottom, the page above it
        out.paste(Image.new('RGB', (w - 4, 4), GREY), (4, h - 4))
        out.paste(Image.new('RGB', (4, h - 4), GREY), (w - 4, 4))
        out.paste(page.crop((0, 0, w - 4, h - 4)), (0, 0))
        ImageDraw.Draw(out).rectangle((0, 0, w - 5, h - 5), outline=BLACK)
        return out
    return paint


TICK = ('....#', '...##', '#.##.', '###..', '.#...')


def pixel_art(c, x, y, rows, rgb, unit=1):
    """Cells of `rows` ('#' set, anything else left alone), `unit` grid
    pixels square, with their top left at (x, y), one run of a row at a time."""
    for dy, row in enumerate(rows):
        dx = 0
        while dx < len(row):
            if row[dx] == '#':
                run = len(row[dx:]) - len(row[dx:].lstrip('#'))
                c.fill_rect(x + dx * unit, y + dy * unit, run * unit, unit, rgb)
                dx += run
            else:
                dx += 1


def checklist_button(pressed):
    """42 x 22: two check boxes, the first ticked in green (on), each with
    a grey line of text beside it. Pressed, the same glyph sits one pixel
    down and right; both states keep to the seven colours of 418's table."""
    def paint(w, h):
        c = canvas(w, h, SILVER)
        bevel(c, 0, 0, w, h, pressed)
        d = 1 if pressed else 0
        for y in (3, 12):
            c.box(10 + d, y + d, 7, 7, WHITE, BLACK)
            c.fill_rect(19 + d, y + 2 + d, 12, 2, GREY)
        pixel_art(c, 11 + d, 4 + d, TICK, ON)
        return image(c)
    return paint


# The colours of the checklist glyph on its bevel; the last entry is spare,
# for the table keeps its seven entries.
BUTTON_418_COLOURS = [SILVER, WHITE, GREY, BLACK, ON, NAVY, BLUE]


def diskette_button(pressed):
    """42 x 22: a blue arrow (movement) curving up and right into a black
    diskette."""
    def paint(w, h):
        c = canvas(w, h, SILVER, smooth=True)
        bevel(c, 0, 0, w, h, pressed)
        d = 1 if pressed else 0
        # The diskette: a black body, a metal shutter at the top with its
        # window, a white label towards the bottom.
        c.box(22 + d, 5 + d, 12, 12, BLACK, BLACK)
        c.fill_rect(25 + d, 6 + d, 6, 4, SILVER)
        c.fill_rect(28 + d, 7 + d, 2, 2, BLACK)
        c.fill_rect(24 + d, 12 + d, 8, 4, WHITE)
        # The arrow: a quarter circle rising from the lower left, its head
        # pointing right at the diskette with a pixel clear of it.
        c.arc(19 + d, 17 + d, 7, math.pi, 1.5 * math.pi, MOVE, 2)
        c.fill_rect(11 + d, 17 + d, 2, 1, MOVE)
        head(c, 20 + d, 9 + d, 'right', MOVE)
        head(c, 20 + d, 10 + d, 'right', MOVE)
        return image(c)
    return paint


def small_logo(w, h):
    img = Image.new('RGB', (w, h), LIME)
    letter(img, SHORT_LOGO, (w // 2, h // 2), 15, DARK_BLUE, smooth=False, anchor='mm')
    return img


def printer_box(unit):
    """A printer with a sheet in its output and a box cabled to it at its left."""
    def paint(w, h):
        c = canvas(w, h, MAGENTA)
        c.box(14, 1, 8, 5, WHITE, BLACK)
        c.box(11, 5, 16, 9, SILVER, BLACK)
        c.fill_rect(13, 10, 12, 1, GREY)
        c.fill_rect(23, 7, 2, 1, LIME)
        c.box(1, 8, 7, 10, GREY, BLACK)
        c.fill_rect(3, 10, 3, 1, LIME)
        c.line([(8, 15), (11, 12)], BLACK)
        if unit:
            c.box(11, 14, 16, 7, SILVER, BLACK)
            c.fill_rect(13, 17, 12, 1, GREY)
        return image(c)
    return paint


def on_key(c, key):
    """A canvas drawn on nothing, set on the key colour that the host masks:
    a pixel the picture covers at least half is the picture's, its
    smoothing blended toward white paper, never toward the key; every other
    pixel is the key."""
    c.surface.flush()
    data = bytes(c.surface.get_data())
    stride = c.surface.get_stride()
    pixels = []
    for y in range(c.height):
        for x in range(c.size):
            b, g, r, a = data[y * stride + 4 * x: y * stride + 4 * x + 4]
            pixels.append(tuple(v + 255 - a for v in (r, g, b)) if a >= 128 else key)
    img = Image.new('RGB', (c.size, c.height))
    img.putdata(pixels)
    return img


def flower_document(state):
    """32 x 32 on the green key: a document showing a flower (with a
    magnifying glass over it, or all in grey); its smoothed edges blend
    toward the paper, never into the key."""
    def paint(w, h):
        c = Canvas(w, smooth=True, grid=w, height=h)
        # Outlines on pixel centres, so that they are one sharp pixel wide.
        c.polygon([(5.5, 2.5), (20.5, 2.5), (26.5, 8.5), (26.5, 30.5), (5.5, 30.5)], WHITE, BLACK)
        c.polygon([(20.5, 2.5), (20.5, 8.5), (26.5, 8.5)], SILVER, BLACK)
        c.line([(15, 18), (15, 27)], GREEN, 2)
        for a in range(0, 360, 72):
            c.disc(15 + 4 * math.cos(math.radians(a)), 15 + 4 * math.sin(math.radians(a)), 2.5, RED)
        c.disc(15, 15, 2, YELLOW)
        if state == 'zoom':
            c.line([(21, 21), (27, 27)], GREY, 3)
            c.disc(18, 18, 6, CYAN, BLACK)
        img = on_key(c, LIME)
        if state == 'grey':
            grey = img.convert('L').convert('RGB')
            pixels = [(g if p != LIME else LIME) for p, g in zip(img.getdata(), grey.getdata())]
            img.putdata(pixels)
        return img
    return paint


def solid(rgb):
    def paint(w, h):
        return Image.new('RGB', (w, h), rgb)
    return paint


def computer_printer(w, h):
    c = canvas(w, h, MAGENTA)
    c.box(1, 3, 14, 11, SILVER, BLACK)
    c.box(3, 5, 10, 7, CYAN, BLACK)
    c.box(3, 15, 10, 4, SILVER, BLACK)
    c.box(37, 2, 8, 6, WHITE, BLACK)
    c.box(33, 7, 16, 10, SILVER, BLACK)
    c.fill_rect(35, 13, 12, 1, GREY)
    # One arrow each way, each a two-pixel shaft and a solid head, both blue:
    # both are movement, and their heads tell the ways apart.
    c.fill_rect(18, 8, 8, 2, BLUE)
    head(c, 29, 8, 'right', BLUE, depth=4)
    head(c, 29, 9, 'right', BLUE, depth=4)
    c.fill_rect(23, 15, 8, 2, MOVE)
    head(c, 19, 15, 'left', MOVE, depth=4)
    head(c, 19, 16, 'left', MOVE, depth=4)
    return image(c)


# --- further bitmaps of the edition ----------------------------------------

def icon_scene(scene, bg):
    """A scene of the icon vocabulary drawn onto a bitmap background."""
    def paint(w, h):
        c = Canvas(w, smooth=True, grid=32, height=h)
        c.fill_rect(0, 0, 32, 32 * h / w, bg)
        draw(c, scene)
        return image(c)
    # What the pixel checks hold to the icons' rules: the scene, and the size
    # it is drawn at (the bitmap's width).
    paint.scene = scene
    return paint


def face(glyph_scene, state):
    """24 x 24 flat toolbar button with an icon glyph. Normal and disabled
    lie flat on the bar; under the mouse (hot) the button stands up on a
    one-pixel edge, and pressed it is pushed in with the glyph one pixel down
    and right."""
    def paint(w, h):
        c = canvas(w, h, SILVER)
        if state in ('hot', 'pressed'):
            thin_bevel(c, w, h, state == 'pressed')
        glyph = Canvas(20, smooth=False, grid=20)
        draw(glyph, glyph_scene)
        g = Image.frombuffer('RGBA', (20, 20), bytes(glyph.surface.get_data()), 'raw', 'BGRa', glyph.surface.get_stride(), 1)
        img = image(c)
        if state == 'disabled':
            # Etched: the glyph's dark strokes (outlines, holes, marks) in grey
            # over a white copy one pixel down and right, so that a glyph keeps
            # its inner lines and stays told apart from its neighbours.
            dark = Image.eval(g.convert('L'), lambda v: 255 if v < 128 else 0)
            strokes = ImageChops.multiply(dark, g.getchannel('A'))
            img.paste(Image.new('RGB', g.size, WHITE), (3, 3), strokes)
            img.paste(Image.new('RGB', g.size, GREY), (2, 2), strokes)
            return img
        d = 1 if state == 'pressed' else 0
        img.paste(g, (2 + d, 2 + d), g)
        return img
    paint.scene = {20: glyph_scene}
    paint.scene_size = 20
    return paint


def wheel(w, h):
    c = canvas(w, h, SILVER, smooth=True)
    for i in range(12):
        a0, a1 = i * math.pi / 6, (i + 1) * math.pi / 6
        hue = i / 12
        r, g, b = [max(0, min(1, abs((hue * 6 + k) % 6 - 3) - 1)) for k in (0, 4, 2)]
        c.cr.set_source_rgb(r, g, b)
        c.cr.move_to(w / 2, h / 2)
        c.cr.arc(w / 2, h / 2, w / 2 - 2, a0, a1)
        c.cr.close_path()
        c.cr.fill()
    c.disc(w / 2, h / 2, 5, WHITE, BLACK)
    return image(c)


def grey_ramp(w, h):
    img = Image.new('RGB', (w, h))
    img.putdata([(v, v, v) for y in range(h) for v in [round(255 * x / (w - 1)) for x in range(w)]])
    return img


def spin_button(up):
    """16 x 16: a raised button with a solid black head, 7 pixels across and
    4 deep, pointing up or down."""
    def paint(w, h):
        c = canvas(w, h, SILVER)
        bevel(c, 0, 0, w, h, False)
        if up:
            head(c, 7, 5, 'up', BLACK, depth=4)
        else:
            head(c, 7, 9, 'down', BLACK, depth=4)
        return image(c)
    return paint


# The orientation sheets: a tall sheet and a wide one, each with an upright
# letter A (or one turned half round) at its centre, drawn for each size: at
# 16 pixels on a 16-pixel grid with a 3 x 5 letter, at 48 on a 48-pixel grid
# with a bold letter of 3-pixel strokes.
ORIENTATION_SHEETS = {16: {'P': (4, 1, 9, 14), 'L': (1, 4, 14, 9)},
                      48: {'P': (11, 2, 26, 44), 'L': (2, 11, 44, 26)}}
LETTER_A = {
    16: ('.#.', '#.#', '###', '#.#', '#.#'),
    48: ('.....###.....',
         '.....###.....',
         '....#####....',
         '....#####....',
         '....##.##....',
         '...###.###...',
         '...###.###...',
         '...##...##...',
         '..###...###..',
         '..###...###..',
         '..#########..',
         '.###########.',
         '.###.....###.',
         '.###.....###.',
         '###.......###',
         '###.......###',
         '###.......###',
         '###.......###'),
}


def orientation_preview(frame, rotated):
    def paint(w, h):
        c = Canvas(w, smooth=False, grid=w, height=h)
        c.fill_rect(0, 0, w, h, SILVER)
        x, y, fw, fh = ORIENTATION_SHEETS[w][frame]
        c.box(x, y, fw, fh, WHITE, BLACK)
        letter_rows = LETTER_A[w]
        rows = [row[::-1] for row in reversed(letter_rows)] if rotated else letter_rows
        lw, lh = len(rows[0]), len(rows)
        pixel_art(c, x + (fw - lw) // 2, y + (fh - lh) // 2, rows, INK)
        return image(c)
    return paint


# The one-sided preview, drawn for its 64 pixels: a portrait sheet with a
# bold digit 1 of 3-pixel strokes at its centre.
ONE_SIDED = ('....####...',
             '...#####...',
             '..######...',
             '.###.###...',
             '###..###...',
             '##...###...',
             '.....###...',
             '.....###...',
             '.....###...',
             '.....###...',
             '.....###...',
             '.....###...',
             '.....###...',
             '.....###...',
             '.....###...',
             '.....###...',
             '..#########',
             '..#########')


def one_sided_preview(w, h):
    c = Canvas(w, smooth=False, grid=w, height=h)
    c.fill_rect(0, 0, w, h, SILVER)
    x, y, fw, fh = 16, 4, 33, 56
    c.box(x, y, fw, fh, WHITE, BLACK)
    pixel_art(c, x + (fw - len(ONE_SIDED[0])) // 2, y + (fh - len(ONE_SIDED)) // 2, ONE_SIDED, INK)
    return image(c)


# The paper sources, as pictures: the printer (the same in every glyph)
# and, under it with a pixel of the ground between, what feeds it: a tray
# with its number on a white plate, a sheet pushed up by hand, an envelope,
# a stack of drawers with an arrow picking one, a deep tray holding a tall
# stack. Trays are told apart by their shape and a digit, never by a letter.
SOURCE_PRINTER = ('printer', 3, 2, 26, 14, False)


def numbered_tray(digit):
    return [SOURCE_PRINTER, ('rect', 5, 17, 22, 13, 'silver', 'black'), ('rect', 12, 19, 7, 9, 'white', 'black'),
            ('label', digit, 14, 21)]


PAPER_SOURCES = {
    'tray 1': numbered_tray('1'),
    'tray 2': numbered_tray('2'),
    'tray 3': numbered_tray('3'),
    'manual feed': [SOURCE_PRINTER, ('rect', 12, 18, 14, 12, 'white', 'black'),
                    ('rect', 15, 21, 8, 1, 'silver'), ('rect', 15, 24, 8, 1, 'silver'),
                    ('arrow', [(7, 31), (7, 18)], 'move', 2)],
    'envelope feeder': [SOURCE_PRINTER, ('join', 'line', 'frame'), ('rect', 6, 18, 20, 12, 'white', 'black'),
                        ('path', [(7, 19), (16, 25), (25, 19)], 'black', 1)],
    'automatic tray selection': [('printer', 3, 1, 26, 12, False)] + [
        ('rect', 3, y, 18, 5, 'silver', 'black') for y in (15, 21, 27)] + [
        ('rect', 5, y + 2, 14, 1, 'white') for y in (15, 21, 27)] + [('arrow', [(31, 23), (22, 23)], 'move', 2)],
    'large-capacity tray': [SOURCE_PRINTER, ('rect', 4, 17, 24, 15, 'silver', 'black'),
                            ('rect', 7, 19, 18, 11, 'white', 'black')] + [
        ('rect', 9, y, 14, 1, 'grey') for y in (21, 23, 25, 27)],
}
# The toolbar glyphs, drawn on their own 20-pixel grid so that every edge
# falls on a pixel of the button.
def sheet_glyph(left=8):
    """A tall sheet with four text lines, beginning at `left`."""
    return [('rect', 4, 1, 12, 18, 'white', 'black')] + [
        ('rect', left, y, 13 - left, 1, 'silver') for y in (7, 10, 13, 16)]


GLYPHS = {
    'sheet': sheet_glyph(),
    # The light along the printer's top is part of its body.
    'printer': [('join', 'tile', 'frame'), ('rect', 6, 3, 8, 7, 'white', 'black'), ('rect', 8, 5, 4, 1, 'silver'),
                ('rect', 1, 8, 18, 10, 'silver', 'black'), ('rect', 2, 9, 16, 1, 'white'),
                ('rect', 14, 11, 2, 2, 'lime'), ('rect', 4, 14, 12, 2, 'grey')],
    # A slanted staple, a stair of three runs drawn as one shape.
    'staple': sheet_glyph() + [('poly', [(6, 3), (9, 3), (9, 4), (10, 4), (10, 5), (11, 5), (11, 6), (8, 6), (8, 5),
                                         (7, 5), (7, 4), (6, 4)], 'staple')],
    'punch': sheet_glyph(9) + [('rect', 6, y, 2, 2, 'black') for y in (4, 9, 14)],
    # A sheet folded down its middle: the near half white with text lines,
    # the far half turned back (its silver back showing), the teal dashed
    # fold between them.
    'fold': [('rect', 2, 1, 8, 18, 'white', 'black'), ('rect', 9, 1, 9, 18, 'silver', 'black'),
             ('path', [(9, 2), (9, 17)], 'fold', 1, [2, 1])] + [
        ('rect', 4, y, 4, 1, 'silver') for y in (5, 8, 11, 14)],
}
STATES = ('normal', 'pressed', 'disabled', 'hot')


def _build():
    b = {}

    def add(ident, w, h, bits, shows, paint, table=None, palette=None):
        b[ident] = dict(width=w, height=h, bits=bits, shows=shows, paint=paint, table=table, palette=palette)

    add(390, 16, 16, 24, "a blank white sheet with a folded top-right corner and a black outline, on silver",
        small_sheet(SILVER, WHITE))
    add(391, 16, 16, 24, "a yellow sheet with a tab standing out from its right edge, on silver",
        small_sheet(SILVER, YELLOW, tab=True))
    add(392, 16, 16, 24, "the sheet of 390 on magenta", small_sheet(MAGENTA, WHITE))
    add(393, 16, 16, 24, "the tab sheet of 391 on magenta", small_sheet(MAGENTA, YELLOW, tab=True))
    add(394, 16, 16, 8, "a small red emblem on silver", emblem, table=11, palette=EMBLEM_COLOURS)
    add(395, 338, 74, 8, "banner: the maker's name and a product word in dark indigo on silver",
        banner(INDIGO, SILVER))
    for ident, state in ((396, 'pressed'), (397, 'disabled'), (398, 'normal')):
        add(ident, 16, 16, 8, f"silver button, two black bars with blue arrow heads pointing in towards them, {state}",
            arrows_button(state, True))
    add(399, 149, 33, 8, "the maker's short logo in dark blue on green", logo(DARK_BLUE, LIME, keyed=True))
    for ident, state in ((400, 'pressed'), (401, 'disabled'), (402, 'normal')):
        add(ident, 16, 16, 8, f"the same button with the arrows pointing out, away from the bars, {state}",
            arrows_button(state, False))
    add(403, 613, 372, 8, "background: a pale circuit board with a large chip, the maker's name in indigo at the left",
        circuit_board(True))
    add(404, 26, 1, 8, "a line piece: 25 pixels of grey, then one white", line_piece)
    add(405, 25, 23, 8, "dark-blue button with the white outline of a sheet, pressed", blue_button(True, 'sheet'))
    add(406, 25, 23, 8, "dark-blue button with the white outline of a sheet, raised", blue_button(False, 'sheet'))
    add(407, 25, 23, 8, "dark-blue button with the white outline of a printer, pressed", blue_button(True, 'printer'))
    add(408, 25, 23, 8, "dark-blue button with the white outline of a printer, raised", blue_button(False, 'printer'))
    add(409, 25, 2, 8, "an etched line: grey pixel and 24 black above, 25 white below", etched)
    add(411, 166, 29, 8, "banner: the maker's name, black on white", banner(BLACK, WHITE, True, True),
        palette=[BLACK, WHITE])
    add(412, 338, 74, 8, "the banner of 395, black on white", banner(BLACK, WHITE, False, True),
        palette=[BLACK, WHITE])
    for ident, part in ((413, 'text'), (414, 'drawing'), (415, 'photo'), (416, 'logo')):
        add(ident, 59, 67, 24, f"a sample page with a shadow, its {part} in full colour and the rest faded",
            sample_page(part))
    add(417, 42, 22, 8, "silver button with a checklist glyph, the first box ticked in green, raised", checklist_button(False))
    add(418, 42, 22, 4, "the checklist button, pressed", checklist_button(True), table=7,
        palette=BUTTON_418_COLOURS)
    add(419, 42, 22, 8, "silver button with a blue curved arrow leading into a diskette, raised", diskette_button(False))
    add(420, 42, 22, 8, "the diskette button, pressed", diskette_button(True))
    add(486, 29, 25, 8, "a small logo on green", small_logo)
    add(534, 29, 20, 4, "a printer with a sheet in its output and a box cabled to it at its left, on magenta",
        printer_box(False))
    add(535, 32, 23, 4, "the printer and box of 534 with a further unit beneath the printer, on magenta",
        printer_box(True))
    add(539, 32, 32, 24, "a document showing a flower, on green, with a grey-handled magnifying glass over it",
        flower_document('zoom'))
    add(540, 32, 32, 24, "the flower document, all in grey", flower_document('grey'))
    add(541, 32, 32, 24, "the flower document, plain", flower_document('plain'))
    add(542, 3, 1, 24, "three black pixels", solid(BLACK))
    add(562, 51, 22, 4, "a computer and a printer with a blue arrow each way between them, on magenta",
        computer_printer)
    add(584, 613, 372, 8, "the circuit-board picture of 403 without the name", circuit_board(False))

    add(585, 613, 372, 8, "the circuit-board picture, tinted blue, without the name",
        circuit_board(False, tint=(0x90, 0xA8, 0xE0)))
    for ident, (source, shows) in zip(range(613, 620), (
            ('tray 1', "the printer over a tray numbered 1"), ('tray 2', "the printer over a tray numbered 2"),
            ('tray 3', "the printer over a tray numbered 3"),
            ('manual feed', "a sheet pushed up into the printer by hand, a blue arrow beside it"),
            ('envelope feeder', "an envelope under the printer"),
            ('automatic tray selection', "three drawers under the printer, a blue arrow picking one"),
            ('large-capacity tray', "a deep tray under the printer holding a tall stack"))):
        add(ident, 32, 32, 8, f"paper source glyph, {source}: {shows}", icon_scene(PAPER_SOURCES[source], SILVER))
    add(631, 59, 67, 24, "a sample page with a shadow, all of it in full colour", sample_page('all'))
    add(706, 16, 16, 8, "spin button: arrow up", spin_button(True))
    add(707, 16, 16, 8, "spin button: arrow down", spin_button(False))
    for ident, (shows, frame, rotated) in zip(range(810, 814), (
            ("portrait", 'P', False), ("landscape", 'L', False), ("rotated portrait", 'P', True),
            ("rotated landscape", 'L', True))):
        add(ident, 16, 16, 8, f"small orientation glyph: {shows}", orientation_preview(frame, rotated))
    for ident, (shows, scene) in zip(range(893, 897), (
            ("face-up output", [('tray',), ('stack', 6, 14, 20, 10, 3)]),
            ("face-down output", [('tray',), ('stack', 6, 14, 20, 10, 3, 'silver')]),
            ("stapled output", [('sheet', 'P', {'lines': False}), ('corner_staple', 'P', 'tl')] + [
                ('rect', 12, y, 9, 1, 'silver') for y in (11, 14, 17, 20, 23)]),
            ("booklet output, open at its fold", [('rect', 2, 6, 28, 20, 'white', 'black'),
                                                  ('dashed', [(16, 7), (16, 24)])]))):
        add(ident, 32, 32, 8, f"output glyph: {shows}", icon_scene(scene, SILVER))
    add(922, 149, 33, 8, "the maker's short logo in white on dark blue", logo(WHITE, DARK_BLUE))
    add(976, 32, 32, 8, "a colour wheel on silver", wheel)
    add(980, 32, 32, 8, "a grey ramp from black to white", grey_ramp)
    runs = ((1222, 'sheet'), (1230, 'printer'), (1238, 'staple'), (1246, 'punch'))
    for start, glyph in runs:
        for k, state in enumerate(STATES):
            add(start + k, 24, 24, 8, f"toolbar button, {glyph} glyph, {state}", face(GLYPHS[glyph], state))
    for k, state in enumerate(STATES[:2]):
        add(1254 + k, 24, 24, 8, f"toolbar button, fold glyph (a sheet folded down its middle), {state}", face(GLYPHS['fold'], state))
    for ident, (shows, frame, rotated) in zip(range(1234, 1238), (
            ("portrait", 'P', False), ("landscape", 'L', False), ("rotated portrait", 'P', True),
            ("rotated landscape", 'L', True))):
        add(ident, 48, 48, 8, f"orientation preview: {shows}, drawn for its 48 pixels", orientation_preview(frame, rotated))
    add(1256, 64, 64, 8, "preview of one-sided printing: a sheet with a bold 1", one_sided_preview)
    add(1257, 64, 64, 8, "preview of two-sided printing", icon_scene([('binding', 'P', 'left')], SILVER))
    return b


BITMAPS = _build()

# Pairs of bitmaps that are the same picture on purpose, each with the reason.
# Every other two bitmaps must differ in their pixels (a test of the DLL holds
# the pictures to this).
SAME_PICTURES = {
}

# Families of bitmaps by what they are: the ground each member sits on, how
# many pixels in from the edge the ground shows (a bevelled button's face
# lies inside its bevel), whether the host masks that ground as a key colour,
# and the members. Every member shows the family's ground; on a keyed ground
# the key colour appears only as the ground, and no pixel blends into it.
GROUNDS = {
    'sheet glyphs': (SILVER, 0, False, (390, 391)),
    'sheet glyphs for masking': (MAGENTA, 0, True, (392, 393)),
    'emblem': (SILVER, 0, False, (394,)),
    'bevelled buttons': (SILVER, 2, False, (396, 397, 398, 400, 401, 402, 417, 418, 419, 420, 706, 707)),
    'banners': (SILVER, 0, False, (395,)),
    'two-colour banners': (WHITE, 0, False, (411, 412)),
    'logos on the key': (LIME, 0, True, (399, 486)),
    'reversed logo': (DARK_BLUE, 0, False, (922,)),
    'dark-blue buttons': (BUTTON_BLUE, 2, False, (405, 406, 407, 408)),
    'sample pages': (SILVER, 0, False, (413, 414, 415, 416, 631)),
    'devices for masking': (MAGENTA, 0, True, (534, 535, 562)),
    'documents for masking': (LIME, 0, True, (539, 540, 541)),
    'paper path glyphs': (SILVER, 0, False, tuple(range(613, 620)) + (893, 894, 895, 896)),
    'orientation': (SILVER, 0, False, (810, 811, 812, 813, 1234, 1235, 1236, 1237)),
    'previews': (SILVER, 0, False, (1256, 1257)),
    'toolbar buttons': (SILVER, 1, False, tuple(range(1222, 1226)) + tuple(range(1230, 1234)) +
                        tuple(range(1238, 1242)) + tuple(range(1246, 1250)) + (1254, 1255)),
    'colour wheel': (SILVER, 0, False, (976,)),
}
# Bitmaps that are all picture, edge to edge, with no ground of their own.
EDGE_TO_EDGE = (403, 404, 409, 542, 584, 585, 980)

# Bitmaps whose subject has colours of its own (the maker's emblem and logos,
# printed sample content, a colour wheel): they may use the signal colours as
# they are. Every other bitmap names the meanings its signal colours carry
# (picture_language.py): a signal colour it shows means that, or nothing.
SUBJECT_COLOURS = (394, 395, 399, 403, 411, 412, 413, 414, 415, 416, 486, 539, 540, 541, 584, 585, 631, 922,
                   976, 980)
SPEAKS = {
    391: ('special',), 393: ('special',),
    396: ('move',), 397: (), 398: ('move',), 400: ('move',), 401: (), 402: ('move',),
    417: ('go',), 418: ('go',), 419: ('move',), 420: ('move',), 562: ('move',),
    616: ('move',), 618: ('move',), 895: ('staple',),
    896: ('fold',), 1238: ('staple',), 1239: ('staple',), 1241: ('staple',), 1254: ('fold',), 1255: ('fold',), 1257: ('bound',),
}
