"""Fails unless CATALOGUE passes `msgfmt --check` and translates exactly the
messages of TEMPLATE, none of them fuzzy or left empty.

  check-catalogue.py [--draft] TEMPLATE CATALOGUE

With --draft (the catalogue of an edition that is not the product), an
untranslated or fuzzy message is no fault: it makes the edition a draft, whose
build shows the English text instead. They are counted in one line; the rest
is checked as for the product."""
import subprocess
import sys

import polib

args = sys.argv[1:]
draft = '--draft' in args
template, catalogue = [a for a in args if a != '--draft']
problems = []
checked = subprocess.run(['msgfmt', '--check', '--output-file=/dev/null', catalogue], capture_output=True, text=True)
if checked.returncode != 0:
    problems.append(checked.stderr.strip())
wanted = {(e.msgctxt, e.msgid) for e in polib.pofile(template)}
po = polib.pofile(catalogue)
have = {}
in_english = 0
for e in po:
    if e.obsolete:
        problems.append(f'obsolete: {e.msgctxt} "{e.msgid}"')
    elif 'fuzzy' in e.flags or not e.msgstr:
        if draft:
            in_english += 1
        else:
            problems.append(f'{"fuzzy" if "fuzzy" in e.flags else "untranslated"}: {e.msgctxt} "{e.msgid}"')
    have[(e.msgctxt, e.msgid)] = e
problems += [f'missing: {c} "{m}"' for c, m in sorted(wanted - have.keys(), key=str)]
problems += [f'not in the template: {c} "{m}"' for c, m in sorted(have.keys() - wanted, key=str)]
if problems:
    print(f'{catalogue}:', *problems, sep='\n  ')
    sys.exit(1)
if in_english:
    print(f'{catalogue}: a draft: {len(have) - in_english:,} of {len(have):,} messages translated, '
          f'{in_english:,} untranslated or fuzzy')
else:
    print(f'{catalogue}: {len(have)} messages, all translated')
