"""Fails unless CATALOGUE passes `msgfmt --check` and translates exactly the
messages of TEMPLATE, none of them fuzzy or left empty.

  check-catalogue.py TEMPLATE CATALOGUE"""
import subprocess
import sys

import polib

template, catalogue = sys.argv[1], sys.argv[2]
problems = []
checked = subprocess.run(['msgfmt', '--check', '--output-file=/dev/null', catalogue], capture_output=True, text=True)
if checked.returncode != 0:
    problems.append(checked.stderr.strip())
wanted = {(e.msgctxt, e.msgid) for e in polib.pofile(template)}
po = polib.pofile(catalogue)
have = {}
for e in po:
    if e.obsolete:
        problems.append(f'obsolete: {e.msgctxt} "{e.msgid}"')
    elif 'fuzzy' in e.flags:
        problems.append(f'fuzzy: {e.msgctxt} "{e.msgid}"')
    elif not e.msgstr:
        problems.append(f'untranslated: {e.msgctxt} "{e.msgid}"')
    have[(e.msgctxt, e.msgid)] = e
problems += [f'missing: {c} "{m}"' for c, m in sorted(wanted - have.keys(), key=str)]
problems += [f'not in the template: {c} "{m}"' for c, m in sorted(have.keys() - wanted, key=str)]
if problems:
    print(f'{catalogue}:', *problems, sep='\n  ')
    sys.exit(1)
print(f'{catalogue}: {len(have)} messages, all translated')
