"""Device-independent bitmaps in the platform's published layouts: icon and
cursor images (colour plane plus 1-bit mask) and packed bitmaps.

Pictures arrive as rows of (r, g, b, a) tuples, top row first; everything
written here is bottom row first with rows padded to 4 bytes."""

import struct

from palette import STANDARD16, nearest16

HEADER_SIZE = 40


def stride(width, bits):
    return ((width * bits + 31) // 32) * 4


def info_header(width, height, bits, image_size, colours_used=0):
    return struct.pack('<IiiHHIIiiII', HEADER_SIZE, width, height, 1, bits, 0,
                       image_size, 0, 0, colours_used, 0)


def colour_table(colours, length):
    table = bytearray()
    for r, g, b in colours:
        table += bytes((b, g, r, 0))
    table += bytes(4 * (length - len(colours)))
    return bytes(table)


def pack_indices(rows, bits):
    """Pixel rows of palette indices (or 24/32-bit byte tuples) as DIB rows."""
    out = bytearray()
    width = len(rows[0])
    for row in reversed(rows):
        line = bytearray()
        if bits == 24:
            for r, g, b in row:
                line += bytes((b, g, r))
        elif bits == 32:
            for r, g, b, a in row:
                line += bytes((b, g, r, a))
        else:
            per_byte = 8 // bits
            for x in range(0, width, per_byte):
                byte = 0
                for k in range(per_byte):
                    v = row[x + k] if x + k < width else 0
                    byte |= v << (8 - bits * (k + 1))
                line.append(byte)
        line += bytes(stride(width, bits) - len(line))
        out += line
    return bytes(out)


def turns_black(rgb):
    """Whether a colour is stored black, not white, in a two-colour image:
    its luminance, weighted 30/59/11, below the middle of the range."""
    r, g, b = rgb[:3]
    return r * 30 + g * 59 + b * 11 < 100 * 150


def mask_rows(pixels):
    """1 where the picture is transparent (the screen shows through)."""
    return [[1 if a < 128 else 0 for (_, _, _, a) in row] for row in pixels]


def indexed(pixels, bits, palette=None):
    """Colour plane as palette indices; transparent pixels take index 0, so
    that under a set mask bit they leave the screen unchanged."""
    if bits == 4:
        palette = STANDARD16
        lookup = {}
        rows = []
        for row in pixels:
            out = []
            for r, g, b, a in row:
                if a < 128:
                    out.append(0)
                else:
                    key = (r, g, b)
                    if key not in lookup:
                        lookup[key] = nearest16(key)
                    out.append(lookup[key])
            rows.append(out)
        return rows, palette
    if bits == 1:
        palette = ((0, 0, 0), (255, 255, 255))
        rows = [[0 if p[3] < 128 or turns_black(p) else 1 for p in row] for row in pixels]
        return rows, palette
    raise ValueError(bits)


def icon_image(pixels, bits, quantised=None):
    """An RT_ICON / cursor-image DIB: header with doubled height, colour
    table, colour plane, mask plane."""
    height, width = len(pixels), len(pixels[0])
    mask = pack_indices(mask_rows(pixels), 1)
    if bits in (1, 4):
        rows, palette = indexed(pixels, bits)
        table = colour_table(palette, 1 << bits)
        plane = pack_indices(rows, bits)
    elif bits == 8:
        rows, palette = quantised
        table = colour_table(palette, 256)
        plane = pack_indices(rows, 8)
    elif bits == 24:
        rows = [[(0, 0, 0) if a < 128 else (r, g, b) for (r, g, b, a) in row] for row in pixels]
        table = b''
        plane = pack_indices(rows, 24)
    elif bits == 32:
        # The alpha channel keeps an edge's half-covered pixels, which the
        # mask leaves transparent.
        rows = [[(0, 0, 0, 0) if a == 0 else (r, g, b, a) for (r, g, b, a) in row] for row in pixels]
        table = b''
        plane = pack_indices(rows, 32)
    else:
        raise ValueError(bits)
    header = info_header(width, height * 2, bits, len(plane) + len(mask))
    return header + table + plane + mask


def packed_bitmap(rows, bits, palette=None, table_length=None):
    """An RT_BITMAP: header, colour table, pixel rows; no file header."""
    height, width = len(rows), len(rows[0])
    plane = pack_indices(rows, bits)
    table = b''
    used = 0
    if bits <= 8:
        full = 1 << bits
        length = table_length or full
        used = 0 if length == full else length
        table = colour_table(palette, length)
    return info_header(width, height, bits, len(plane), used) + table + plane


def group_directory(kind, entries):
    """GRPICONDIR (kind 1) or cursor directory (kind 2) as stored in a
    resource: each entry names its image by identifier instead of offset.

    entries: (width, height, bits, byte_length, image_id)."""
    out = struct.pack('<HHH', 0, kind, len(entries))
    for width, height, bits, length, image_id in entries:
        if kind == 1:
            colours = (1 << bits) if bits < 8 else 0
            out += struct.pack('<BBBBHHIH', width % 256, height % 256, colours, 0, 1, bits,
                               length, image_id)
        else:
            out += struct.pack('<HHHHIH', width, height * 2, 1, bits, length, image_id)
    return out
