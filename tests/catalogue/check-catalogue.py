"""Fails unless CATALOGUE passes `msgfmt --check` and translates exactly the
messages of TEMPLATE, none of them fuzzy or left empty. With --draft (an
edition that is not the product) the messages it lacks, leaves untranslated
or fuzzy, and its obsolete ones, are listed and counted: the build puts the
English in their place.

  check-catalogue.py [--draft] TEMPLATE CATALOGUE"""
import subprocess
import sys

import polib

args = sys.argv[1:]
draft = '--draft' in args
template, catalogue = [a for a in args if a != '--draft']
failures, gaps = [], []
checked = subprocess.run(['msgfmt', '--check', '--output-file=/dev/null', catalogue], capture_output=True, text=True)
if checked.returncode != 0:
    failures.append(checked.stderr.strip())
wanted = {(e.msgctxt, e.msgid) for e in polib.pofile(template)}
po = polib.pofile(catalogue)
have = {}
translated = 0
for e in po:
    if e.obsolete:
        gaps.append(f'obsolete: {e.msgctxt} "{e.msgid}"')
        continue
    if 'fuzzy' in e.flags:
        gaps.append(f'fuzzy: {e.msgctxt} "{e.msgid}"')
    elif not e.msgstr:
        gaps.append(f'untranslated: {e.msgctxt} "{e.msgid}"')
    elif (e.msgctxt, e.msgid) in wanted:
        translated += 1
    have[(e.msgctxt, e.msgid)] = e
gaps += [f'missing: {c} "{m}"' for c, m in sorted(wanted - have.keys(), key=str)]
gaps += [f'not in the template: {c} "{m}"' for c, m in sorted(have.keys() - wanted, key=str)]
if not draft:
    failures += gaps
if failures:
    print(f'{catalogue}:', *failures, sep='\n  ')
    sys.exit(1)
if gaps:
    print(f'{catalogue}:', *gaps, sep='\n  ')
    print(f'{catalogue}: a draft, {translated} of {len(wanted)} messages translated')
else:
    print(f'{catalogue}: {len(have)} messages, all translated')
