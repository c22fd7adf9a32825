"""Which images each group icon holds: (size, bits per pixel) in directory
order. Most icons are one 32 x 32 image in the standard 16 colours; the
groups below carry the same picture at further sizes and depths."""

STANDARD = (32, 4)

MULTI = {
    964: [(32, 4), (32, 1), (32, 8), (32, 24), (32, 32), (16, 4), (16, 8), (48, 8)],
    961: [(32, 4), (32, 1), (32, 8), (32, 24)],
    962: [(32, 4), (32, 1), (32, 8), (32, 24)],
    963: [(32, 4), (32, 1), (32, 8), (32, 24)],
    12198: [(32, 4), (32, 1), (32, 8), (32, 24)],
    814: [(32, 4), (32, 8), (16, 1)],
    815: [(32, 4), (32, 8), (16, 4)],
    816: [(32, 4), (32, 8), (16, 24)],
    819: [(32, 4), (32, 8), (48, 4)],
    965: [(32, 4), (32, 8), (24, 8)],
    971: [(32, 4), (32, 8), (32, 1)],
    986: [(32, 4), (32, 8), (32, 1)],
    966: [(32, 4), (32, 1)],
    967: [(32, 4), (32, 1)],
    968: [(32, 4), (32, 1)],
    969: [(32, 4), (32, 1)],
    478: [(32, 4), (32, 8)],
    693: [(32, 4), (32, 8)],
    694: [(32, 4), (32, 8)],
    970: [(32, 4), (32, 8)],
    972: [(32, 4), (32, 8)],
    973: [(32, 4), (32, 8)],
    974: [(32, 4), (32, 8)],
    975: [(32, 4), (32, 8)],
    12195: [(32, 4), (32, 8)],
}

# Pictures that are black and white by nature, stored in two colours.
MONOCHROME = (520, 645, 646, 648)


def formats(icon):
    if icon in MULTI:
        return MULTI[icon]
    if icon in MONOCHROME:
        return [(32, 1)]
    return [STANDARD]


def group_order(icons):
    """Named groups first, then numbered ones in ascending order."""
    named = sorted(i for i in icons if isinstance(i, str))
    numbered = sorted(i for i in icons if not isinstance(i, str))
    return named + numbered
