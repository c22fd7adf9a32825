"""Lettering of the banners and logos, set in the font files that fonts.txt
names (a Debian package provides them), so the output does not depend on the
fonts a machine happens to have."""

import os

from PIL import ImageDraw, ImageFont


def _font_files():
    """fonts.txt as {role: file}."""
    files = {}
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'fonts.txt'), encoding='utf-8') as f:
        for line in f:
            if line.strip() and not line.startswith('#'):
                role, path, _package = line.split()
                files[role] = path
    return files


_FILES = _font_files()
BOLD = _FILES['bold']
REGULAR = _FILES['regular']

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
