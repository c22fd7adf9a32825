"""tools/check-edition on a fixture tree (one template, a string, two
editions' catalogues) with stand-in checks that print what the resource tests
print: fault lines whose references to the library's texts it names by their
catalogue entries (as `rc-catalog map` gives them), a draft's faults reported
and the others' failed, docs/access-keys.md held to the composed views, and
the edition's notes written into its catalogue.

  check_edition_test.py WORK_DIR"""
import importlib.machinery
import importlib.util
import json
import re
import shutil
import subprocess
import sys
import unittest
from pathlib import Path

import polib

ROOT = Path(__file__).resolve().parents[2]
WORK = Path(sys.argv.pop(1))
CHECK_EDITION = ROOT / 'tools' / 'check-edition'
RC_CATALOG = ROOT / 'tools' / 'rc-catalog'

DIALOG_IDS = '#define IDD_FIXTURE 900\n#define IDD_FIXTURE_PAGE 901\n'
RESOURCE_H = '''#include "dialog_ids.h"
#define IDS_LANGUAGE_NAME 1
#define IDC_STATIC (-1)
#define IDC_PLACE_FEATURE 1510
#define IDC_FIXTURE_NAME 3001
#define IDC_FIXTURE_PANEL 3002
'''
# Two labels share IDC_STATIC; IDC_PLATFORMS_OWN is in none of the headers
# (as the colour chooser's controls are the platform's).
SCRIPT = '''IDD_FIXTURE DIALOGEX 0, 0, 100, 60
CAPTION "Fixture"
BEGIN
    LTEXT           "&First:", IDC_STATIC, 7, 7, 40, 8
    LTEXT           "&Second:", IDC_STATIC, 7, 20, 40, 8
    EDITTEXT        IDC_FIXTURE_NAME, 50, 20, 40, 14
    RTEXT           "Hu&e:", IDC_PLATFORMS_OWN, 7, 33, 40, 8
    DEFPUSHBUTTON   "OK", IDOK, 7, 44, 40, 14
END

IDD_FIXTURE_PAGE DIALOGEX 0, 0, 100, 60
CAPTION "Page"
BEGIN
    LTEXT           "&Page label", IDC_STATIC, 7, 7, 40, 8
    CONTROL         "", IDC_PLACE_FEATURE, "Static", SS_ETCHEDFRAME | NOT WS_VISIBLE, 7, 20, 90, 30
END

STRINGTABLE
BEGIN
    34      "Landscape"
END
'''
GERMAN = {'&First:': '&Erste:', '&Second:': '&Zweite:', 'Hu&e:': 'Farb&ton:', 'OK': 'OK', 'Fixture': 'Vorlage',
          'Landscape': 'Querformat', 'Page': 'Seite', '&Page label': '&Seitenbeschriftung'}


def load_tool():
    loader = importlib.machinery.SourceFileLoader('check_edition', str(CHECK_EDITION))
    found = importlib.util.spec_from_loader('check_edition', loader)
    module = importlib.util.module_from_spec(found)
    loader.exec_module(module)
    return module


def fixture(name, translate=GERMAN, product_translates=GERMAN):
    """A source tree and a build folder: the de-DE edition and the product zh-CN."""
    root = WORK / name
    shutil.rmtree(root, ignore_errors=True)
    resources = root / 'resources'
    (resources / 'dialogs').mkdir(parents=True)
    (resources / 'po').mkdir()
    (resources / 'dialog_ids.h').write_text(DIALOG_IDS)
    (resources / 'resource.h').write_text(RESOURCE_H)
    (resources / 'dialogs' / 'fixture.rc').write_text(SCRIPT)
    subprocess.run([sys.executable, '-B', str(RC_CATALOG), 'extract', '--root', '.', '--out', 'po/qxlang.pot',
                    'dialogs/fixture.rc'], cwd=resources, check=True)
    for catalogue, texts in (('de_DE.po', translate), ('zh_CN.po', product_translates)):
        po = polib.pofile(str(resources / 'po' / 'qxlang.pot'))
        for entry in po:
            entry.msgstr = texts.get(entry.msgid, '')
        po.save(str(resources / 'po' / catalogue))
    build = root / 'build'
    (build / 'editions').mkdir(parents=True)
    edition = dict(font='MS Shell Dlg', font_size=8, apply='Ü&bernehmen', pseudo=False)
    (build / 'editions' / 'editions.json').write_text(json.dumps({'product': 'zh-CN', 'editions': {
        'de-DE': dict(edition, catalogue='de_DE.po', product=False),
        'zh-CN': dict(edition, catalogue='zh_CN.po', product=True, font_size=9, apply='应用(&A)'),
    }}))
    return root, build


def contexts(root):
    """(template symbol, English text) -> the entry's context, as rc-catalog map gives it."""
    out = subprocess.run([sys.executable, '-B', str(RC_CATALOG), 'map', '--root', '.', 'dialogs/fixture.rc'],
                         cwd=root / 'resources', check=True, capture_output=True, text=True).stdout
    return {(t['dialog'], t['text']): t['context'] for t in map(json.loads, out.splitlines())}


def stand_in(root, output, status=0, facts=()):
    """A check that prints `output`, writes `facts` and exits with `status`."""
    script = root / 'stand_in.py'
    script.write_text(f'''import os, sys
facts = os.environ.get("QXLANG_TEST_FACTS", "")
if facts:
    with open(facts[2:].replace("\\\\", "/"), "a", encoding="utf-8") as f:
        f.write({''.join(json.dumps(f, ensure_ascii=False) + chr(10) for f in facts)!r})
sys.stdout.write({output!r})
sys.exit({status})
''', encoding='utf-8')
    return [sys.executable, str(script)]


def run(root, build, edition, command, check='dll_resources_fixture'):
    done = subprocess.run([sys.executable, '-B', str(CHECK_EDITION), '--source', str(root), 'run',
                           '--build', str(build), '--edition', edition, '--check', check, '--', *command],
                          capture_output=True, text=True)
    report = json.loads((build / 'edition-checks' / edition / f'{check}.json').read_text(encoding='utf-8'))
    return done, report


def ref(**fields):
    return '<<entry ' + json.dumps(fields, ensure_ascii=False) + '>>'


class Naming(unittest.TestCase):
    def test_each_reference_is_named_by_its_catalogue_entry(self):
        root, build = fixture('naming')
        ctx = contexts(root)
        cases = [
            # The second of the two labels of one identifier.
            (ref(template=900, control=-1, nth=2, text='&Zweite:'),
             f'{ctx["IDD_FIXTURE", "&Second:"]} "&Zweite:"'),
            (ref(template=900, control=1, nth=1, text='OK'), f'{ctx["IDD_FIXTURE", "OK"]} "OK"'),
            # A symbol of none of the headers: found by the text the library shows.
            (ref(template=900, control=723, nth=1, text='Farb&ton:'), f'{ctx["IDD_FIXTURE", "Hu&e:"]} "Farb&ton:"'),
            (ref(template=900, caption='Vorlage'), f'{ctx["IDD_FIXTURE", "Fixture"]} "Vorlage"'),
            (ref(string=34, text='Querformat'), f'{ctx[None, "Landscape"]} "Querformat"'),
            (ref(template=901), 'IDD_FIXTURE_PAGE'),
            (ref(template=900, control=4444, nth=1, text='?'), 'IDD_FIXTURE|control 4444 (#1) "?"'),
        ]
        output = ''.join(f'qxlang-fault: {r}: needs 76 px, has 60 px\n' for r, _ in cases)
        done, report = run(root, build, 'zh-CN', stand_in(root, output, status=1))
        self.assertEqual(report['faults'], [f'{name}: needs 76 px, has 60 px' for _, name in cases])
        self.assertIn(f'  {cases[0][1]}: needs 76 px, has 60 px\n', done.stdout)

    def test_a_failed_test_without_a_fault_line_is_named_by_the_test(self):
        root, build = fixture('unnamed')
        output = ('[ RUN      ] Inventory.Holds\nfile.cpp:10: Failure\nExpected: 62 templates\n'
                  '[  FAILED  ] Inventory.Holds (1 ms)\n[ RUN      ] Fit.Fits\nfile.cpp:20: Failure\n'
                  f'qxlang-fault: {ref(template=900, control=-1, nth=1, text="&Erste:")}: needs 9 px, has 8 px\n'
                  '[  FAILED  ] Fit.Fits (1 ms)\n[  FAILED  ] Inventory.Holds\n')
        _, report = run(root, build, 'zh-CN', stand_in(root, output, status=1))
        self.assertEqual(len(report['faults']), 2, report['faults'])
        self.assertTrue(report['faults'][0].endswith('"&Erste:": needs 9 px, has 8 px'))
        self.assertEqual(report['faults'][1], 'Inventory.Holds: file.cpp:10: Failure / Expected: 62 templates')


class Drafts(unittest.TestCase):
    def test_a_draft_reports_its_faults_and_every_other_edition_fails(self):
        fault = f'qxlang-fault: {ref(template=900, control=-1, nth=1, text="&Erste:")}: needs 9 px, has 8 px\n'
        untranslated = {k: v for k, v in GERMAN.items() if k != 'Landscape'}
        # (case, the German catalogue, the product's, edition, exit of the check) -> exit, status
        cases = [
            ('draft', untranslated, GERMAN, 'de-DE', 1, 0, 'reported'),
            ('complete', GERMAN, GERMAN, 'de-DE', 1, 1, 'failed'),
            ('product never a draft', GERMAN, untranslated, 'zh-CN', 1, 1, 'failed'),
            ('a fault of a clean exit', GERMAN, GERMAN, 'de-DE', 0, 1, 'failed'),
        ]
        for name, german, product, edition, status, exit_status, state in cases:
            with self.subTest(name):
                root, build = fixture(name.replace(' ', '_'), german, product)
                done, report = run(root, build, edition, stand_in(root, fault, status=status))
                self.assertEqual(done.returncode, exit_status, done.stdout)
                self.assertEqual(report['status'], state)
                self.assertEqual(len(report['faults']), 1)
                if state == 'reported':
                    self.assertIn('de-DE is a draft: 7 of 8 messages translated, 1 in English: '
                                  'its faults are reported, not failed', done.stdout)

    def test_the_catalogue_check_counts_a_drafts_untranslated_messages(self):
        root, _ = fixture('catalogue', {k: v for k, v in GERMAN.items() if k != 'Landscape'})
        po = root / 'resources' / 'po'
        check = [sys.executable, '-B', str(ROOT / 'tests' / 'catalogue' / 'check-catalogue.py')]
        draft = subprocess.run([*check, '--draft', str(po / 'qxlang.pot'), str(po / 'de_DE.po')],
                               capture_output=True, text=True)
        self.assertEqual(draft.returncode, 0, draft.stdout)
        self.assertIn('untranslated: STRING|34 "Landscape"', draft.stdout)
        self.assertIn('a draft, 7 of 8 messages translated', draft.stdout)
        strict = subprocess.run([*check, str(po / 'qxlang.pot'), str(po / 'de_DE.po')], capture_output=True, text=True)
        self.assertEqual(strict.returncode, 1)
        self.assertIn('untranslated: STRING|34 "Landscape"', strict.stdout)


# What the resource tests write of a composed view and of the templates' keys.
VIEW = {'fact': 'view', 'sheet': 'PostScript', 'page': 901, 'panels': [{'template': 900, 'placeholder': 1510}],
        'apply': 'Ü&bernehmen'}
KEYS = [{'fact': 'keys', 'template': 900, 'keys': [
            {'control': -1, 'nth': 1, 'key': 'E', 'text': '&Erste:'},
            {'control': -1, 'nth': 2, 'key': 'Z', 'text': '&Zweite:'},
            {'control': 723, 'nth': 1, 'key': 'T', 'text': 'Farb&ton:'}]},
        {'fact': 'keys', 'template': 901, 'keys': [{'control': -1, 'nth': 1, 'key': 'S',
                                                    'text': '&Seitenbeschriftung'}]}]
ROOM = {'fact': 'room', 'template': 900, 'control': -1, 'nth': 2, 'text': '&Zweite:', 'class': 'STATIC',
        'room': [60, 13], 'needs': [44, 13], 'line': 13, 'wraps': True}


class AccessKeys(unittest.TestCase):
    def test_the_list_of_the_fixed_parts_letters_is_held_current(self):
        root, build = fixture('access_keys')
        facts = [VIEW, *KEYS]
        done, report = run(root, build, 'zh-CN', stand_in(root, '', facts=facts))
        self.assertEqual(report['faults'], ['docs/access-keys.md has no section for the zh-CN edition: '
                                            'run `make access-keys`'])
        self.assertEqual(done.returncode, 1)

        tool = load_tool()
        tool.SOURCE, tool.RESOURCES = root, root / 'resources'
        section = tool.doc_section('zh-CN', facts, tool.EntryMap())
        # The page's own letter and the sheet's Apply: the keyword panel's are no fixed part's.
        self.assertIn('- **IDD_FIXTURE_PAGE in the PostScript sheet**: B S\n', section)
        (root / 'docs').mkdir()
        (root / 'docs' / 'access-keys.md').write_text('# Access keys\n\n' + section, encoding='utf-8')
        done, report = run(root, build, 'zh-CN', stand_in(root, '', facts=facts))
        self.assertEqual((done.returncode, report['faults']), (0, []))

        moved = dict(KEYS[1], keys=[dict(KEYS[1]['keys'][0], key='P', text='&Page label')])
        done, report = run(root, build, 'zh-CN', stand_in(root, '', facts=[VIEW, KEYS[0], moved]))
        self.assertEqual(report['faults'], ['docs/access-keys.md is not current for the zh-CN edition: '
                                            'run `make access-keys`'])


class Notes(unittest.TestCase):
    def test_the_editions_notes_replace_its_own_and_nothing_else(self):
        root, _ = fixture('notes')
        tool = load_tool()
        tool.SOURCE, tool.RESOURCES = root, root / 'resources'
        entries = tool.EntryMap()
        notes = tool.notes_for('de-DE', {'font': 'MS Shell Dlg', 'font_size': 8}, [VIEW, *KEYS, ROOM], entries)
        second = (contexts(root)['IDD_FIXTURE', '&Second:'], '&Second:')
        # Its own room; the letters of the other texts shown with it, the page's and Apply's.
        self.assertEqual(notes[second], ['[de-DE] room: 60 px on one line, in MS Shell Dlg 8 pt',
                                         '[de-DE] access keys taken beside it: B E S T'])

        po = root / 'resources' / 'po' / 'de_DE.po'
        text = po.read_text(encoding='utf-8')
        context = f'msgctxt "{second[0]}"\n'
        # An extracted comment, another edition's note and an old note of this one.
        reference = re.search(r'#: dialogs/fixture\.rc(:\d+)?\n' + re.escape(context), text)
        text = (text[:reference.start()] + '#. [zh-CN] room: 80 px\n#. [de-DE] room: 1 px\n'
                + text[reference.start():])
        po.write_text(text, encoding='utf-8')
        self.assertTrue(tool.write_notes(po, 'de-DE', notes))
        after = po.read_text(encoding='utf-8')
        block = next(b for b in after.split('\n\n') if context in b + '\n')
        # The template's own notes first, as extract wrote them, then the other edition's, then
        # this edition's anew, and the reference last.
        lines = block.split('\n')
        self.assertEqual(lines[:5], ['#. label, 40 dialog units wide', '#. [zh-CN] room: 80 px',
                                     '#. [de-DE] room: 60 px on one line, in MS Shell Dlg 8 pt',
                                     '#. [de-DE] access keys taken beside it: B E S T',
                                     reference.group(0).split('\n')[0]])
        self.assertNotIn('room: 1 px', after)
        self.assertEqual(polib.pofile(str(po)).percent_translated(), 100)
        self.assertFalse(tool.write_notes(po, 'de-DE', notes))


if __name__ == '__main__':
    unittest.main(verbosity=2)
