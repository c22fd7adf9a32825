"""Two-sided printing: the bound edge, one-sided sheets, manual two-sided printing and chapters."""

from families.common import OFF


def bound(frame, edge):
    return [('binding', frame, edge)]


def one_sided(frame):
    return [('sheet', frame, {'lines': False}), ('side_number', frame, '1')]


# Manual two-sided printing: the sheet moved right to make room for the
# arrow beside it that feeds it in; the same sheet for all three options.
MANUAL = (12, 2, 17, 25)


def manual(digit, *steps):
    return [('sheet', MANUAL, {'lines': False}), ('side_number', MANUAL, digit)] + list(steps)


FEED = ('arrow', [(5, 28), (5, 3)], 'move')

# The bound landscape sheet turned round (a half turn): lower, under the
# U-turn arrow of the half turn (the one of the page turned by 180 degrees),
# its text upside down: the heading at the bottom and the short last line at
# the top, both against the right.
TURNED_SHEET = (2, 11, 26, 17)
TURNED = [('binding', TURNED_SHEET, 'right', False), ('arrow', [(7, 8), (7, 2), (19, 2), (19, 8)], 'move'),
          ('rect', 12, 13, 10, 1, 'silver'), ('rect', 4, 16, 18, 1, 'silver'), ('rect', 4, 19, 18, 1, 'silver'),
          ('rect', 14, 22, 8, 1, 'grey')]


ICONS = {
    460: ("one-sided printing, portrait: a single sheet printed on one side", one_sided('P')),
    461: ("one-sided printing, landscape: a single sheet printed on one side", one_sided('L')),
    465: ("two-sided, portrait, bound on the long (left) edge", bound('P', 'left')),
    464: ("two-sided, portrait, bound on the short (top) edge", bound('P', 'top')),
    463: ("two-sided, landscape, bound on the short (left) edge", bound('L', 'left')),
    462: ("two-sided, landscape, bound on the long (top) edge", bound('L', 'top')),
    987: ("two-sided, portrait, bound on the right edge", bound('P', 'right')),
    988: ("two-sided, landscape, bound on the right edge", bound('L', 'right')),
    506: ("manual two-sided, first side: sheet marked 1 going in", manual('1', FEED)),
    507: ("manual two-sided, second side: sheet marked 2 going in", manual('2', FEED)),
    508: ("manual two-sided off", manual('2', OFF)),
    983: ("chapter start: a new chapter begins on a front page", [('binding', 'P', 'left', False), ('label', '1', 11, 7, 'ink', 2)]),
    989: ("two-sided, rotated, bound on the right edge: the bound landscape sheet turned round, its text "
          "upside down, under the U-turn arrow of a half turn", TURNED),
}
