"""Jobs: slides, presentation, processing, master copies, separations, forms and stamps."""

from families.common import P, L, ON, OFF, AUTO

# The form pictures: one sheet, two lines of text that stop short of the
# on/off badge, and the form's fields above them, outlined in black.
TEXT_LINES = [('path', [(11, 15), (17, 15)], 'silver', 1), ('path', [(11, 18), (17, 18)], 'silver', 1)]
FORM = [('sheet', 'P', {'lines': False})] + TEXT_LINES + [('rect', 10, 5, 13, 3, 'white', 'black')]
FIELD2 = ('rect', 10, 10, 13, 3, 'white', 'black')
FORM_TEXT = []

# A presentation slide: a landscape sheet with a title bar.
SLIDE = ('sheet', 'L', {'lines': False})
TITLE = ('rect', 4, 10, 22, 3, 'black')

# A presentation screen on its stand, clear of the on/off badge below it.
SCREEN = ('rect', 2, 3, 26, 16, 'white', 'black')
STAND = ('path', [(15, 19), (15, 28), (17, 28), (11, 28)], 'black', 2)

# The master copy: a gold star over two lines of text, the lines kept clear
# of the star and of the on/off badge.
MASTER = [('sheet', 'P', {'lines': False}), ('star', 16, 11, 6), ('rect', 12, 20, 7, 1, 'silver'),
          ('rect', 12, 23, 7, 1, 'silver')]

# The watermark pictures: a sheet with text lines above and below the seal.
WATERMARK = [('sheet', 'P', {'lines': False}), ('rect', 12, 5, 9, 1, 'silver'), ('rect', 12, 23, 9, 1, 'silver')]

# Process and print: the job's sheet above the printer, an arrow down
# into its slot.
RIP = [('rect', 3, 1, 9, 9, 'white', 'black'), ('rect', 5, 3, 5, 1, 'silver'), ('rect', 5, 6, 5, 1, 'silver'),
       ('arrow', [(7, 12), (7, 20)], 'move'), ('printer', 1, 21, 18, 9, False)]

# The separations pictures: the four process colours' tiles in the upper
# left, clear of the on/off and the (larger) automatic badge.
SEPARATIONS = ('cmyk', 2, 2)


ICONS = {
    511: ("slide printing off: a presentation slide", [SLIDE, ('path', [(5, 15), (17, 15)], 'silver', 1),
          ('path', [(5, 18), (17, 18)], 'silver', 1), TITLE, OFF]),
    512: ("slide printing on: a presentation slide with a chart", [SLIDE, ('path', [(6, 22), (18, 22)], 'grey', 1), TITLE,
          ('rect', 6, 17, 3, 4, 'magenta'), ('rect', 11, 16, 3, 5, 'cyan'), ('rect', 16, 14, 3, 7, 'purple'), ON]),
    522: ("presentation mode off: a screen on its stand",
          [('join', 'line', 'frame'), SCREEN, STAND, OFF]),
    523: ("presentation mode on: a screen on its stand showing a chart",
          [('join', 'line', 'frame'), SCREEN, ('rect', 6, 11, 3, 6, 'magenta'), ('rect', 11, 8, 3, 9, 'purple'), STAND, ON]),
    661: ("process and print off: the job goes down into the printer", RIP + [OFF]),
    662: ("process and print on: the job goes down into the printer", RIP + [ON]),
    663: ("master copy on: a master sheet with a gold star", MASTER + [ON]),
    664: ("master copy off", MASTER + [OFF]),
    665: ("colour separations off", [SEPARATIONS, OFF]),
    666: ("colour separations chosen automatically: the colour tiles and the automatic badge, a gear",
          [SEPARATIONS, AUTO]),
    667: ("colour separations chosen automatically for one-page jobs: the automatic badge and a single page",
          [SEPARATIONS, ('rect', 20, 2, 10, 14, 'white', 'black'), ('label', '1', 22, 4, 'ink', 2), AUTO]),
    673: ("form overlay on: a form with its fields", FORM + [FIELD2] + FORM_TEXT + [ON]),
    674: ("form overlay off", FORM + [FIELD2] + FORM_TEXT + [OFF]),
    159: ("watermark: a faint seal printed behind the text: a silver ring on the sheet, the text lines above and below it",
          WATERMARK + [('ring', 16.5, 14.5, 5, 'silver', 2)]),
    675: ("form overlay: create a form: a form with its first field and a gold star", [
          ('sheet', 'P', {'lines': False}), ('star', 16, 18, 6), ('rect', 10, 5, 13, 3, 'white', 'black')]),
    676: ("form overlay: use a stored form: an arrow from a stored form card to the sheet",
          [('sheet', (1, 2, 17, 25), {'lines': False}),
           ('path', [(4, 15), (12, 15)], 'silver', 1), ('path', [(4, 18), (12, 18)], 'silver', 1),
           ('rect', 3, 5, 13, 3, 'white', 'black'), ('rect', 3, 10, 13, 3, 'white', 'black'),
           ('rect', 21, 19, 10, 12, 'silver', 'black'), ('rect', 23, 22, 6, 2, 'white', 'black'),
           ('rect', 23, 26, 6, 2, 'white', 'black'), ('arrow', [(26, 16), (26, 13), (19, 13)], 'move')]),
    677: ("form overlay: delete a form: the form struck through with a black cross",
          [('sheet', 'P', {'lines': False}), ('tile', 10, 5, 13, 3, 'white'), ('tile', 10, 10, 13, 3, 'white'),
           ('path', [(12, 15), (20, 23), (16, 19), (20, 15), (12, 23)], 'ink', 2)]),
    1101: ("watermark: an outline seal: the seal's ring drawn as its two edges in grey, hollow between them",
           WATERMARK + [('ring', 16.5, 14.5, 6, 'grey', 1), ('ring', 16.5, 14.5, 3, 'grey', 1)]),
    1102: ("overlay: a form laid over a page", [('rect', 4, 3, 17, 24, 'white', 'black'),
          ('rect', 11, 6, 17, 24, 'cyan', 'black'), ('rect', 13, 9, 13, 3, 'white', 'black'),
          ('rect', 13, 14, 13, 3, 'white', 'black')]),
    1104: ("stamp: a page number stamped at the foot of the sheet",
           [('sheet', 'P', {'lines': False})] + [('path', [(12, y), (20, y)], 'silver', 1) for y in (5, 8, 11)] +
           [('rect', 11, 16, 11, 9, 'white', 'black'), ('label', '12', 13, 18, 'ink')]),
}
