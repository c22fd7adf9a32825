"""Booklets: closed, open, nested and square-backed, their covers and page
order. Every closed booklet is one frame: a stack of three portrait pages,
each page behind the front one set off by the same step towards the open
edges, the bound edge (the spine) a maroon bar."""

from families.common import L, profile


def fold_line(*points):
    return ('path', list(points), 'fold', 1, [1, 2])


# The frame of a closed booklet on the 32 grid: the front page's size, the
# step from one page to the one behind it (across the open edge, and down)
# and the spine's width. The other sizes are pixel grids (art/small/).
FRAME = {'w': 15, 'h': 21, 'step': (2, 2), 'spine': 2}
SIZE = 32


def pages(spine, pages_behind=2):
    """The page rectangles of a closed booklet, back page first, and the
    rectangle of its spine, centred in the image."""
    f, size = FRAME, SIZE
    w, h, (sa, sd), n = f['w'], f['h'], f['step'], pages_behind
    if spine == 'top':
        w, h = f['w'], f['h']
        x0 = (size - w - sd * n) // 2
        y0 = (size - h - sa * n) // 2
        rects = [(x0 + sd * i, y0 + sa * i, w, h) for i in range(n, -1, -1)]
        x, y = x0, y0
        return rects, (x, y, w, f['spine'])
    x0 = (size - w - sa * n) // 2
    y0 = (size - h - sd * n) // 2
    if spine == 'left':
        rects = [(x0 + sa * i, y0 + sd * i, w, h) for i in range(n, -1, -1)]
        return rects, (x0, y0, f['spine'], h)
    x0 += sa * n
    rects = [(x0 - sa * i, y0 + sd * i, w, h) for i in range(n, -1, -1)]
    return rects, (x0 + w - f['spine'], y0, f['spine'], h)


def booklet(spine, dx=0, dy=0, pages_behind=2):
    """A closed booklet: its stacked pages and its spine."""
    rects, (sx, sy, sw, sh) = pages(spine, pages_behind)
    return [('rect', x + dx, y + dy, w, h, 'white', 'black') for x, y, w, h in rects] + \
           [('rect', sx + dx, sy + dy, sw, sh, 'bound')]


def perfect_bound(spine):
    """A square-backed book: the pages' stack and a glued spine as thick as
    the stack, a maroon block along the bound edge."""
    rects, (sx, sy, sw, sh) = pages(spine)
    f = FRAME
    steps = [('rect', x, y, w, h, 'white', 'black') for x, y, w, h in rects]
    lines = [('rect', rects[-1][0] + 3 if spine == 'left' else rects[-1][0] + 2, rects[-1][1] + 5 + 3 * i,
              rects[-1][2] - 5, 1, 'silver') for i in range(2)]
    block = f['step'][0] * 2 + 1
    bx = sx - block + 1 if spine == 'left' else sx + sw - 1
    return steps + lines + [('rect', bx, sy, block, sh + f['step'][1] * 2, 'bound', 'black')]


def fast_booklet():
    """The left-bound booklet and, beside it, the fast-forward sign of
    speed (two black heads, as on the compression-for-speed picture), clear
    of the booklet."""
    return booklet('left', dx=-4) + [('speed_arrow', 22, 16)]


# The nested saddle booklet: two sheets folded one inside the other, their
# fold (the spine) towards the viewer's left, lying a little open.
SADDLE = [(28, 0), (3, 7), (28, 14)]
SADDLE_INNER = [(28, 3), (12, 7), (28, 11)]


def spread_numbers(left, right):
    """A landscape sheet folded down its middle, a big page number on each
    half; no text lines, so that the numbers stand clear."""
    return [('sheet', 'L', {'lines': False}), fold_line((15, 9), (15, 23)),
            ('label', left, 6, 11, 'ink', 2), ('label', right, 19, 11, 'ink', 2)]


def mirrored(plan):
    return [(31 - x, z) for x, z in plan]


ICONS = {
    791: ("booklet bound on the left: stacked pages, a maroon spine on the left", booklet('left')),
    965: ("booklet bound on the right: stacked pages, a maroon spine on the right", booklet('right')),
    986: ("booklet bound at the top: stacked pages, a maroon spine along the top", booklet('top')),
    962: ("perfect binding: a square-backed book, its glued spine a solid block on the left",
          perfect_bound('left')),
    12198: ("perfect binding on the right: a square-backed book, its glued spine a solid block on the right",
            perfect_bound('right')),
    963: ("double booklet: two booklets made from one job", booklet('left', pages_behind=1, dx=-4, dy=-1) +
          booklet('left', pages_behind=1, dx=5, dy=3)),
    964: ("fast booklet: a booklet bound on the left and a double arrow head beside it, for speed",
          fast_booklet()),
    2199: ("nested saddle booklet bound on the left: two sheets folded one inside the other, stapled on the fold",
           [profile(SADDLE, SADDLE_INNER, top=5, height=12), ('staple', 4, 15, 'v', 5), ('staple', 4, 21, 'v', 5)]),
    2200: ("nested saddle booklet bound on the right: two sheets folded one inside the other, stapled on the fold",
           [profile(mirrored(SADDLE), mirrored(SADDLE_INNER), top=5, height=12), ('staple', 28, 15, 'v', 5),
            ('staple', 28, 21, 'v', 5)]),
    961: ("booklet: an open booklet of two pages", [('join', 'frame', 'frame'), ('rect', 2, 6, 14, 20, 'white', 'black'),
          ('rect', 16, 6, 14, 20, 'white', 'black'), fold_line((16, 7), (16, 24))]),
    787: ("booklet: two pages side by side on one sheet", spread_numbers('1', '2')),
    788: ("booklet: pages ordered for folding", spread_numbers('4', '1')),
    789: ("booklet cover: a yellow cover sheet on the booklet, its spine maroon",
          booklet('left', pages_behind=2)[:2] + [('rect', *pages('left')[0][-1], 'special', 'black'),
                                                 ('rect', *pages('left')[1], 'bound')]),
    790: ("booklet in sections: booklets of a few sheets each, one after another",
          booklet('left', pages_behind=0, dx=-5, dy=-2) + booklet('left', pages_behind=0, dx=0, dy=1) +
          booklet('left', pages_behind=0, dx=5, dy=4)),
}
