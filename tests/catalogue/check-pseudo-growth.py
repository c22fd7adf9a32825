"""Fails unless every text of the pseudo-locale is as much longer than its
English as translations grow: at least twice as long for ten characters or
fewer, at least 40 % longer beyond. Both editions' texts come from their
built libraries under Wine (edition_texts.exe, run for each).

  check-pseudo-growth.py ENGLISH_TAG PSEUDO_TAG -- PROGRAM..."""
import os
import subprocess
import sys
import tempfile

english, pseudo = sys.argv[1:3]
program = sys.argv[sys.argv.index('--') + 1:]


def texts(edition):
    # Into files, not pipes: a process of Wine's that the program starts (its
    # desktop) would hold a pipe open, and the reading, long after it ended.
    with tempfile.TemporaryFile() as stdout, tempfile.TemporaryFile() as stderr:
        run = subprocess.run(program, stdout=stdout, stderr=stderr, env=dict(os.environ, QXLANG_TEST_EDITION=edition))
        stdout.seek(0)
        stderr.seek(0)
        if run.returncode != 0:
            sys.exit(f'{" ".join(program)} failed for {edition}:\n{stderr.read().decode("utf-8", "replace")}')
        output = stdout.read().decode('utf-8')
    out = {}
    for line in output.replace('\r\n', '\n').split('\n'):
        if line.startswith('text '):
            where, text = line[5:].split('\t', 1)
            out[where] = text
    return out


reference, grown = texts(english), texts(pseudo)
problems = [f'{where}: {pseudo} has no text where {english} has "{text}"'
            for where, text in reference.items() if where not in grown]
checked = 0
for where, text in sorted(reference.items()):
    other = grown.get(where)
    if other is None or other == text:
        continue  # no text of a catalogue (a file name, the version number)
    checked += 1
    least = 2 * len(text) if len(text) <= 10 else 1.4 * len(text)
    if len(other) < least:
        problems.append(f'{where}: "{other}" ({len(other)} characters) grows "{text}" ({len(text)}) '
                        f'by {len(other) / len(text) - 1:.0%}; at least {least / len(text) - 1:.0%}')
if problems:
    print(*problems, sep='\n')
    print(f'{len(problems)} of {checked} texts')
    sys.exit(1)
print(f'{checked} texts of {pseudo} grown as translations grow')
