"""The icons and cursors as a user sees them, pixel by pixel: marks stand
apart and show whole, nothing runs past the image edge, arrow heads read
at every size, and the signal colours keep their meanings."""

import os
import sys
import unittest

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'art'))
sys.path.insert(0, HERE)

import bitmaps  # noqa: E402
import cursors  # noqa: E402
import icon_formats  # noqa: E402
import icon_table  # noqa: E402
import known_faults  # noqa: E402
import picture_language  # noqa: E402
import pixel_checks  # noqa: E402
import palette  # noqa: E402
import render  # noqa: E402
import scene as scenes  # noqa: E402
from canvas import Canvas  # noqa: E402

SHEET = ('rect', 4, 4, 24, 24, 'white', 'black')


SHEET_L = ('rect', 2, 8, 26, 17, 'white', 'black')


def cells_arrow(c, shaft, rows):
    """A level arrow drawn cell by cell, as a pixel grid draws one, pointing
    right: a `shaft` pixels wide shaft, a head of `rows` rows."""
    with c.mark('arrow'):
        cells = [(x, 16 + t) for x in range(4, 24) for t in range(shaft)]
        cells += [(28 - k, 16 + t) for k in range(rows) for t in range(-k - (shaft - 1), k + 1)]
        c.device_pixels(cells, palette.BLUE)


scenes.STEPS['cells_arrow'] = cells_arrow


class CheckFixtures(unittest.TestCase):
    """The check itself, on small scenes that show each fault (the rule it
    breaks, or None for a scene that passes)."""

    CASES = [
        # apart: marks, frames, arrows, text lines and grids keep a pixel of ground between them
        ("two staples one pixel apart", [SHEET, ('staple', 12, 16, 'h'), ('staple', 19, 16, 'h')], None),
        ("two staples touching", [SHEET, ('staple', 12, 16, 'h'), ('staple', 18, 16, 'h')], 'apart: staple'),
        ("two staples meeting at a corner", [SHEET, ('staple', 12, 16, 'h'), ('staple', 18, 18, 'h')],
         'apart: staple'),
        ("holes one pixel in from the sheet's edge", [SHEET, ('holes', (4, 4, 24, 24), 'left', '2')], None),
        ("holes against the sheet's edge", [SHEET, ('holes', (3, 4, 24, 24), 'left', '2')], 'apart: hole'),
        ("an arrow pointing at a sheet, a pixel short", [SHEET_L, ('arrow', [(16, 1), (16, 7)], 'move', 2)], None),
        ("an arrow whose tip touches the sheet", [SHEET_L, ('arrow', [(16, 1), (16, 8)], 'move', 2)],
         'apart: arrow'),
        ("an arrow head crossing the sheet's outline", [SHEET_L, ('arrow', [(16, 14), (16, 27)], 'move', 2)],
         'apart: arrow'),
        ("text lines running through a letter", [('sheet', 'P'), ('big_letter', 12, 8)], 'apart: letter A'),
        ("a letter on a sheet without lines", [('sheet', 'P', {'lines': False}), ('big_letter', 12, 8)], None),
        ("a tile against the sheet's outline", [('sheet', 'P', {'lines': False}),
                                                ('rect', 10, 4, 14, 10, 'cyan', 'black')], 'apart: rect frame'),
        ("two sheets side by side, outline on outline",
         [('rect', 2, 6, 14, 20, 'white', 'black'), ('rect', 16, 6, 14, 20, 'white', 'black')], 'apart: rect frame'),
        ("a sheet lying over another", [('rect', 2, 6, 14, 20, 'white', 'black'),
                                        ('rect', 10, 4, 14, 20, 'white', 'black')], None),
        ("two tiles side by side, the design joining them",
         [('join', 'frame', 'frame'), ('rect', 2, 6, 14, 20, 'white', 'black'),
          ('rect', 16, 6, 14, 20, 'white', 'black')], None),
        ("a dot on the frame's outline", [SHEET, ('dots', 6, 6, 23, 20, 4, 2)], 'apart: dot'),
        ("dots run together", [SHEET, ('dots', 6, 6, 20, 20, 2, 2)], 'apart: dot'),
        # whole: nothing drawn later hides part of a mark
        ("a letter half under a later box", [SHEET, ('label', '2', 14, 14), ('rect', 12, 17, 10, 8, 'silver', 'black')],
         'whole: letter 2'),
        ("a letter standing clear inside a box", [SHEET, ('label', '2', 14, 14)], None),
        # closed: a fill stays inside its outline
        ("a sheet drawn as white without an outline", [('rect', 4, 4, 24, 24, 'white')], 'closed: '),
        ("a sheet outlined on three sides", [('poly', [(4, 4), (28, 4), (28, 28), (4, 28)], 'white'),
                                             ('path', [(4, 4), (4, 27), (27, 27)], 'black', 1)], 'closed: '),
        ("an outline cut open by a later step", [SHEET, ('rect', 27, 8, 1, 10, 'white')], 'closed: '),
        ("a tile whose outline lies past the image's edge", [('rect', -1, 4, 12, 12, 'cyan', 'black')],
         'closed: the fill'),
        ("white meeting the background where the design says so", [('leave_open',), ('rect', 4, 4, 24, 24, 'white')],
         None),
        # margin: a grid sits evenly in its frame
        ("dots with even margins", [('rect', 3, 3, 26, 26, 'white', 'black'), ('dots', 6, 6, 19, 19, 4, 3)], None),
        ("dots with a wider margin at the right and bottom",
         [('rect', 3, 3, 26, 26, 'white', 'black'), ('dots', 5, 5, 19, 19, 4, 3)], 'margin: '),
        ("a layout of tiles off centre", [('sheet', 'P', {'lines': False}), ('rect', 10, 4, 5, 5, 'cyan', 'black'),
                                          ('rect', 16, 4, 5, 5, 'cyan', 'black')], 'margin: '),
        # arrow: one arrow for the set
        ("an arrow with a one-pixel shaft at 32", [('arrow', [(4, 16), (28, 16)], 'move', 1)], 'arrow: '),
        ("a cell-drawn arrow with a one-pixel shaft", [('cells_arrow', 1, 3)], 'arrow: '),
        ("a cell-drawn arrow of the one form", [('cells_arrow', 2, 4)], None),
        ("a head drawn as a scaled triangle", [('path', [(4, 16), (24, 16)], 'move', 2),
                                               ('poly', [(24, 12), (28, 16), (24, 20)], 'move')], 'move: '),
        # move: blue is movement
        ("a blue tile", [SHEET, ('rect', 10, 10, 6, 6, 'move')], 'move: '),
        # edge: nothing past the image's edge
        ("a box past the right edge", [('rect', 20, 4, 14, 10, 'white', 'black')], 'edge: '),
    ]

    def test_cases(self):
        for name, scene, fault in self.CASES:
            with self.subTest(name):
                found = ' | '.join(pixel_checks.faults(scene, 32, 4))
                if fault is None:
                    self.assertEqual(found, '')
                else:
                    self.assertIn(fault, found)

    def test_arrows_at_every_size(self):
        """The one arrow passes at each size it is drawn for."""
        for size in (16, 24, 32, 48):
            for way in (((4, 16), (28, 16)), ((16, 28), (16, 4)), ((4, 4), (26, 26))):
                with self.subTest(size=size, way=way):
                    self.assertEqual(pixel_checks.faults([('arrow', list(way), 'move', 2)], size, 4), [])

    def test_two_colour_images_keep_marks_apart_by_tone(self):
        # Navy and grey both turn black in two colours: the staple vanishes
        # into a grey sheet there, though it reads in sixteen colours.
        scene = [('rect', 4, 4, 24, 24, 'grey', 'black'), ('staple', 16, 16, 'h')]
        self.assertEqual(pixel_checks.faults(scene, 32, 4), [])
        self.assertIn('tone: ', ' '.join(pixel_checks.faults(scene, 32, 1)))

    def test_declared_edge_crossing_passes(self):
        scene = [('rect', 20, 4, 14, 10, 'white', 'black')]
        self.assertEqual(pixel_checks.faults(scene, 32, 4, may_cross_edge=True), [])


class ArrowHeads(unittest.TestCase):
    """A head drawn for its size: from the tip back each row is wider than
    the last, so the direction reads (a scaled triangle at small sizes
    comes out as a bar across the shaft)."""

    WAYS = {'up': ((16, 28), (16, 4)), 'down': ((16, 4), (16, 28)),
            'left': ((28, 16), (4, 16)), 'right': ((4, 16), (28, 16))}

    def widths_from_tip(self, pixels, way):
        lines = pixels if way in ('up', 'down') else [list(col) for col in zip(*pixels)]
        widths = [sum(1 for p in line if p[3]) for line in lines]
        drawn = [w for w in widths if w]
        return drawn if way in ('up', 'left') else drawn[::-1]

    def test_heads_widen_from_the_tip(self):
        for size in (16, 24, 32, 48):
            for shaft in (1, 2):
                for way, points in self.WAYS.items():
                    with self.subTest(size=size, shaft=shaft, way=way):
                        pixels = render.render([('arrow', list(points), 'move', shaft)], size, 4)
                        widths = self.widths_from_tip(pixels, way)
                        shaft_px = widths[-1]
                        head = widths[:widths.index(max(widths)) + 1]
                        self.assertGreaterEqual(len(head), 2, widths)
                        self.assertEqual(head, sorted(set(head)), widths)
                        self.assertGreaterEqual(max(widths), shaft_px + 4, widths)


def images():
    for icon in icon_formats.group_order(icon_table.ICONS):
        for size, bits in icon_formats.formats(icon):
            yield icon, f'{size}x{size} {bits}-bit', icon_table.ICONS[icon][1], size, bits
    for group, (_, _, scene) in sorted(cursors.CURSORS.items()):
        yield f'cursor {group}', '', scene, 32, 4


def against_known(test, found, known, what):
    """Fails on a fault not listed as known and on a listed picture that no
    longer has it; prints what is still known to fail."""
    new, stale = [], []
    for rule, pictures in known.items():
        faulty = {picture for picture, _ in found.get(rule, [])}
        new += [f'{picture}: {fault}' for picture, fault in found.get(rule, []) if picture not in pictures]
        stale += [f'{rule}: {picture}' for picture in sorted(pictures - faulty, key=str)]
        if pictures:
            print(f'{what} still known to break "{rule}": {" ".join(str(p) for p in sorted(pictures, key=str))}',
                  file=sys.stderr)
    test.assertEqual(new, [], '\n' + '\n'.join(new))
    test.assertEqual(stale, [], '\npass now; remove them from tests/art/known_faults.py:\n' + '\n'.join(stale))


class EditionPictures(unittest.TestCase):
    def test_every_image_passes_the_pixel_checks(self):
        found = {}
        for picture, image, scene, size, bits in images():
            for fault in pixel_checks.faults(scene, size, bits, may_cross_edge=picture in icon_table.CROSSES_EDGE,
                                             subject_colours=picture in icon_table.SUBJECT_COLOURS,
                                             cursor=str(picture).startswith('cursor')):
                rule = fault.split(':')[0]
                found.setdefault(rule, []).append((picture, f'{image} {fault}'))
        self.assertLessEqual(set(found), set(pixel_checks.RULES))
        against_known(self, found, known_faults.KNOWN_FAULTS, 'pictures')

    def test_language(self):
        """Signal colours speak through their meaning: a scene names red,
        blue, maroon, yellow... by meaning ('stop', 'move', 'bound',
        'special'), so that each colour means one thing across the set,
        cursors included; no picture spells a Latin letter in place of a
        sign (a user of the Chinese library reads no meaning into one; the
        orientation letter A is a drawing of the page, not a label); and no
        two group icons are the same picture."""
        found = {}
        every_scene = [(icon, scene) for icon, (_, scene) in icon_table.ICONS.items()]
        every_scene += [(f'cursor {group}', scene) for group, (_, _, scene) in cursors.CURSORS.items()]
        for picture, scene in every_scene:
            for steps in (scene.values() if isinstance(scene, dict) else [scene]):
                for step in steps:
                    if step[0] == 'label' and any('A' <= ch.upper() <= 'Z' for ch in step[1]):
                        found.setdefault('letter', []).append((picture, f'a label reads {step[1]!r}'))
        hues = set(picture_language.SIGNAL_HUES) | {'yellow'}
        scenes = [(icon, scene) for icon, (_, scene) in icon_table.ICONS.items() if icon not in icon_table.SUBJECT_COLOURS]
        scenes += [(f'cursor {group}', scene) for group, (_, _, scene) in cursors.CURSORS.items()]
        for picture, scene in scenes:
            designs = scene.values() if isinstance(scene, dict) else [scene]
            for steps in designs:
                for step in steps:
                    args = list(step[1:])
                    if args and isinstance(args[-1], dict):
                        args = args[:-1] + list(args[-1].values())
                    named = [a for a in args if isinstance(a, str) and a in hues]
                    if named:
                        found.setdefault('colour', []).append((picture, f'{step[0]} in {named[0]}'))
        first_with = {}
        for icon in icon_formats.group_order(icon_table.ICONS):
            shown = tuple(map(tuple, render.render(icon_table.ICONS[icon][1], 32, 4)))
            if shown in first_with and frozenset((first_with[shown], icon)) not in SAME_ON_PURPOSE:
                found.setdefault('alike', []).append((icon, f'the same picture as {first_with[shown]}'))
            first_with.setdefault(shown, icon)
        against_known(self, found, known_faults.KNOWN_LANGUAGE_FAULTS, 'scenes')


def bitmap_family(ident):
    for name, (ground, inset, keyed, members) in bitmaps.GROUNDS.items():
        if ident in members:
            return name, ground, inset, keyed
    return None, None, 0, False


class BitmapFixtures(unittest.TestCase):
    """The bitmap checks on small pictures that show each fault."""

    @staticmethod
    def picture(ground, draw, smooth=False, size=16):
        c = Canvas(size, smooth=smooth, grid=size)
        c.fill_rect(0, 0, size, size, ground)
        draw(c)
        return bitmaps.image(c)

    def test_cases(self):
        disc = lambda c: c.disc(8, 8, 5, palette.NAVY)  # noqa: E731
        tick = lambda c: c.fill_rect(5, 5, 6, 2, palette.RED)  # noqa: E731
        cases = [
            ("a smoothed disc on the key", self.picture(palette.LIME, disc, smooth=True),
             dict(ground=palette.LIME, keyed=True, subject=True), 'key: '),
            ("a crisp disc on the key", self.picture(palette.LIME, disc),
             dict(ground=palette.LIME, keyed=True, subject=True), None),
            ("a smoothed disc on a ground that is no key", self.picture(palette.SILVER, disc, smooth=True),
             dict(ground=palette.SILVER, subject=True), None),
            ("a glyph on white in a family on silver", self.picture(palette.WHITE, disc),
             dict(ground=palette.SILVER, subject=True), 'ground: '),
            ("a button whose face is silver inside its bevel",
             self.picture(palette.SILVER, lambda c: bitmaps.bevel(c, 0, 0, 16, 16, False)),
             dict(ground=palette.SILVER, inset=2, subject=True), None),
            ("a red tick that means nothing", self.picture(palette.SILVER, tick), dict(ground=palette.SILVER),
             "colour: 12 pixels of the colour that means 'stop'"),
            ("a red bar that means off", self.picture(palette.SILVER, tick),
             dict(ground=palette.SILVER, speaks=('stop',)), None),
        ]
        for name, img, kw, fault in cases:
            with self.subTest(name):
                found = ' | '.join(pixel_checks.bitmap_faults(img, **kw))
                if fault is None:
                    self.assertEqual(found, '')
                else:
                    self.assertIn(fault, found)


class EditionBitmaps(unittest.TestCase):
    def test_every_bitmap_has_one_family_or_none_by_design(self):
        for ident in bitmaps.BITMAPS:
            with self.subTest(bitmap=ident):
                families = [n for n, (_, _, _, members) in bitmaps.GROUNDS.items() if ident in members]
                self.assertEqual(len(families) + (ident in bitmaps.EDGE_TO_EDGE), 1, families)
        named = set(bitmaps.SPEAKS) | set(bitmaps.SUBJECT_COLOURS) | set(bitmaps.EDGE_TO_EDGE)
        self.assertLessEqual(named, set(bitmaps.BITMAPS))

    def test_grounds_keys_and_colours(self):
        faults = []
        for ident, design in sorted(bitmaps.BITMAPS.items()):
            _, ground, inset, keyed = bitmap_family(ident)
            img = design['paint'](design['width'], design['height'])
            faults += [f'bitmap {ident}: {f}' for f in pixel_checks.bitmap_faults(
                img, ground, inset, keyed, bitmaps.SPEAKS.get(ident, ()), ident in bitmaps.SUBJECT_COLOURS)]
        self.assertEqual(faults, [], '\n' + '\n'.join(faults))

    def test_bitmaps_drawn_from_scenes_keep_the_icons_rules(self):
        faults = []
        for ident, design in sorted(bitmaps.BITMAPS.items()):
            paint = design['paint']
            if hasattr(paint, 'scene'):
                size = getattr(paint, 'scene_size', design['width'])
                faults += [f'bitmap {ident}: {f}' for f in pixel_checks.faults(paint.scene, size, design['bits'])]
        self.assertEqual(faults, [], '\n' + '\n'.join(faults))


SAME_ON_PURPOSE = {frozenset(pair) for pair in icon_table.SAME_PICTURES}


if __name__ == '__main__':
    unittest.main()
