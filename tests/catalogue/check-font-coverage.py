"""Fails unless the fonts of an edition's dialogs have a glyph for every
character of every text of the edition: a character without one shows as a
box. The texts and the fonts come from the built library under Wine
(edition_texts.exe): the face that the platform names for the dialogs
("MS Shell Dlg" is Tahoma, the dialog font of Windows and of Wine), whose
font file is looked up under FONT_DIRS, and the font that Wine gave the
dialogs' controls, with its character map as the font holds it. The
character maps are read with fontTools.

  check-font-coverage.py FONT_DIR... -- PROGRAM..."""
import glob
import os
import subprocess
import sys
import tempfile

try:
    from fontTools.ttLib import TTCollection, TTFont, newTable
except ImportError:
    sys.exit(f'{sys.executable} has no fontTools (Debian: python3-fonttools; or tools/ensure-packages test)')

split = sys.argv.index('--')
font_dirs, program = sys.argv[1:split], sys.argv[split + 1:]
# Into files, not pipes: a process of Wine's that the program starts (its
# desktop) would hold a pipe open, and the reading, long after it ended.
with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
    run = subprocess.run(program, stdout=out, stderr=err)
    out.seek(0)
    err.seek(0)
    output = out.read().decode('utf-8').replace('\r\n', '\n')
    if run.returncode != 0:
        sys.exit(f'{" ".join(program)} failed ({run.returncode}):\n{err.read().decode("utf-8", "replace")}')

faces, drawn, texts = [], {}, []
for line in output.split('\n'):
    if line.startswith('named '):
        faces.append(line[6:])
    elif line.startswith('drawn '):
        face, table = line[6:].split('\t', 1)
        drawn[face] = bytes.fromhex(table)
    elif line.startswith('text '):
        where, text = line[5:].split('\t', 1)
        texts.append((where, text))


def fonts_in(path):
    if path.lower().endswith(('.ttc', '.otc')):
        return list(TTCollection(path, lazy=True).fonts)
    return [TTFont(path, lazy=True)]


def families(font):
    names = font['name']
    return {str(n) for n in names.names if n.nameID in (1, 4, 16)}


def characters(cmap_table):
    """The characters that a font's 'cmap' table maps to a glyph."""
    font = TTFont()
    font.setGlyphOrder(['.notdef'] + [f'glyph{i}' for i in range(1, 65536)])
    table = newTable('cmap')
    table.decompile(cmap_table, font)
    return {c for c, glyph in table.getBestCmap().items() if glyph != '.notdef'}


cmaps = {f'{face} (as Wine drew it)': ('the font itself', characters(table)) for face, table in drawn.items()}
for directory in font_dirs:
    for path in sorted(glob.glob(os.path.join(directory, '**', '*'), recursive=True)):
        if all(face in cmaps for face in faces):
            break
        if not path.lower().endswith(('.ttf', '.otf', '.ttc', '.otc')):
            continue
        for font in fonts_in(path):
            for face in faces:
                if face in families(font) and face not in cmaps:
                    cmaps[face] = (os.path.basename(path), set(font.getBestCmap()))

problems = []
if not faces or not drawn:
    sys.exit('the program names no font of the dialogs')
for face in faces:
    if face not in cmaps:
        sys.exit(f'the platform names {face} for the dialogs, which no font file under {", ".join(font_dirs)} is')
for face, (path, cmap) in sorted(cmaps.items()):
    for where, text in texts:
        # Control characters (a line break in a string) draw no glyph.
        missing = sorted({c for c in text if ord(c) >= 0x20 and ord(c) not in cmap})
        if missing:
            letters = ', '.join(f'{c} (U+{ord(c):04X})' for c in missing)
            problems.append(f'{where} "{text}": {face} ({path}) has no {letters}')
if problems:
    print(*problems, sep='\n')
    print(f'{len(problems)} times a text has characters that a font of the dialogs lacks')
    sys.exit(1)
print(f'{len(texts)} texts, every character in {", ".join(sorted(cmaps))}')
