"""A scene is a sequence of steps, (shape name, arguments...), with colours
named by hue or by meaning (picture_language.py). `draw` hands each step
to the shape of that name: the common vocabulary of shapes.py and the
shapes of the families that need their own."""

import fold_shapes
import image_shapes
import small
from picture_language import colour_arg
from shapes import (arrow, arrows, badge, binding, centre_staples, cmyk, corner_staple, curve, dashed, disc,
                    dots, edge_staples, fan, gradient, hand, holes, label, magnifier, path, picture,
                    poly, printer, rect, ring, sheet, side_number, stack, staple, star, switch, tile, tray)

STEPS = {f.__name__: f for f in (
    sheet, staple, corner_staple, edge_staples, centre_staples, holes, binding, side_number,
    arrow, arrows, fan, stack, tray, printer, badge, star, label, rect, poly, path, dashed, disc, ring,
    curve, picture, dots, gradient, cmyk, switch, hand, magnifier, tile, arrows)}
STEPS.update(fold_shapes.STEPS)
# What a design declares for the pixel checks: two kinds of element that may
# touch in this picture, and fills that may meet the background.
STEPS['join'] = lambda c, kind, other: c.join(kind, other)
STEPS['leave_open'] = lambda c: c.leave_open()
STEPS.update(image_shapes.STEPS)
STEPS.update(small.STEPS)

def draw(c, scene):
    """Draw a scene: a sequence of (shape name, arguments...) steps."""
    for index, step in enumerate(scene):
        name, args = step[0], step[1:]
        c.begin_step(index, name)
        kwargs = {}
        if args and isinstance(args[-1], dict):
            kwargs = {k: colour_arg(v) for k, v in args[-1].items()}
            args = args[:-1]
        # A join names kinds of element, some of which share a word with a
        # meaning's colour ('staple', 'bound'): they stay words.
        STEPS[name](c, *(args if name == 'join' else [colour_arg(a) for a in args]), **kwargs)
