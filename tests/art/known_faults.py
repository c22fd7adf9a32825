"""The pictures still known to break each rule of the pixel checks, by rule
(pixel_checks.RULES): group icons by number or name, cursors as 'cursor N'.
They are being redrawn; the picture test fails on any other picture that
breaks a rule, and on any listed here that no longer does, so that this
list only ever shrinks. Remove an entry as soon as its picture passes."""

KNOWN_FAULTS = {
    'apart': set(),
    'whole': set(),
    'closed': set(),
    'margin': set(),
    'arrow': set(),
    'move': set(),
    'edge': set(),
    'tone': set(),
}

# Rules of the picture language that a scene's steps are held to, beyond the
# pixels: the rule, then the pictures known to break it.
KNOWN_LANGUAGE_FAULTS = {
    'colour': set(),
    'alike': set(),
    'letter': set(),
}
