"""The steps that every family of pictures shares: the portrait and
landscape sheets and the on/off badges."""

P = ('sheet', 'P')
L = ('sheet', 'L')
ON = ('badge', 'on')
OFF = ('badge', 'off')


def profile(*points):
    """A sheet seen edge on, as it lies after folding."""
    return ('path', list(points), 'navy', 2)
