"""Holds the English reference texts to one capitalization style per kind of
text (docs/localizing.md, "Capitalization"):

- title style for captions, group boxes, push buttons and the string tables'
  names (of features, options, pages, dialogs, columns) and the version
  block's names: every word capitalized except articles, coordinating
  conjunctions and prepositions of four letters or fewer inside the text
  ("Print at a Set Time", "Sort/Staple", "Tri-Fold");
- sentence style for labels, check boxes, radio buttons and messages: the
  first word of each sentence capitalized, the others lowercase unless they
  are acronyms, product words or proper names ("Send PostScript error
  handler", "Interface language: English").

A string is a message when it ends as a sentence does (".", "?", "!", "...");
a string that the host shows as a label, check box or radio button says so at
the end of its line ("// label", "// check box", "// radio button"); every
other string is a name. The texts are those that `rc-catalog` reads, so every
text a catalogue translates is checked.

  check-capitalization.py RC_CATALOG SCRIPT_OR_FOLDER...

Prints each text that breaks its style with its place, and fails if any does."""
import glob
import importlib.machinery
import importlib.util
import os
import re
import sys

TITLE_KINDS = {'caption', 'group box', 'push button', 'name'}
# Inside a title-style text these stay lowercase.
MINOR = {'a', 'an', 'the', 'and', 'but', 'or', 'nor', 'as', 'at', 'by', 'for', 'from', 'in', 'into', 'of',
         'on', 'onto', 'per', 'to', 'via', 'with'}
# Unit symbols keep their own case wherever they stand.
UNITS = {'mm', 'in.', 'pt', 'dpi', 's', 'pixels', 'g/m²'}
# Names that keep their capitals in a sentence ("Qixing Print Software Ltd. All
# rights reserved." is two sentences).
PROPER = ['Qixing Print Software Ltd', 'Qixing Printer Driver', 'Qixing', 'English', 'Windows', 'Type 1',
          'Type 3', 'Type 42']
STATEMENT_KINDS = {
    'LTEXT': 'label', 'RTEXT': 'label', 'CTEXT': 'label',
    'PUSHBUTTON': 'push button', 'DEFPUSHBUTTON': 'push button',
    'GROUPBOX': 'group box',
    'AUTOCHECKBOX': 'check box', 'CHECKBOX': 'check box', 'STATE3': 'check box', 'AUTO3STATE': 'check box',
    'AUTORADIOBUTTON': 'radio button', 'RADIOBUTTON': 'radio button',
}
STATEMENT = re.compile(r'^\s*(\w+)\s+"')
STRING_KIND = re.compile(r'//\s*(label|check box|radio button)\s*$')
SENTENCE_END = re.compile(r'(\.|\?|!|\.\.\.|…)$')
EDGE_PUNCTUATION = '()[]“”"\'‘’,:;.!?<>|…'
BRACKETS = '()[]“”"‘’,:;'


def load_rc_catalog(path):
    loader = importlib.machinery.SourceFileLoader('rc_catalog', path)
    found = importlib.util.spec_from_loader('rc_catalog', loader)
    module = importlib.util.module_from_spec(found)
    loader.exec_module(module)
    return module


def is_unit(word):
    return word.strip(BRACKETS) in UNITS


def is_sentence(text):
    """Ends as a sentence does; "%1 in." ends with a unit."""
    return bool(SENTENCE_END.search(text)) and not is_unit(text.split()[-1])


def kind_of(text, source_line):
    """The kind of a text, from the statement that holds it."""
    if text.context.endswith('|CAPTION'):
        return 'caption'
    if text.context.startswith('STRING|'):
        marked = STRING_KIND.search(source_line)
        if marked:
            return marked.group(1)
        return 'message' if is_sentence(text.text) else 'name'
    if text.context.startswith('VERSION|'):
        return 'message' if is_sentence(text.text) else 'name'
    statement = STATEMENT.match(source_line)
    kind = STATEMENT_KINDS.get(statement.group(1)) if statement else None
    if kind is None:
        sys.exit(f'{text.path}:{text.line}: no capitalization style is known for the text "{text.text}"')
    return kind


def words(text):
    """The words of a text without access-key markers, as (word, core) pairs:
    core is the word without the punctuation around it."""
    plain = text.replace('&&', '\0').replace('&', '').replace('\0', '&')
    return [(w, w.strip(EDGE_PUNCTUATION)) for w in plain.split()]


def title_faults(text):
    found = words(text)
    faults = []
    for index, (word, core) in enumerate(found):
        if not core or is_unit(word) or not core[0].isalpha():
            continue
        inside = 0 < index < len(found) - 1
        if core.lower() in MINOR and inside:
            if core != core.lower():
                faults.append(f'"{core}" is capitalized, a short word inside a title')
            continue
        for part in re.split(r'[-/]', core):
            if part and part[0].isalpha() and not part[0].isupper():
                faults.append(f'"{part}" is lowercase in a title')
    return faults


def sentence_faults(text):
    plain = text.replace('&&', '\0').replace('&', '').replace('\0', '&')
    for name in PROPER:
        plain = plain.replace(name, '\u27e8name\u27e9')
    faults = []
    for sentence in re.split(r'(?<=[.?!])\s+', plain):
        for index, (word, core) in enumerate(words(sentence)):
            if not core or is_unit(word) or not core[0].isalpha():
                continue
            if index == 0:
                if not core[0].isupper():
                    faults.append(f'"{core}" begins a sentence in lowercase')
                continue
            # Acronyms and product words (RGB, PostScript, Ctrl+D) keep their capitals.
            if core[0].isupper() and not any(c.isupper() or c.isdigit() for c in core[1:]):
                faults.append(f'"{core}" is capitalized inside a sentence')
    return faults


def main():
    rc_catalog = load_rc_catalog(sys.argv[1])
    scripts = []
    for given in sys.argv[2:]:
        scripts += sorted(glob.glob(os.path.join(given, '**', '*.rc'), recursive=True)) if os.path.isdir(given) \
            else [given]
    checked, broken = 0, []
    for script in scripts:
        lines, texts = rc_catalog.texts_of(script, script)
        for text in texts:
            kind = kind_of(text, lines[text.line - 1])
            faults = title_faults(text.text) if kind in TITLE_KINDS else sentence_faults(text.text)
            checked += 1
            if faults:
                style = 'title' if kind in TITLE_KINDS else 'sentence'
                broken.append(f'{text.path}:{text.line}: the {kind} "{text.text}" ({text.context}) is not in '
                              f'{style} style: {"; ".join(faults)}')
    for line in broken:
        print(line)
    print(f'{len(broken)} of {checked} English texts break the capitalization style of their kind')
    sys.exit(1 if broken else 0)


if __name__ == '__main__':
    main()
