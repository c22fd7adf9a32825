"""Edits a template the way developers do, runs the flow of `make catalogues`
(rc-catalog extract, then rc-catalog merge) over a translated catalogue, and
fails unless exactly the edited texts lose or change their translation:
a new text arrives untranslated and alone, a reworded one arrives fuzzy with
its old translation and its old English, and every other text keeps its
translation as it was. Last the same with the library's own scripts and
zh_CN.po: one label inserted at the top of a panel.

  check-merge.py RC_CATALOG FIXTURE_DIR RESOURCES"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile

import polib

rc_catalog, fixtures, resources = sys.argv[1:4]


def run(*args):
    done = subprocess.run([sys.executable, '-B', rc_catalog, *args], capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f'rc-catalog {args[0]} failed:\n{done.stdout}{done.stderr}')


def flow(root, scripts, catalogue):
    """The merged catalogue after extract and merge over the scripts under root."""
    pot = os.path.join(root, 'template.pot')
    run('extract', '--root', root, '--out', pot, *[os.path.join(root, s) for s in scripts])
    merged = os.path.join(root, 'merged.po')
    shutil.copy(catalogue, merged)
    run('merge', '--template', pot, merged)
    return polib.pofile(merged)


def outcome(before, after):
    """What the merge did to the translations of `before`."""
    old = {(e.msgctxt, e.msgid): e.msgstr for e in before if not e.obsolete}
    live = [e for e in after if not e.obsolete]
    untranslated = {e.msgctxt for e in live if not e.msgstr}
    fuzzy = {e.msgctxt: (e.msgstr, e.previous_msgid) for e in live if 'fuzzy' in e.flags}
    obsolete = {e.msgctxt for e in after if e.obsolete}
    kept = {(e.msgctxt, e.msgid) for e in live if e.msgstr and 'fuzzy' not in e.flags}
    changed = sorted(f'{c} "{m}": "{old[(c, m)]}" became "{e.msgstr}"'
                     for e in live for c, m in [(e.msgctxt, e.msgid)]
                     if (c, m) in old and (c, m) in kept and old[(c, m)] != e.msgstr)
    moved = {(e.previous_msgctxt or e.msgctxt, e.previous_msgid) for e in live if 'fuzzy' in e.flags}
    lost = sorted(f'{c} "{m}"' for (c, m) in old.keys() - kept - moved if c not in obsolete)
    return untranslated, fuzzy, obsolete, changed, lost


def edited(text, old, new):
    if old not in text:
        sys.exit(f'the fixture has no {old!r}')
    return text.replace(old, new, 1)


FIRST = '    LTEXT           "&Width:", IDC_STATIC, 7, 9, 40, 8\n'
HEIGHT = ('    LTEXT           "&Height:", IDC_STATIC, 7, 26, 40, 8\n'
          '    EDITTEXT        IDC_FIXTURE_HEIGHT, 50, 24, 36, 14, ES_AUTOHSCROLL\n'
          '    LTEXT           "mm", IDC_STATIC, 89, 26, 20, 8\n')
WIDTH = ('    LTEXT           "&Width:", IDC_STATIC, 7, 9, 40, 8\n'
         '    EDITTEXT        IDC_FIXTURE_WIDTH, 50, 7, 36, 14, ES_AUTOHSCROLL\n'
         '    LTEXT           "mm", IDC_STATIC, 89, 9, 20, 8\n')

# (what the developer did, the edit, then what must come of it: the contexts
# left untranslated, those fuzzy with the translation they carry, those obsolete)
CASES = [
    ('a label inserted at the top, much like one below it',
     lambda t: edited(t, FIRST, '    LTEXT           "Paper &height:", IDC_STATIC, 7, 0, 40, 8\n' + FIRST),
     {'IDD_FIXTURE|Paper &height:'}, {}, set()),
    ('a unit inserted at the top, the same English as two below it',
     lambda t: edited(t, FIRST, '    LTEXT           "mm", IDC_STATIC, 7, 0, 40, 8\n' + FIRST),
     {'IDD_FIXTURE|mm#3'}, {}, set()),
    ('a label removed',
     lambda t: edited(t, '    LTEXT           "(at most 300)", IDC_STATIC, 120, 26, 60, 8\n', ''),
     set(), {}, {'IDD_FIXTURE|(at most 300)'}),
    ('two rows of controls swapped',
     lambda t: edited(edited(t, WIDTH, '@@'), HEIGHT, WIDTH).replace('@@', HEIGHT),
     set(), {}, set()),
    ('a label reworded',
     lambda t: edited(t, '"&Height:"', '"&Height of sheet:"'),
     set(), {'IDD_FIXTURE|&Height of sheet:': ('高度(&H):', '&Height:')}, set()),
    ('a check box of its own identifier reworded',
     lambda t: edited(t, '"&Collate"', '"Collate &copies"'),
     set(), {'IDD_FIXTURE|IDC_FIXTURE_COLLATE': ('逐份(&C)', '&Collate')}, set()),
    ('a string reworded',
     lambda t: edited(t, '"Width"', '"Paper Width"'),
     set(), {'STRING|100': ('宽度', 'Width')}, set()),
    ('a group box replaced by another',
     lambda t: edited(t, '"Sides"', '"Finishing"'),
     {'IDD_FIXTURE|Finishing'}, {}, {'IDD_FIXTURE|Sides'}),
]

failures = []
with open(os.path.join(fixtures, 'contexts.rc'), encoding='utf-8') as f:
    original = f.read()
before = polib.pofile(os.path.join(fixtures, 'contexts.po'))
for name, edit, untranslated, fuzzy, obsolete in CASES:
    with tempfile.TemporaryDirectory() as root:
        with open(os.path.join(root, 'contexts.rc'), 'w', encoding='utf-8') as f:
            f.write(edit(original))
        got = outcome(before, flow(root, ['contexts.rc'], os.path.join(fixtures, 'contexts.po')))
    want = (untranslated, fuzzy, obsolete, [], [])
    for what, g, w in zip(('untranslated', 'fuzzy (translation, old English)', 'obsolete',
                           'translations changed', 'translations lost'), got, want):
        if g != w:
            failures.append(f'{name}: {what}: {g}, expected {w}')

# The library's own scripts and catalogue: a label inserted at the top of the
# paper and media panel.
with tempfile.TemporaryDirectory() as root:
    tree = os.path.join(root, 'resources')
    shutil.copytree(resources, tree, ignore=shutil.ignore_patterns('*.pot', 'editions'))
    media = os.path.join(tree, 'dialogs', 'media.rc')
    with open(media, encoding='utf-8') as f:
        text = f.read()
    start = text.index('IDD_KW_MEDIA DIALOGEX')
    begin = text.index('BEGIN\n', start) + len('BEGIN\n')
    with open(media, 'w', encoding='utf-8') as f:
        f.write(text[:begin] + '    LTEXT           "&Preset:", IDC_STATIC, 7, 2, 60, 8\n' + text[begin:])
    scripts = sorted(os.path.relpath(p, tree) for p in glob.glob(os.path.join(tree, '**', '*.rc'), recursive=True))
    catalogue = os.path.join(resources, 'po', 'zh_CN.po')
    got = outcome(polib.pofile(catalogue), flow(tree, scripts, catalogue))
want = ({'IDD_KW_MEDIA|&Preset:'}, {}, set(), [], [])
for what, g, w in zip(('untranslated', 'fuzzy', 'obsolete', 'translations changed', 'translations lost'), got, want):
    if g != w:
        failures.append(f'zh_CN.po, a label inserted at the top of IDD_KW_MEDIA: {what}: {g}, expected {w}')

if failures:
    print(*failures, sep='\n')
    sys.exit(1)
print(f'{len(CASES) + 1} edits, each changing the translations of exactly the texts it touched')
