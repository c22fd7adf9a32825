"""Fails unless `rc-catalog migrate-contexts` gives a catalogue written with
the positional contexts of static texts ("IDD_FIXTURE|IDC_STATIC#3") the
contexts of today, each translation staying with its text, and unless a
second run changes nothing.

  check-migration.py RC_CATALOG FIXTURE_DIR"""
import os
import shutil
import subprocess
import sys
import tempfile

import polib

rc_catalog, fixtures = sys.argv[1:3]


def entries(path):
    return sorted((e.msgctxt, e.msgid, e.msgstr) for e in polib.pofile(path))


failures = []
with tempfile.TemporaryDirectory() as scratch:
    catalogue = os.path.join(scratch, 'zh_CN.po')
    shutil.copy(os.path.join(fixtures, 'contexts-positional.po'), catalogue)
    runs = []
    for _ in range(2):
        done = subprocess.run([sys.executable, '-B', rc_catalog, 'migrate-contexts', '--root', fixtures,
                               '--po', catalogue, os.path.join(fixtures, 'contexts.rc')],
                              capture_output=True, text=True)
        if done.returncode != 0:
            sys.exit(f'migrate-contexts failed:\n{done.stdout}{done.stderr}')
        with open(catalogue, encoding='utf-8') as f:
            runs.append(f.read())
    want = entries(os.path.join(fixtures, 'contexts.po'))
    got = entries(catalogue)
    failures += [f'missing after the migration: {e}' for e in sorted(set(want) - set(got))]
    failures += [f'not wanted after the migration: {e}' for e in sorted(set(got) - set(want))]
    if runs[0] != runs[1]:
        failures.append('a second migration changed the catalogue again')
if failures:
    print(*failures, sep='\n')
    sys.exit(1)
print(f'{len(want)} messages under the contexts of today')
