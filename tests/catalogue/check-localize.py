"""Fails unless `rc-catalog localize` writes a draft edition with English
where its catalogue has no usable translation, says how much it translated,
and writes nothing at all when it fails: a script written before stays as it
was, whole.

  check-localize.py RC_CATALOG FIXTURE_DIR"""
import os
import re
import subprocess
import sys
import tempfile

rc_catalog, fixtures = sys.argv[1:3]
script = os.path.join(fixtures, 'untranslated.rc')


def localize(out, *options):
    return subprocess.run([sys.executable, '-B', rc_catalog, 'localize', '--root', fixtures, '--out', out,
                           '--edition', 'xx-XX', *options, script], capture_output=True, text=True)


def texts(path):
    with open(path, encoding='utf-8') as f:
        return re.findall(r'"([^"]*)"', f.read())


failures = []
with tempfile.TemporaryDirectory() as out:
    written = os.path.join(out, 'untranslated.rc')
    # A draft: the caption translated, a fuzzy text and a missing one in English.
    done = localize(out, '--po', os.path.join(fixtures, 'draft.po'))
    if done.returncode != 0:
        failures.append(f'the draft fails: {done.stderr}')
    elif texts(written) != ['Vorrichtung', '&Translated:', '&Forgotten:']:
        failures.append(f'the draft holds {texts(written)}')
    if done.stdout != 'xx-XX: 1 of 3 translated, 2 in English (1 fuzzy)\n':
        failures.append(f'the draft says {done.stdout!r}')
    with open(written, encoding='utf-8') as f:
        draft = f.read()

    # Failures that leave the draft written above as it was.
    for name, options in [('the product, strict', ['--strict', '--po', os.path.join(fixtures, 'untranslated.po')]),
                          ('a catalogue that does not parse', ['--po', os.path.join(fixtures, 'unparsable.po')])]:
        done = localize(out, *options)
        if done.returncode == 0:
            failures.append(f'{name}: does not fail')
        with open(written, encoding='utf-8') as f:
            if f.read() != draft:
                failures.append(f'{name}: the script written before changed')
        if sorted(os.listdir(out)) != ['untranslated.rc']:
            failures.append(f'{name}: left {sorted(os.listdir(out))}')
if failures:
    print(*failures, sep='\n')
    sys.exit(1)
print('a draft in English where untranslated, and nothing written on a failure')
