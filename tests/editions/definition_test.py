"""The build's reader of edition definitions (cmake/editions.cmake) on a
scratch tree of the product's definition and one more: a malformed one stops
it with a single message that names the file (and the line) and what is
wrong.

  definition_test.py WORK_DIR"""
import re
import shutil
import subprocess
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
WORK = Path(sys.argv.pop(1))

VALID = '''# A definition as new-edition writes it.
set(QX_EDITION_PRODUCT FALSE)
set(QX_EDITION_CATALOGUE de_DE.po)
set(QX_EDITION_LANGID 0x0407)
set(QX_EDITION_CODEPAGE 1200)
set(QX_EDITION_FONT "MS Shell Dlg")
set(QX_EDITION_FONT_SIZE 8)
set(QX_EDITION_LANGUAGE_NAME "German")
set(QX_EDITION_LOCALE de_DE.UTF-8)
set(QX_EDITION_HTML_LANG de-DE)  # the gallery's
set(QX_EDITION_OK "OK")
set(QX_EDITION_CANCEL "Abbrechen")
set(QX_EDITION_CLOSE "Schließen")
set(QX_EDITION_APPLY "Ü&bernehmen")
'''

# (name, file name, definition, the message): each a slip a localizer makes.
CASES = [
    ('langid', 'de-DE', VALID.replace('0x0407', '0x407x'),
     'resources/editions/de-DE.cmake: QX_EDITION_LANGID is "0x407x", not a hexadecimal language identifier '
     'such as 0x0407'),
    ('code page', 'de-DE', VALID.replace('1200', '1252'),
     'resources/editions/de-DE.cmake: QX_EDITION_CODEPAGE is "1252"; every edition\'s version block is '
     'Unicode, code page 1200'),
    ('fact left out', 'de-DE', VALID.replace('set(QX_EDITION_APPLY "Ü&bernehmen")\n', ''),
     'resources/editions/de-DE.cmake does not set QX_EDITION_APPLY'),
    ('unknown fact', 'de-DE', VALID.replace('QX_EDITION_HTML_LANG', 'QX_EDITION_HTML_LANGUAGE'),
     'resources/editions/de-DE.cmake:10: QX_EDITION_HTML_LANGUAGE is no fact of an edition; the facts are '
     'CATALOGUE, LANGID, CODEPAGE,'),
    ('two values', 'de-DE', VALID.replace('set(QX_EDITION_FONT "MS Shell Dlg")', 'set(QX_EDITION_FONT "MS Shell Dlg" 8)'),
     'resources/editions/de-DE.cmake:6: a definition holds only comments and lines set(QX_EDITION_<FIELD> value), '
     'one field each: set(QX_EDITION_FONT "MS Shell Dlg" 8)'),
    ('unbalanced', 'de-DE', VALID.replace('set(QX_EDITION_OK "OK")', 'set(QX_EDITION_OK "OK"'),
     'resources/editions/de-DE.cmake:11: a definition holds only comments'),
    ('twice', 'de-DE', VALID + 'set(QX_EDITION_OK "Ok")\n',
     'resources/editions/de-DE.cmake:15: QX_EDITION_OK is set twice'),
    ('no such catalogue', 'de-DE', VALID.replace('de_DE.po', 'de.po'),
     'resources/editions/de-DE.cmake: QX_EDITION_CATALOGUE names de.po, which resources/po/ does not hold'),
    ('size', 'de-DE', VALID.replace('FONT_SIZE 8', 'FONT_SIZE 8pt'),
     'resources/editions/de-DE.cmake: QX_EDITION_FONT_SIZE is "8pt", not a size in points such as 8'),
    ('second product', 'de-DE', VALID.replace('PRODUCT FALSE', 'PRODUCT TRUE'),
     'resources/editions/de-DE.cmake and resources/editions/zh-CN.cmake both set QX_EDITION_PRODUCT TRUE; '
     'one edition is the product'),
    ('file name', 'German', VALID,
     'resources/editions/German.cmake: an edition is named by its language tag, such as de-DE.cmake'),
]

READ = '''cmake_minimum_required(VERSION 3.25)
include(${READER})
message(NOTICE "editions: ${QXLANG_EDITIONS}")
'''


def read(name, file_name, text):
    root = WORK / re.sub(r'\W', '_', name)
    shutil.rmtree(root, ignore_errors=True)
    (root / 'resources' / 'editions').mkdir(parents=True)
    (root / 'resources' / 'po').mkdir()
    shutil.copy(ROOT / 'resources' / 'editions' / 'zh-CN.cmake', root / 'resources' / 'editions')
    shutil.copy(ROOT / 'resources' / 'po' / 'zh_CN.po', root / 'resources' / 'po')
    (root / 'resources' / 'po' / 'de_DE.po').write_text('', encoding='utf-8')
    (root / 'resources' / 'editions' / f'{file_name}.cmake').write_text(text, encoding='utf-8')
    (root / 'read.cmake').write_text(READ, encoding='utf-8')
    return subprocess.run(['cmake', f'-DREADER={ROOT}/cmake/editions.cmake',
                           f'-DQXLANG_EDITION_DIR={root}/resources/editions', '-P', str(root / 'read.cmake')],
                          cwd=root, capture_output=True, text=True)


def errors(output):
    """CMake's error messages, each unwrapped onto one line (as tools/configure prints them)."""
    found, text = [], None
    for line in output.splitlines():
        if line.startswith('CMake Error'):
            text = []
        elif text is not None and (not line.strip() or line.startswith('Call Stack')):
            found.append(' '.join(text))
            text = None
        elif text is not None:
            text.append(line.strip())
    return found


class Definition(unittest.TestCase):
    def test_a_valid_definition_reads(self):
        done = read('valid', 'de-DE', VALID)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn('editions: de-DE;zh-CN', done.stderr)

    def test_each_slip_stops_the_reader_with_one_message_naming_it(self):
        for name, file_name, text, message in CASES:
            with self.subTest(name):
                done = read(name, file_name, text)
                self.assertNotEqual(done.returncode, 0)
                found = errors(done.stderr)
                self.assertEqual(len(found), 1, done.stderr)
                self.assertIn(message, found[0])


if __name__ == '__main__':
    unittest.main(verbosity=2)
