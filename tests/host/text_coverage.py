"""Every text of an edition is seen in some picture of its gallery.

Reads the gallery.json of each gallery given (written by `qxlang-host
preview` beside index.html) and requires, of each edition:
- every control text of every dialog template appears in some picture, or
  the list of texts no picture shows (tools/qxlang-host/gallery/not-pictured.txt)
  gives a reason for it;
- the share of the string-table texts that appear in pictures is SHARE at
  least; at the goal, 0.95, every string must also appear or be listed;
- the list is true: no text it names is shown after all, and every key it
  names is a text of the edition (gallery.json's "faults").

usage: text_coverage.py GALLERY_DIR... [--if-written GALLERY_DIR...]
A gallery after --if-written is checked when its gallery.json exists.
"""
import json
import os
import sys

# The share of the string-table texts that pictures show, at least, in every
# edition: the goal, so every string must also be shown or listed with its
# reason. With the pages filled, the states pictured, the feature tree under
# its category headings with the driver's own settings beside the features,
# and a string read as a reader reads a label (access keys, letter case, the
# pseudo-locale's padding and accents aside), the galleries show 98.6% in
# zh-CN, 98.0% in en-US and 98.0% in the pseudo-locale. The rest is listed:
# the edition's own name, the platform's file dialogs, two unit formats that
# no page fills, and names of settings whose dialogs label them in other words.
SHARE = 0.95
GOAL = 0.95


def problems_of(gallery):
    problems = list(gallery["faults"])
    for entry in gallery["control_texts"]:
        if not entry["shown_in"] and not entry["not_shown_because"]:
            problems.append(f"{entry['key']} {entry['text']!r}: no picture shows it, and the list gives no reason")
    strings = gallery["strings"]
    shown = [entry for entry in strings if entry["shown_in"]]
    unexplained = [entry for entry in strings if not entry["shown_in"] and not entry["not_shown_because"]]
    share = len(shown) / len(strings) if strings else 1.0
    if share < SHARE:
        problems.append(f"pictures show {len(shown)} of the {len(strings)} string-table texts ({share:.1%}), fewer than {SHARE:.0%}")
    if SHARE >= GOAL:
        for entry in unexplained:
            problems.append(f"{entry['key']} {entry['text']!r}: no picture shows it, and the list gives no reason")
    return problems, shown, strings, unexplained


def main(arguments):
    required, optional = arguments, []
    if "--if-written" in arguments:
        at = arguments.index("--if-written")
        required, optional = arguments[:at], arguments[at + 1:]
    if not required:
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        return 2
    folders = required + [folder for folder in optional if os.path.exists(os.path.join(folder, "gallery.json"))]
    failed = False
    for folder in folders:
        path = os.path.join(folder, "gallery.json")
        try:
            with open(path, encoding="utf-8") as file:
                gallery = json.load(file)
        except (OSError, ValueError) as error:
            print(f"{path}: {error}")
            failed = True
            continue
        problems, shown, strings, unexplained = problems_of(gallery)
        edition = gallery["edition"] or "(no tag)"
        controls = gallery["control_texts"]
        print(f"{edition}: pictures show {len(shown)} of {len(strings)} string-table texts"
              f" ({len(shown) / max(1, len(strings)):.1%}; {len(unexplained)} neither shown nor listed),"
              f" {sum(1 for entry in controls if entry['shown_in'])} of {len(controls)} control texts")
        for problem in problems:
            print(f"{path}: {problem}")
        failed = failed or bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
