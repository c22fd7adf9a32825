"""Colours of the pictures and the standard 16-colour table of 4-bit images."""

# The platform's standard 16-colour table, in its index order (red, green, blue).
STANDARD16 = (
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0x80, 0x80, 0x80),
    (0xC0, 0xC0, 0xC0), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
)

BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, GREY, SILVER, RED, LIME, YELLOW, \
    BLUE, MAGENTA, CYAN, WHITE = STANDARD16

# The colours a scene may name by hue.
HUES = {
    'black': BLACK, 'white': WHITE, 'grey': GREY, 'silver': SILVER, 'navy': NAVY, 'blue': BLUE,
    'red': RED, 'maroon': MAROON, 'green': GREEN, 'lime': LIME, 'yellow': YELLOW, 'olive': OLIVE,
    'teal': TEAL, 'cyan': CYAN, 'purple': PURPLE, 'magenta': MAGENTA,
}


def nearest16(rgb):
    """Index of the standard colour closest to rgb."""
    r, g, b = rgb
    best, best_d = 0, None
    for i, (pr, pg, pb) in enumerate(STANDARD16):
        d = (r - pr) ** 2 + (g - pg) ** 2 + (b - pb) ** 2
        if best_d is None or d < best_d:
            best, best_d = i, d
    return best
