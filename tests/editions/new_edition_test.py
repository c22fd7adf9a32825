"""tools/new-edition on a scratch tree that holds the product's definition and
catalogue and the catalogue template: what it writes is read by the build's
own reader of definitions (cmake/editions.cmake) as the tag says.

  new_edition_test.py WORK_DIR"""
import shutil
import subprocess
import sys
import unittest
from pathlib import Path

import polib

ROOT = Path(__file__).resolve().parents[2]
WORK = Path(sys.argv.pop(1))
NEW_EDITION = ROOT / 'tools' / 'new-edition'
FACTS = ('CATALOGUE', 'LANGID', 'LANGUAGE_STATEMENT', 'VERSION_BLOCK', 'FONT', 'FONT_SIZE', 'LANGUAGE_NAME',
         'LOCALE', 'HTML_LANG', 'OK', 'CANCEL', 'CLOSE', 'APPLY', 'PRODUCT')

# What the build derives from each definition that the tool writes.
EXPECTED = {
    'de-DE': dict(CATALOGUE='de_DE.po', LANGID='0x0407', LANGUAGE_STATEMENT='0x07, 0x01', VERSION_BLOCK='040704B0',
                  FONT='MS Shell Dlg', FONT_SIZE='8', LANGUAGE_NAME='German', LOCALE='de_DE.UTF-8',
                  HTML_LANG='de-DE', OK='OK', CANCEL='Abbrechen', CLOSE='Schließen', APPLY='Ü&bernehmen',
                  PRODUCT='FALSE'),
    'fr-FR': dict(LANGID='0x040C', LANGUAGE_STATEMENT='0x0C, 0x01', LANGUAGE_NAME='French', APPLY='&Appliquer',
                  CANCEL='Annuler'),
    'it-IT': dict(LANGID='0x0410', LANGUAGE_NAME='Italian', APPLY='&Applica', CLOSE='Chiudi'),
    # The modern sort: sublanguage 3.
    'es-ES': dict(LANGID='0x0C0A', LANGUAGE_STATEMENT='0x0A, 0x03', VERSION_BLOCK='0C0A04B0',
                  LANGUAGE_NAME='Spanish', OK='Aceptar', APPLY='&Aplicar'),
    'ja-JP': dict(LANGID='0x0411', FONT_SIZE='9', LANGUAGE_NAME='Japanese', CATALOGUE='ja_JP.po'),
    'en-GB': dict(LANGID='0x0809', LANGUAGE_STATEMENT='0x09, 0x02', LANGUAGE_NAME='English'),
}

READ = '''cmake_minimum_required(VERSION 3.25)
include(${READER})
qxlang_edition_facts(${TAG})
foreach(fact IN ITEMS %s)
  message(NOTICE "${fact}=${QX_EDITION_${fact}}")
endforeach()
''' % ' '.join(FACTS)


def tree(name):
    """A scratch source tree with the product's edition and the template."""
    root = WORK / name
    shutil.rmtree(root, ignore_errors=True)
    (root / 'resources' / 'editions').mkdir(parents=True)
    (root / 'resources' / 'po').mkdir()
    shutil.copy(ROOT / 'resources' / 'editions' / 'zh-CN.cmake', root / 'resources' / 'editions')
    for name in ('zh_CN.po', 'qxlang.pot'):
        shutil.copy(ROOT / 'resources' / 'po' / name, root / 'resources' / 'po')
    return root


def new_edition(root, tag):
    return subprocess.run([sys.executable, '-B', str(NEW_EDITION), tag, '--root', str(root)],
                          capture_output=True, text=True)


def files(root):
    return sorted(str(p.relative_to(root)) for p in root.rglob('*') if p.is_file())


def read_facts(root, tag):
    script = root / 'read.cmake'
    script.write_text(READ, encoding='utf-8')
    done = subprocess.run(['cmake', f'-DREADER={ROOT}/cmake/editions.cmake',
                           f'-DQXLANG_EDITION_DIR={root}/resources/editions', f'-DTAG={tag}', '-P', str(script)],
                          cwd=root, capture_output=True, text=True)
    assert done.returncode == 0, done.stderr
    return dict(line.split('=', 1) for line in done.stderr.splitlines() if '=' in line)


class NewEdition(unittest.TestCase):
    def test_the_definition_reads_as_the_tag_says(self):
        for tag, expected in EXPECTED.items():
            with self.subTest(tag=tag):
                root = tree(tag)
                done = new_edition(root, tag)
                self.assertEqual(done.returncode, 0, done.stderr)
                facts = read_facts(root, tag)
                for fact, value in expected.items():
                    self.assertEqual(facts[fact], value, fact)
                # The code page of every edition's version block.
                self.assertTrue(facts['VERSION_BLOCK'].endswith('04B0'))

    def test_the_catalogue_holds_every_message_untranslated(self):
        root = tree('catalogue')
        self.assertEqual(new_edition(root, 'fr-FR').returncode, 0)
        po = polib.pofile(str(root / 'resources' / 'po' / 'fr_FR.po'))
        template = polib.pofile(str(ROOT / 'resources' / 'po' / 'qxlang.pot'))
        self.assertEqual({(e.msgctxt, e.msgid) for e in po}, {(e.msgctxt, e.msgid) for e in template})
        self.assertEqual(po.percent_translated(), 0)
        self.assertEqual(po.metadata['Language'], 'fr')
        checked = subprocess.run(['msgfmt', '--check', '-o', '/dev/null', str(root / 'resources' / 'po' / 'fr_FR.po')],
                                 capture_output=True, text=True)
        self.assertEqual(checked.returncode, 0, checked.stderr)

    def test_nothing_is_written_for_an_edition_that_is_there(self):
        root = tree('twice')
        self.assertEqual(new_edition(root, 'de-DE').returncode, 0)
        (root / 'resources' / 'po' / 'de_DE.po').write_text('# translated\n', encoding='utf-8')
        before = {f: (root / f).read_bytes() for f in files(root)}
        done = new_edition(root, 'de-DE')
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stderr, 'new-edition: resources/editions/de-DE.cmake is there already: '
                                      'the de-DE edition exists\n')
        self.assertEqual({f: (root / f).read_bytes() for f in files(root)}, before)

    def test_an_unknown_tag_names_the_tags_and_writes_nothing(self):
        root = tree('unknown')
        before = files(root)
        done = new_edition(root, 'xx-YY')
        self.assertEqual(done.returncode, 2)
        self.assertEqual(len(done.stderr.splitlines()), 1)
        self.assertIn('no edition xx-YY in the table of tags this tool knows: de-DE, en-GB, es-ES, fr-FR,', done.stderr)
        self.assertEqual(files(root), before)

    def test_a_failing_step_leaves_nothing_half_written(self):
        # msginit cannot read the template; then the glossary's notes fail.
        root = tree('msginit')
        (root / 'resources' / 'po' / 'qxlang.pot').write_text('msgid "unterminated\n', encoding='utf-8')
        before = files(root)
        done = new_edition(root, 'it-IT')
        self.assertEqual(done.returncode, 1)
        self.assertIn('msginit could not start resources/po/it_IT.po', done.stderr)
        self.assertEqual(files(root), before)

        root = tree('glossary')
        (root / 'tools').mkdir()
        (root / 'tools' / 'glossary').write_text('import sys\nsys.exit("no glossary entry for it")\n')
        before = files(root)
        done = new_edition(root, 'it-IT')
        self.assertEqual(done.returncode, 1)
        self.assertIn('tools/glossary notes could not write its notes into resources/po/it_IT.po: no glossary entry for it',
                      done.stderr)
        self.assertEqual(files(root), before)

    def test_the_glossary_seeds_the_notes_of_a_new_catalogue(self):
        root = tree('seeded')
        (root / 'tools').mkdir()
        (root / 'tools' / 'glossary').write_text(
            'import sys\nassert sys.argv[1] == "notes"\n'
            'open(sys.argv[2], "a", encoding="utf-8").write("\\n# seeded\\n")\n')
        self.assertEqual(new_edition(root, 'nl-NL').returncode, 0)
        self.assertTrue((root / 'resources' / 'po' / 'nl_NL.po').read_text(encoding='utf-8').endswith('# seeded\n'))


if __name__ == '__main__':
    unittest.main(verbosity=2)
