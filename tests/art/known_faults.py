"""The pictures still known to break each rule of the pixel checks, by rule
(pixel_checks.RULES): group icons by number or name, cursors as 'cursor N'.
They are being redrawn; the picture test fails on any other picture that
breaks a rule, and on any listed here that no longer does, so that this
list only ever shrinks. Remove an entry as soon as its picture passes."""

KNOWN_FAULTS = {
    'apart': {'IDI_INSERT_PAPER', 'IDI_INSERT_TAB', 116, 156, 158, 159, 423, 425, 433, 434, 435, 436, 437, 439, 441, 442, 445, 447, 448, 449, 450, 451, 453, 454, 455, 467, 470, 472, 478, 489, 496, 500, 503, 505, 510, 511, 512, 514, 516, 517, 521, 522, 523, 524, 525, 526, 527, 531, 532, 544, 551, 559, 563, 569, 587, 588, 592, 595, 596, 597, 599, 623, 624, 636, 637, 638, 639, 640, 641, 642, 643, 647, 649, 654, 660, 661, 662, 663, 664, 673, 674, 675, 676, 677, 787, 788, 800, 819, 961, 964, 971, 972, 973, 974, 975, 1101, 1104, 2199, 2200, 12195, 12196, 12197},
    'whole': {156, 158, 159, 433, 434, 435, 436, 472, 478, 512, 526, 527, 563, 591, 592, 594, 595, 599, 640, 641, 642, 643, 649, 663, 664, 673, 674, 675, 676, 677, 787, 788, 819, 1101, 1104},
    'closed': {519, 583, 638, 781, 814, 815, 816, 964, 2199, 2200},
    'margin': {156, 442, 445, 446, 469, 500, 503, 639, 647, 649},
    'arrow': {505, 524, 525, 551, 553, 559, 12195, 12197},
    'move': {964},
    'edge': set(),
    'tone': set(),
}

# Rules of the picture language that a scene's steps are held to, beyond the
# pixels: the rule, then the pictures known to break it.
KNOWN_LANGUAGE_FAULTS = {
    'colour': {'IDI_INSERT_PAPER', 'IDI_INSERT_TAB', 469, 473, 490, 491, 493, 494, 495, 637, 641, 642, 643, 653, 658, 666, 667, 984, 985},
    'alike': {644},
}
