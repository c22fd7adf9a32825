"""What every group icon shows: one row per icon, its meaning in words and
the scene that draws it from the shapes that scene.py names. The rows live with
their family in families/; docs/icons.md is written from this same table."""

import small
from families import (booklets, finishing, folding, image_quality, jobs, output, page_setup, paper,
                      placement, tools, two_sided)

FAMILIES = (finishing, two_sided, output, folding, booklets, placement, image_quality, jobs, page_setup,
            paper, tools)

ICONS = {}
for _family in FAMILIES:
    _twice = set(ICONS) & set(_family.ICONS)
    assert not _twice, f'icons drawn by two families: {sorted(_twice, key=str)}'
    ICONS.update(_family.ICONS)
# The small and extra sizes are pixel grids of their own (small/).
ICONS = small.with_grids(ICONS)


def _ranges(*spans):
    return frozenset(i for a, b in spans for i in range(a, b + 1))


# The group icons that the icon rule tables name, and the one that the page
# icon table names; every other icon is reached by the host's own identifier.
RULE_ICONS = _ranges(
    (116, 116), (421, 428), (458, 465), (481, 481), (489, 490), (497, 498), (502, 513), (515, 517),
    (522, 523), (526, 532), (538, 538), (543, 545), (551, 553), (555, 555), (557, 560), (563, 572),
    (574, 579), (581, 582), (587, 588), (591, 597), (599, 599), (623, 624), (634, 643), (650, 651),
    (659, 674), (693, 694), (781, 781), (791, 791), (814, 819), (962, 975), (986, 988), (2061, 2062),
    (2199, 2200), (12195, 12195), (12198, 12198))
PAGE_ICON = 429

# Pairs of group icons that the rule tables name for different options of one
# keyword and that show the same picture on purpose, each with the reason.
# Every other such pair must differ in its pixels (a test of the DLL holds the
# pictures to this); a default option may always share its sibling's picture.
SAME_PICTURES = {
}

# Icons whose subject is colour itself (colour tiles, balance, photographs,
# charts): they may use the signal hues for what they are, by hue.
SUBJECT_COLOURS = {
    517: 'pure black off: the drop striped in the three colour toners, cyan, magenta and yellow',
    636: 'trapping: cyan and yellow overlap in a thin trap of their mix, green',
    637: 'trapping off: cyan and yellow meet with a gap',
    521: 'colour matching: three overlapping light primaries, red, green and blue, are the subject',
    544: 'overprinting: cyan over magenta shows their mix, blue, where they overlap',
    658: 'yellow balance: the yellow of the toner is the subject',
}

# Icons whose picture runs past the image edge on purpose, each with the
# reason; every other picture stays inside its image.
CROSSES_EDGE = {
}

# Where the rows naming one icon disagree, the picture follows the common case.
NOTES = [
    '464 and 465: the rows disagree. Sixteen rows name them: the "*QXDuplex" rows (LongEdge, Top and '
    'TopTop give 465; ShortEdge, Bottom and TopBottom give 464, portrait and rotated portrait alike) '
    'and the rotated-portrait "*Duplex" rows (DuplexNoTumble, the long-edge binding of a portrait page, '
    'gives 465; DuplexTumble gives 464) all take 465 for the long edge and 464 for the short edge. '
    'The two portrait "*Duplex" rows alone give the reverse: DuplexNoTumble 464 and DuplexTumble 465, '
    'so that on a portrait page a "*Duplex" choice shows the other edge bound. The pictures follow the '
    'fourteen rows: 465 is bound on the long (left) edge, 464 on the short (top) edge.',
]
