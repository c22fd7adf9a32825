"""Output: stacks, sets, their order and offset, slip sheets, transparencies and the output bins."""

from families.common import OFF

# A reverse order reads in the page numbers (3 2 1); a blue arrow up the
# right side, beside the upper set, says the order runs back, the same in
# every reverse picture. The sets of a reverse picture are the narrow ones,
# so that the arrow keeps a pixel of ground between its head and them.
REVERSE = ('arrow', [(28, 13), (28, 1)], 'move')

SET_WIDTH = 14     # the small sheets of every set, wide enough for a staple beside the number
JOGGED_WIDTH = 10  # narrower sheets for sets jogged apart, so that the jog can be told at a glance
JOG = 8


def front_sheet(x, y, labels, width=SET_WIDTH):
    """The frame of the front sheet of a fan of sets."""
    return (x + 6 * (len(labels) - 1), y, width, 9)


def sets(labels_a, labels_b, offset=0, rotate_b=False, staple=None, width=SET_WIDTH):
    """Two output sets on a tray, one above the other; the lower one is
    shifted right by `offset` where the sets are jogged apart. A stapled
    set has its staple in the front sheet's upper right corner: 'u' slanted,
    'v' upright."""
    steps = [('tray', 1, 29, 30), ('fan', 1, 3, labels_a, {'width': width}),
             ('fan', 1 + offset, 16, labels_b, rotate_b, {'width': width})]
    if staple:
        steps += [('corner_staple', front_sheet(1, 3, labels_a, width), 'tr', staple),
                  ('corner_staple', front_sheet(1 + offset, 16, labels_b, width), 'tr', staple)]
    return steps


def output_order(front, middle, back):
    """Three sheets from the back of the stack to its top, each showing its
    page number; the top one in big digits."""
    return [('rect', 2, 2, 16, 19, 'white', 'black'), ('label', back, 4, 4),
            ('rect', 8, 6, 16, 19, 'white', 'black'), ('label', middle, 10, 8),
            ('rect', 14, 10, 16, 19, 'white', 'black'), ('label', front, 19, 14, 'ink', 2)]


def cross_sets(labels, rotated_first, second=None, width=SET_WIDTH):
    """Two sets, the second laid crosswise on the first; `second` gives the
    second set its own page numbers (groups of different pages)."""
    second = second or labels
    if rotated_first:
        return [('tray', 1, 29, 30), ('fan', 1, 1, labels, True), ('fan', 3, 18, second, {'width': width})]
    return [('tray', 1, 29, 30), ('fan', 1, 2, labels, {'width': width}), ('fan', 5, 14, second, True)]


# The interleaving pictures (slip sheets, transparencies, chapters): a
# short tray on the left and a stack on it rising up and to the right, each
# sheet three pixels above and to the right of the one under it, so that
# every sheet shows an L of its colour; the lower right corner stays free
# for the on/off badge, a pixel of ground between it and the stack.
INTERLEAVED_TRAY = ('tray', 1, 26, 18)


def interleaved_frames(count, rises=None):
    """The sheets' frames from the bottom up; `rises` gives each gap's
    rise where a sheet's colour must show more (a printed slip sheet)."""
    rises = rises or (3,) * (count - 1)
    frames = [(3, 14, 13, 10)]
    for rise in rises:
        x, y, w, h = frames[-1]
        frames.append((x + 3, y - rise, w, h))
    return frames


def interleaved(*fills, rises=None):
    """The stack on the short tray, its sheets' fills from the bottom up."""
    return [INTERLEAVED_TRAY] + [('rect', *frame, fill, 'black')
                                 for frame, fill in zip(interleaved_frames(len(fills), rises), fills)]


def text_lines(frame, count, rows=None):
    """Grey text lines on a sheet of the stack, where it shows: clear of
    its outline and of the sheet above it."""
    x, y, w, h = frame
    rows = rows or range(3, 3 + 2 * count, 2)
    return [('rect', x + 3, y + r, w - 6, 1, 'grey') for r in rows]


# The output bins beside the printer: the same printer for the side tray,
# the stacker and the finisher.
BIN_PRINTER = ('printer', 2, 10, 16, 16, False)


ICONS = {
    481: ("uncollated, grouped output: copies of each page together (1 1 1, 2 2 2)",
          sets('111', '222')),
    552: ("sorted output: collated sets 1 2 3, each set offset from the last", sets('123', '123', JOG, width=JOGGED_WIDTH)),
    553: ("sorted output in reverse order: sets 3 2 1, each set offset", sets('321', '321', JOG, width=JOGGED_WIDTH) + [REVERSE]),
    560: ("collated output: complete sets 1 2 3 in one stack", sets('123', '123')),
    559: ("collated output in reverse order: sets 3 2 1 in one stack", sets('321', '321', width=JOGGED_WIDTH) + [REVERSE]),
    555: ("stapled output: collated sets, each stapled at its corner", sets('123', '123', 0, staple='u')),
    551: ("stapled output in reverse order: sets 3 2 1, each stapled", sets('321', '321', 0, staple='v', width=JOGGED_WIDTH) + [REVERSE]),
    693: ("cross-sorted output: collated sets laid crosswise, one across the next", cross_sets('123', False)),
    694: ("cross-grouped output: groups of one page laid crosswise, one across the next", cross_sets('111', False, '222')),
    12195: ("cross-collated output in reverse order: sets 3 2 1 laid crosswise", cross_sets('321', False, width=JOGGED_WIDTH) + [REVERSE]),
    557: ("output order forward: page 1 lies on top of the stack", output_order('1', '2', '3')),
    558: ("output order reverse: the last page lies on top, page 1 at the bottom", output_order('3', '2', '1')),
    509: ("face-down output: sheets land printed side down (grey back up)",
          [('tray',), ('stack', 6, 14, 20, 10, 3, 'silver'), ('arrow', [(16, 1), (16, 9)], 'move')]),
    510: ("face-up output: sheets land printed side up",
          [('tray',), ('stack', 6, 14, 20, 10, 3), ('rect', 11, 16, 10, 1, 'grey'), ('rect', 11, 18, 10, 1, 'grey'),
           ('arrow', [(16, 8), (16, 0)], 'move')]),
    659: ("no job offset: the sets lie squarely on each other",
          [('tray',), ('stack', 7, 14, 18, 10, 4)]),
    660: ("job offset: each set shifted sideways from the one below",
          [('tray', 4, 29, 24), ('rect', 6, 17, 15, 8, 'white', 'black'), ('rect', 11, 14, 15, 8, 'white', 'black'),
           ('rect', 6, 10, 15, 8, 'white', 'black'), ('arrow', [(14, 4), (26, 4)], 'move')]),
    490: ("slip sheets on: a yellow sheet between each two printed ones", interleaved('white', 'special', 'white', 'special')),
    489: ("slip sheets off: printed sheets only", interleaved('white', 'white', 'white') + [OFF]),
    528: ("transparency interleaving off: transparencies stacked alone", interleaved('cyan', 'cyan', 'cyan')),
    529: ("transparencies interleaved with blank sheets", interleaved('cyan', 'white', 'cyan', 'white')),
    530: ("transparencies interleaved with printed sheets",
          interleaved('cyan', 'white', 'cyan', 'white') + text_lines(interleaved_frames(4)[3], 2)),
    453: ("output bin: top tray: a sheet rising out of the printer's top", [('printer', 3, 14, 26, 15, False),
          ('rect', 7, 9, 18, 4, 'white', 'black'), ('arrow', [(16, 7), (16, 0)], 'move')]),
    454: ("output bin: side tray: a sheet leaving the printer's side", [BIN_PRINTER,
          ('rect', 19, 20, 12, 4, 'white', 'black'), ('arrow', [(20, 14), (32, 14)], 'move')]),
    455: ("output bin: high-capacity stacker", [BIN_PRINTER, ('rect', 19, 4, 11, 24, 'silver', 'black'),
          ('stack', 21, 19, 5, 4, 3)]),
    456: ("output bin: mailbox", [('rect', 6, 3, 20, 26, 'silver', 'black')] + [
          ('rect', 8, 5 + 6 * i, 16, 4, 'white', 'black') for i in range(4)]),
    457: ("output bin: finisher", [BIN_PRINTER, ('rect', 19, 4, 11, 24, 'silver', 'black'),
          ('staple', 24, 10, 'h', 5), ('rect', 21, 20, 7, 3, 'white', 'black')]),
    491: ("slip sheets printed: a printed yellow sheet between the others",
          interleaved('white', 'special', 'white', rises=(4, 6)) + text_lines(interleaved_frames(3, (4, 6))[1], 1, rows=(7,))),
    548: ("stapled sets, one staple each", sets('123', '123', 0, staple='v')),
    549: ("sets offset and stapled", sets('123', '123', 4, staple='u')),
    550: ("grouped output, each group stapled", sets('111', '222', 0, staple='u')),
    554: ("sorted output into separate bins", [('rect', 4, 3, 24, 26, 'silver', 'black'),
          ('fan', 7, 5, '12'), ('fan', 7, 17, '12')]),
    984: ("chapter separation by slip sheet: a yellow sheet on the stack, the next chapter's number on it",
          interleaved('white', 'white', 'special') + [('label', '2', 14, 10)]),
    985: ("chapter separation by tab sheet: a yellow sheet with a tab on the stack",
          interleaved('white', 'white', 'special') + [('rect', 14, 4, 6, 5, 'special', 'black')]),
    12196: ("cross-collated output: sets 1 2 3 laid crosswise", cross_sets('123', True)),
    12197: ("cross-grouped output in reverse order: groups laid crosswise", cross_sets('222', True, '111', width=JOGGED_WIDTH) + [REVERSE]),
}
