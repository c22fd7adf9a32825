"""The steps that every family of pictures shares: the portrait and
landscape sheets and the on/off and automatic badges."""

P = ('sheet', 'P')
L = ('sheet', 'L')
ON = ('badge', 'on')
OFF = ('badge', 'off')
AUTO = ('badge', 'auto')


def profile(*plan, printed=None, top=4, height=15, every=3):
    """A folded sheet standing on its edge, its folds upright: `plan` is its
    bottom edge seen from above, (x, z) with z towards the viewer (see the
    `folded` shape); `printed` names the printed face where it matters."""
    return ('folded', list(plan), printed, top, height, every)
