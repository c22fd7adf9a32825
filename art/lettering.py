"""Lettering of the banners and logos, set in a font that a Debian package
provides (fonts-dejavu-core), so the output does not depend on the fonts a
machine happens to have."""

from PIL import ImageDraw, ImageFont

FONT_DIR = '/usr/share/fonts/truetype/dejavu/'
BOLD = FONT_DIR + 'DejaVuSans-Bold.ttf'
REGULAR = FONT_DIR + 'DejaVuSans.ttf'

# The maker's own name and product word; no real maker's name.
MAKER = 'QX Print'
PRODUCT = 'Studio'
SHORT_LOGO = 'QX'


def letter(img, text, xy, size, rgb, bold=True, smooth=True, anchor='la'):
    """Draw text onto a Pillow image; without smoothing every pixel is
    either the text colour or left alone (for two-colour pictures)."""
    draw = ImageDraw.Draw(img)
    draw.fontmode = 'L' if smooth else '1'
    font = ImageFont.truetype(BOLD if bold else REGULAR, size)
    draw.text(xy, text, fill=rgb, font=font, anchor=anchor)


def text_width(text, size, bold=True):
    font = ImageFont.truetype(BOLD if bold else REGULAR, size)
    left, _, right, _ = font.getbbox(text)
    return right - left
