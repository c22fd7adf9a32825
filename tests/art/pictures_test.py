"""The icons and cursors as a user sees them, pixel by pixel: marks stand
apart and show whole, nothing runs past the image edge, arrow heads read
at every size, and the signal colours keep their meanings."""

import os
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'art'))

import cursors  # noqa: E402
import icon_formats  # noqa: E402
import icon_table  # noqa: E402
import picture_language  # noqa: E402
import pixel_checks  # noqa: E402
import render  # noqa: E402

SHEET = ('rect', 4, 4, 24, 24, 'white', 'black')


class MarksFixtures(unittest.TestCase):
    """The check itself, on small scenes that show each fault."""

    CASES = [
        ("two staples one pixel apart", [SHEET, ('staple', 12, 16, 'h'), ('staple', 19, 16, 'h')], None),
        ("two staples touching", [SHEET, ('staple', 12, 16, 'h'), ('staple', 18, 16, 'h')], 'touches staple'),
        ("two staples meeting at a corner", [SHEET, ('staple', 12, 16, 'h'), ('staple', 18, 18, 'h')],
         'touches staple'),
        ("holes one pixel in from the sheet's edge", [SHEET, ('holes', (4, 4, 24, 24), 'left', '2')], None),
        ("holes against the sheet's edge", [SHEET, ('holes', (3, 4, 24, 24), 'left', '2')], 'touches an outline'),
        ("a letter half under a later box", [SHEET, ('label', '2', 14, 14), ('rect', 12, 17, 10, 8, 'silver', 'black')],
         'hidden'),
        ("a letter standing clear inside a box", [SHEET, ('label', '2', 14, 14)], None),
        ("a box past the right edge", [('rect', 20, 4, 14, 10, 'white', 'black')], 'past the image edge'),
    ]

    def test_cases(self):
        for name, scene, fault in self.CASES:
            with self.subTest(name):
                found = ' '.join(pixel_checks.faults(scene, 32, 4))
                if fault is None:
                    self.assertEqual(found, '')
                else:
                    self.assertIn(fault, found)

    def test_two_colour_images_keep_marks_apart_by_tone(self):
        # Navy and grey both turn black in two colours: the staple vanishes
        # into a grey sheet there, though it reads in sixteen colours.
        scene = [('rect', 4, 4, 24, 24, 'grey', 'black'), ('staple', 16, 16, 'h')]
        self.assertEqual(pixel_checks.faults(scene, 32, 4), [])
        self.assertIn('own tone', ' '.join(pixel_checks.faults(scene, 32, 1)))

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
            yield f'icon {icon} {size}x{size} {bits}-bit', icon, icon_table.ICONS[icon][1], size, bits
    for group, (_, _, scene) in sorted(cursors.CURSORS.items()):
        yield f'group cursor {group}', None, scene, 32, 4


class EditionPictures(unittest.TestCase):
    def test_marks_stand_apart_whole_and_inside(self):
        faults = []
        for name, icon, scene, size, bits in images():
            crosses = icon in icon_table.CROSSES_EDGE
            faults += [f'{name}: {f}' for f in pixel_checks.faults(scene, size, bits, may_cross_edge=crosses)]
        self.assertEqual(faults, [], '\n' + '\n'.join(faults))

    def test_signal_colours_speak_through_their_meaning(self):
        """A scene names red, blue, navy... by meaning ('stop', 'move',
        'staple'), so that a colour means one thing across the set."""
        misuse = []
        for icon, (_, scene) in icon_table.ICONS.items():
            if icon in icon_table.SUBJECT_COLOURS:
                continue
            designs = scene.values() if isinstance(scene, dict) else [scene]
            for steps in designs:
                for step in steps:
                    args = list(step[1:])
                    if args and isinstance(args[-1], dict):
                        args = args[:-1] + list(args[-1].values())
                    hues = [a for a in args if isinstance(a, str) and a in picture_language.SIGNAL_HUES]
                    if hues:
                        misuse.append(f'icon {icon}: {step[0]} in {hues[0]}')
        self.assertEqual(misuse, [], '\n' + '\n'.join(misuse))


if __name__ == '__main__':
    unittest.main()
