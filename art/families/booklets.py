"""Booklets: closed, open, nested and square-backed, their covers and page order."""

from families.common import L, profile


def booklet(spine):
    """A closed booklet: stacked page edges and its spine marked in red."""
    if spine == 'left':
        return [('rect', 11, 5, 15, 22, 'white', 'black'), ('rect', 9, 4, 15, 22, 'white', 'black'),
                ('rect', 7, 3, 15, 22, 'white', 'black'), ('rect', 7, 3, 2, 22, 'red')]
    if spine == 'right':
        return [('rect', 6, 5, 15, 22, 'white', 'black'), ('rect', 8, 4, 15, 22, 'white', 'black'),
                ('rect', 10, 3, 15, 22, 'white', 'black'), ('rect', 23, 3, 2, 22, 'red')]
    return [('rect', 4, 11, 24, 15, 'white', 'black'), ('rect', 4, 9, 24, 15, 'white', 'black'),
            ('rect', 4, 7, 24, 15, 'white', 'black'), ('rect', 4, 7, 24, 2, 'red')]


def perfect_bound(spine):
    """A square-backed book whose glued spine is a solid block."""
    if spine == 'left':
        return [('poly', [(6, 6), (10, 3), (10, 26), (6, 29)], 'maroon', 'black'),
                ('rect', 10, 3, 17, 23, 'white', 'black'), ('rect', 12, 7, 12, 1, 'silver'),
                ('rect', 12, 10, 12, 1, 'silver')]
    return [('poly', [(26, 6), (22, 3), (22, 26), (26, 29)], 'maroon', 'black'),
            ('rect', 5, 3, 17, 23, 'white', 'black'), ('rect', 8, 7, 12, 1, 'silver'),
            ('rect', 8, 10, 12, 1, 'silver')]


ICONS = {
    791: ("booklet bound on the left", booklet('left')),
    965: ("booklet bound on the right", booklet('right')),
    986: ("booklet bound at the top", booklet('top')),
    962: ("perfect binding: a square-backed book glued at its left spine", perfect_bound('left')),
    12198: ("perfect binding on the right: a square-backed book glued at its right spine", perfect_bound('right')),
    963: ("double booklet: two booklets made from one job", booklet('left')[:2] + [
        ('rect', 15, 7, 13, 20, 'white', 'black'), ('rect', 15, 7, 2, 20, 'red')]),
    964: ("fast booklet: a booklet made at speed, a double arrow beside it",
          booklet('left') + [('arrow', [(2, 28), (12, 28)], 'blue', 2)]),
    2199: ("nested saddle booklet bound on the left: sheets folded one inside another",
           [profile((28, 5), (5, 16), (28, 27)), profile((28, 10), (10, 16), (28, 22)), ('rect', 3, 13, 4, 6, 'red')]),
    2200: ("nested saddle booklet bound on the right: sheets folded one inside another",
           [profile((4, 5), (27, 16), (4, 27)), profile((4, 10), (22, 16), (4, 22)), ('rect', 25, 13, 4, 6, 'red')]),
    961: ("booklet: an open booklet of two pages", [('rect', 2, 6, 14, 20, 'white', 'black'),
          ('rect', 16, 6, 14, 20, 'white', 'black'), ('dashed', [(16, 7), (16, 25)])]),
    787: ("booklet: two pages side by side on one sheet", [L, ('dashed', [(15, 9), (15, 24)]),
          ('label', '1', 7, 14), ('label', '2', 20, 14)]),
    788: ("booklet: pages ordered for folding", [L, ('dashed', [(15, 9), (15, 24)]),
          ('label', '4', 7, 14), ('label', '1', 20, 14)]),
    789: ("booklet cover", [('rect', 6, 3, 20, 26, 'yellow', 'black'), ('rect', 6, 3, 3, 26, 'red')]),
    790: ("booklet in sections: booklets of a few sheets each", booklet('left')[:1] + [
          ('rect', 4, 3, 15, 22, 'white', 'black'), ('rect', 4, 3, 2, 22, 'red'), ('rect', 16, 9, 13, 19, 'white', 'black'),
          ('rect', 16, 9, 2, 19, 'red')]),
}
