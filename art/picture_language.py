"""The picture language of the icons: which colour and mark means what.
Scenes name the signal colours by their meaning ('move', 'bound', 'stop'...)
rather than by hue, so that one colour keeps one meaning across the set;
docs/icons.md shows this table to the people who draw and review icons."""

from palette import BLACK, BLUE, GREEN, HUES, MAROON, NAVY, OLIVE, RED, TEAL, YELLOW

# Signal colours by meaning.
INK = BLACK        # letters and digits, punch holes, cut lines
STAPLE = NAVY      # staples and stitches
FOLD = TEAL        # fold and crease lines
BOUND = MAROON     # the edge the pages are joined at
MOVE = BLUE        # arrows: where paper or the image goes
ON = GREEN         # the option is on
OFF = RED          # the option is off, and nothing else
SPECIAL = YELLOW   # a sheet of another kind, and nothing else
GOLD = OLIVE       # the gold star: the default or preferred choice

MEANING_COLOURS = {
    'ink': INK, 'staple': STAPLE, 'fold': FOLD, 'bound': BOUND, 'move': MOVE,
    'go': ON, 'stop': OFF, 'special': SPECIAL, 'gold': GOLD,
}

NAMED_COLOURS = {**HUES, **MEANING_COLOURS}


def colour_arg(v):
    """A colour named in a scene, by hue or by meaning, as RGB; anything
    else as it is."""
    return NAMED_COLOURS.get(v, v) if isinstance(v, str) else v


# The hues that only speak through a meaning: a scene that names one of them
# by its hue is using a signal colour for something else (only an icon whose
# subject is colour itself may, see SUBJECT_COLOURS in icon_table.py).
SIGNAL_HUES = ('red', 'maroon', 'blue', 'teal', 'navy', 'green', 'yellow', 'olive')

# (sign, meaning), in the order the catalogue shows them.
TABLE = [
    ("a white sheet with a black outline; grey lines show which way it reads", "a sheet of paper, portrait or landscape"),
    ("a silver sheet", "a sheet's unprinted back, seen from behind"),
    ("a folded sheet's panels, white or silver", "the panel's shade: white turns towards the light, silver away; "
     "grey lines on a panel show its printed side"),
    ("short navy bars", "staples and stitches"),
    ("small black squares along an edge", "punch holes"),
    ("a dashed teal line", "where the sheet is folded or creased"),
    ("a maroon bar along an edge", "the edge the pages are joined at: the bound edge, a booklet's spine"),
    ("a blue arrow", "movement: where the paper or the image goes"),
    ("a dashed black line", "where the sheet is cut"),
    ("black letters and digits", "page numbers, tray numbers and letters on the page"),
    ("yellow: a yellow sheet", "a sheet of another kind: slip sheet, cover, tab sheet, tab stock, insert "
     "(yellow means nothing else)"),
    ("gold (dark yellow): a gold star", "the default or preferred choice (gold means nothing else)"),
    ("a green square with a white tick, lower right", "the option is on"),
    ("red: a red square with a white bar, lower right", "the option is off (red means nothing else)"),
    ("a black gear: on a white square, lower right, or on a tray", "chosen automatically: the printer decides "
     "(no letter stands for it)"),
    ("maroon", "only the bound edge"),
]
