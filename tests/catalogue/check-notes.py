"""Fails unless `rc-catalog extract` writes beside each message what a
translator needs to know of it: the kind of control and its width in dialog
units, "unit label" for the unit that follows a field, what each placeholder
stands for, and the script and line (#:).

  check-notes.py RC_CATALOG FIXTURE_DIR"""
import subprocess
import sys

import polib

rc_catalog, fixtures = sys.argv[1:3]
pot = {}
for script in ('contexts.rc', 'dropped_placeholder.rc'):
    done = subprocess.run([sys.executable, '-B', rc_catalog, 'extract', '--root', fixtures, '--out', '-',
                           f'{fixtures}/{script}'], capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f'extract failed:\n{done.stderr}')
    for e in polib.pofile(done.stdout):
        pot.setdefault(e.msgctxt, e)

# context: (the #. lines, the #: reference)
CASES = {
    'IDD_FIXTURE|CAPTION': (['tab of a property page'], 'contexts.rc:5'),
    'IDD_FIXTURE|&Width:': (['label, 40 dialog units wide'], 'contexts.rc:8'),
    # After its field, on its row, 3 units to its right.
    'IDD_FIXTURE|mm': (['label, 20 dialog units wide', 'unit label'], 'contexts.rc:10'),
    'IDD_FIXTURE|mm#2': (['label, 20 dialog units wide', 'unit label'], 'contexts.rc:13'),
    # After a field, but 14 units away: a note, not its unit.
    'IDD_FIXTURE|(at most 300)': (['label, 60 dialog units wide'], 'contexts.rc:16'),
    'IDD_FIXTURE|Sides': (['group box, 186 dialog units wide'], 'contexts.rc:17'),
    'IDD_FIXTURE|IDC_FIXTURE_ONE': (['radio button, 80 dialog units wide'], 'contexts.rc:18'),
    'IDD_FIXTURE|IDC_FIXTURE_COLLATE': (['check box, 80 dialog units wide'], 'contexts.rc:22'),
    'IDD_FIXTURE|IDC_FIXTURE_DEFAULTS': (['button, 50 dialog units wide'], 'contexts.rc:23'),
    'STRING|101': (['string', '%1: the number of the page shown', '%2: the number of pages'], 'contexts.rc:31'),
    'IDD_FIXTURE|IDC_FIXTURE_VERSION': (['label, 80 dialog units wide',
                                         "{version}: the library's version, four numbers such as 1.0.0.0"],
                                        'dropped_placeholder.rc:6'),
}
failures = []
for context, (notes, reference) in CASES.items():
    e = pot.get(context)
    if e is None:
        failures.append(f'{context}: no such message')
        continue
    got = e.comment.split('\n') if e.comment else []
    if got != notes:
        failures.append(f'{context}: #. {got}, expected {notes}')
    where = [f'{path}:{line}' for path, line in e.occurrences]
    if where != [reference]:
        failures.append(f'{context}: #: {where}, expected {reference}')
if failures:
    print(*failures, sep='\n')
    sys.exit(1)
print(f'{len(CASES)} messages with their notes')
