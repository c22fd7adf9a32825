"""The small sizes and the deep images, as they are stored: every image of
a group icon that is not 32 x 32 is a pixel grid of art/small/ (or a
drawing that says it is made for its size), shown exactly at every depth;
and every 8-, 24- and 32-bit image is its crisp design or that design
refined at its edges, with no colour the design lacks."""

import os
import struct
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'art'))

import generate  # noqa: E402
import icon_formats  # noqa: E402
import icon_table  # noqa: E402
import render  # noqa: E402
import small  # noqa: E402
from palette import BLACK, STANDARD16, WHITE  # noqa: E402

NEIGHBOURS = [(dx, dy) for dy in (-1, 0, 1) for dx in (-1, 0, 1) if dx or dy]


def decode(payload):
    """An RT_ICON image as rows of (r, g, b, a), top row first: what a
    host draws from it (for 32 bits, the alpha channel; else the mask)."""
    _, width, height2, _, bits = struct.unpack_from('<IiiHH', payload)
    height = height2 // 2
    offset = 40
    table = []
    if bits <= 8:
        for i in range(1 << bits):
            b, g, r, _ = payload[offset + 4 * i: offset + 4 * i + 4]
            table.append((r, g, b))
        offset += 4 << bits
    stride = ((width * bits + 31) // 32) * 4
    mask_stride = ((width + 31) // 32) * 4
    mask_offset = offset + stride * height
    rows = []
    for y in range(height):
        line = payload[offset + stride * (height - 1 - y):]
        mask = payload[mask_offset + mask_stride * (height - 1 - y):]
        row = []
        for x in range(width):
            clear = mask[x // 8] >> (7 - x % 8) & 1
            if bits == 32:
                b, g, r, a = line[4 * x: 4 * x + 4]
                row.append((r, g, b, a) if a else (0, 0, 0, 0))
                continue
            if bits == 24:
                b, g, r = line[3 * x: 3 * x + 3]
                rgb = (r, g, b)
            else:
                per = 8 // bits
                index = line[x // per] >> (8 - bits * (x % per + 1)) & ((1 << bits) - 1)
                rgb = table[index]
            row.append((0, 0, 0, 0) if clear else rgb + (255,))
        rows.append(row)
    return rows


def stored(icon, size, bits):
    return decode(generate.icon_payload(icon, size, bits))


def near_extreme(rgb):
    """Off-white or off-black: every channel within 40 of one end, but not
    the end itself."""
    return rgb not in (BLACK, WHITE) and (all(v <= 40 for v in rgb) or all(v >= 215 for v in rgb))


def is_half(p, a, b):
    return all(abs(2 * v - (u + w)) <= 2 for v, u, w in zip(p[:3], a[:3], b[:3]))


def refinement_faults(crisp, deep, alpha):
    """How `deep` strays from refining `crisp`, in words. A refined pixel
    keeps its crisp colour or lies halfway between it and the crisp colour
    of a neighbour; the mask is the crisp one; only with `alpha` may a
    background pixel beside the picture be partly covered, in its
    neighbour's colour, below the mask's threshold."""
    height, width = len(crisp), len(crisp[0])
    found = []
    for y in range(height):
        for x in range(width):
            c, d = crisp[y][x], deep[y][x]
            if d == c:
                continue
            near = [crisp[y + dy][x + dx] for dx, dy in NEIGHBOURS
                    if 0 <= x + dx < width and 0 <= y + dy < height and crisp[y + dy][x + dx][3]]
            where = f'({x},{y}) #{d[0]:02x}{d[1]:02x}{d[2]:02x}/{d[3]} for #{c[0]:02x}{c[1]:02x}{c[2]:02x}/{c[3]}'
            if d[3] and near_extreme(d[:3]):
                found.append(f'{where}: a stray off-white or off-black')
            elif (d[3] == 0) != (c[3] == 0) and not (alpha and c[3] == 0 and d[3] < 128):
                found.append(f'{where}: the mask differs from the design')
            elif c[3] == 0:
                if not any(n[:3] == d[:3] for n in near):
                    found.append(f'{where}: an edge pixel in a colour of no neighbour')
            elif d[3] != 255:
                found.append(f'{where}: graded alpha inside the picture')
            elif not any(is_half(d, c, n) for n in near):
                found.append(f'{where}: neither the design\'s colour nor halfway to a neighbour\'s')
    return found


def undesigned(formats, grids, explicit):
    """The (icon, size) of every image that is not 32 x 32 and has neither a
    grid nor a declared drawing of its own."""
    return sorted({(icon, size) for icon, images in formats.items() for size, _ in images
                   if size != 32 and (icon, size) not in grids and (icon, size) not in explicit}, key=str)


DEPTH_COLOURS = {1: {BLACK, WHITE}, 4: set(STANDARD16)}


class GridFiles(unittest.TestCase):
    LEGEND = 'legend\n.  none\nk  black\nw  white\nend\n'

    CASES = [
        ('a grid that reads', LEGEND + 'grid 1 2\nkw\n.k\n', None),
        ('a row too short', LEGEND + 'grid 1 2\nkw\nk\n', 'a row of 1 characters'),
        ('a grid cut short', LEGEND + 'grid 1 2\nkw\n', '1 rows of 2'),
        ('a character not in the legend', LEGEND + 'grid 1 2\nkw\nkx\n', "'x' not in the legend"),
        ('a colour of no name', 'legend\nk  blackish\nend\n', 'neither a hue nor a meaning'),
        ('a legend without its end', 'legend\nk  black\n', 'no end'),
        ('one icon twice at one size', LEGEND + 'grid 1 2\nkw\nkw\ngrid 1 2\nkw\nkw\n', 'two grids at 2'),
        ('an element kind without its bracket', 'legend\nb  move  [arrow  the way\nend\n', 'one word in brackets'),
    ]

    def test_cases(self):
        for name, text, fault in self.CASES:
            with self.subTest(name):
                if fault is None:
                    self.assertEqual(small.parse(text)[(1, 2)].rows[1], [(0, 0, 0, 0), (0, 0, 0, 255)])
                else:
                    with self.assertRaisesRegex(small.GridError, fault):
                        small.parse(text)

    def test_each_run_of_a_declared_character_is_one_element(self):
        text = 'legend\n.  none\nb  move  [arrow]  two heads\n-  silver  [text]\nend\ngrid 1 4\nb..b\n.b.b\n....\n--.-\n'
        elements = small.parse(text)[(1, 4)].elements
        self.assertEqual(sorted((kind, sorted(cells)) for kind, cells in elements),
                         [('arrow', [(0, 0), (1, 1)]), ('arrow', [(3, 0), (3, 1)]),
                          ('text', [(0, 3), (1, 3)]), ('text', [(3, 3)])])


class ExtraSizes(unittest.TestCase):
    def test_an_extra_size_without_a_design_of_its_own_is_found(self):
        formats = {1: [(32, 4), (16, 4)], 2: [(32, 4), (48, 8)], 3: [(32, 4), (24, 8)]}
        self.assertEqual(undesigned(formats, {(1, 16): []}, {(3, 24): 'drawn on its grid'}), [(2, 48)])

    def test_every_extra_size_is_designed_for_itself(self):
        formats = {icon: icon_formats.formats(icon) for icon in icon_table.ICONS}
        self.assertEqual(undesigned(formats, small.GRIDS, small.EXPLICIT), [])
        for icon, size in small.EXPLICIT:
            with self.subTest(icon=icon, size=size):
                scene = icon_table.ICONS[icon][1]
                self.assertTrue(isinstance(scene, dict) and size in scene, 'a declared drawing the scene lacks')

    def test_every_grid_is_an_image_of_the_set_in_its_colours(self):
        for (icon, size), rows in sorted(small.GRIDS.items()):
            depths = [bits for s, bits in icon_formats.formats(icon) if s == size]
            with self.subTest(icon=icon, size=size):
                self.assertTrue(depths, 'a grid of an image the set does not hold')
                colours = {p[:3] for row in rows for p in row if p[3]}
                for bits in depths:
                    self.assertLessEqual(colours, DEPTH_COLOURS.get(bits, colours), f'{bits}-bit')
                    self.assertEqual(stored(icon, size, bits), rows, f'the {bits}-bit image')


def deep_images():
    for icon in icon_formats.group_order(icon_table.ICONS):
        for size, bits in icon_formats.formats(icon):
            if bits >= 8:
                yield icon, size, bits


class DeepImages(unittest.TestCase):
    W, K, G, S, C = WHITE + (255,), BLACK + (255,), (128, 128, 128, 255), (192, 192, 192, 255), (0, 255, 255, 255)
    N = (0, 0, 0, 0)

    def crisp(self):
        W, K, N = self.W, self.K, self.N
        return [[N, K, K, K], [N, K, W, W], [K, W, W, W], [K, W, W, W]]

    def with_pixel(self, x, y, p):
        rows = [list(r) for r in self.crisp()]
        rows[y][x] = p
        return rows

    CASES = [
        ('the design itself', None, None, None, False, None),
        ('a half step from white to the black across the edge', 2, 1, (128, 128, 128, 255), False, None),
        ('a background pixel half covered, 32 bits', 0, 1, (0, 0, 0, 127), True, None),
        ('filtered noise: off-white inside the white', 3, 3, (0xf9, 0xf9, 0xf9, 255), False, 'off-white'),
        ('filtered noise: off-black in the outline', 1, 0, (0x1c, 0x1c, 0x1c, 255), False, 'off-black'),
        ('a quarter step', 2, 1, (64, 64, 64, 255), False, 'halfway'),
        ('a colour from nowhere', 2, 2, (0, 255, 255, 255), False, 'halfway'),
        ('graded alpha inside the picture', 3, 2, (255, 255, 255, 192), True, 'graded alpha'),
        ('a background pixel covered in 8 bits', 0, 1, (0, 0, 0, 255), False, 'mask'),
        ('a background pixel covered past the mask', 0, 1, (0, 0, 0, 200), True, 'mask'),
        ('a background pixel half covered in no neighbour\'s colour', 0, 1, (0, 0, 255, 100), True, 'no neighbour'),
    ]

    def test_cases(self):
        for name, x, y, p, alpha, fault in self.CASES:
            with self.subTest(name):
                deep = self.crisp() if p is None else self.with_pixel(x, y, p)
                found = ' '.join(refinement_faults(self.crisp(), deep, alpha))
                if fault is None:
                    self.assertEqual(found, '')
                else:
                    self.assertIn(fault, found)

    def test_every_deep_image_refines_its_crisp_design(self):
        faults = []
        for icon, size, bits in deep_images():
            crisp = small.GRIDS.get((icon, size)) or stored(icon, size, 4)
            deep = stored(icon, size, bits)
            faults += [f'icon {icon} {size}x{size} {bits}-bit {f}' for f in refinement_faults(crisp, deep, bits == 32)]
        self.assertEqual(faults, [], '\n' + '\n'.join(faults))

    def test_round_edges_are_refined_not_copied(self):
        """A disc on a sheet: its deep images take half steps along its rim
        (the 32-bit one half covering the background beside it), where a
        copy of the crisp image would have none."""
        scene = [('rect', 4, 4, 24, 24, 'white', 'black'), ('disc', 16, 16, 7, 'black')]
        crisp = render.render(scene, 32, 4)
        for bits in (8, 24, 32):
            with self.subTest(bits=bits):
                deep = render.render(scene, 32, bits)
                self.assertEqual(refinement_faults(crisp, deep, bits == 32), [])
                self.assertIn((128, 128, 128, 255), {p for row in deep for p in row})
        rim = [('disc', 16, 16, 7, 'black')]
        edge = {p[3] for row in render.render(rim, 32, 32) for p in row}
        self.assertIn(render.HALF_COVER, edge)

if __name__ == '__main__':
    unittest.main()
