"""Runs translate-toolkit's pofilter over catalogues with the checks that fit
them, and fails on what it finds.

  pofilter-check.py [--excluded FILE] [--drafts-report] CATALOGUE...

pofilter runs as `--kde`: its KDE rules take "&" for the access-key marker and
"%1" for a placeholder, which is how these catalogues write both ("&Save",
"“%1” conflicts with “%2”."); the brace placeholders ("{version}") are its
pythonbraceformat check's. Untranslated and fuzzy messages are not judged
(the build gives them the English), so a draft is checked in what it has.

FILE (pofilter-excluded.txt beside this script) names every check left out,
each with its reason, in lines of one of three forms:

  CHECK: REASON                       for every catalogue
  CHECK LANGUAGE: REASON              for the catalogues of a language
                                      ("zh" for every Chinese one, "zh_CN")
  CHECK LANGUAGE "ENGLISH": REASON    for the one message of that English

Each fault is printed with its catalogue, line, context, English and
translation, then a count; the exit status is non-zero on a fault, except
with --drafts-report for a draft (a catalogue with untranslated or fuzzy
messages), whose faults are reported only. A one-message exclusion that
matches no fault any more is named, so that it can be deleted."""
import argparse
import os
import re
import subprocess
import sys
import tempfile

import polib

LINE = re.compile(r'^(\w+)(?:\s+(\w+))?(?:\s+"((?:[^"\\]|\\.)*)")?:\s+(\S.*)$')


class Exclusion:
    def __init__(self, path, number, check, language, english, reason):
        self.where = f'{path}:{number}'
        self.check, self.language, self.english, self.reason = check, language, english, reason

    def covers(self, language):
        return self.language is None or language == self.language or language.startswith(self.language + '_')


def read_exclusions(path, known_checks):
    exclusions = []
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line.strip() or line.startswith('#'):
                continue
            m = LINE.match(line)
            if not m:
                sys.exit(f'{path}:{number}: not CHECK [LANGUAGE ["ENGLISH"]]: REASON')
            check, language, english, reason = m.groups()
            if check not in known_checks:
                sys.exit(f'{path}:{number}: pofilter has no check "{check}" (pofilter --listfilters)')
            english = None if english is None else re.sub(r'\\(.)', r'\1', english)
            exclusions.append(Exclusion(path, number, check, language, english, reason))
    return exclusions


def pofilter_checks():
    try:
        listed = subprocess.run(['pofilter', '--listfilters'], capture_output=True, text=True, check=True).stdout
    except FileNotFoundError:
        sys.exit('pofilter is not installed: Debian\'s translate-toolkit (tools/ensure-packages test)')
    return {line.split('\t')[0] for line in listed.splitlines() if line and not line[0].isspace()}


def language_of(catalogue, po):
    language = po.metadata.get('Language', '').strip()
    return language or os.path.splitext(os.path.basename(catalogue))[0]


def check(catalogue, exclusions, used, drafts_report):
    """Prints the faults of one catalogue; returns (faults, failed)."""
    try:
        po = polib.pofile(catalogue, wrapwidth=0)
    except (OSError, ValueError) as problem:
        sys.exit(f'{catalogue}: {problem}')
    language = language_of(catalogue, po)
    applying = [x for x in exclusions if x.covers(language)]
    whole = sorted({x.check for x in applying if x.english is None})
    by_message = {(x.check, x.english): x for x in applying if x.english is not None}
    lines = {(e.msgctxt, e.msgid): e.linenum for e in po}
    with tempfile.TemporaryDirectory() as scratch:
        out = os.path.join(scratch, 'failed.po')
        command = ['pofilter', '--kde', f'--language={language}', '--nofuzzy', '--progress=none',
                   '--errorlevel=message', '-i', catalogue, '-o', out] + [f'--excludefilter={c}' for c in whole]
        ran = subprocess.run(command, capture_output=True, text=True)
        if ran.returncode != 0:
            sys.exit(f'{catalogue}: pofilter failed:\n{ran.stderr.strip()}')
        failed = polib.pofile(out, wrapwidth=0) if os.path.exists(out) else []
    faults = excused = 0
    for e in failed:
        for comment in e.tcomment.split('\n'):
            m = re.match(r'\(pofilter\) (\w+): (.*)', comment)
            if not m:
                continue
            exclusion = by_message.get((m.group(1), e.msgid))
            if exclusion:
                used.add(exclusion.where)
                excused += 1
                continue
            faults += 1
            print(f'{catalogue}:{lines.get((e.msgctxt, e.msgid), "?")}: {e.msgctxt} "{e.msgid}" → "{e.msgstr}": '
                  f'{m.group(1)}: {m.group(2)}')
    draft = any(not e.obsolete and (not e.msgstr or 'fuzzy' in e.flags) for e in po)
    summary = f'{catalogue}: {faults} pofilter faults'
    if whole:
        summary += f' (left out for {language}: {", ".join(whole)}'
        summary += f'; {excused} messages excused)' if excused else ')'
    if faults and draft and drafts_report:
        print(summary + '; a draft: reported, not failed')
        return faults, False
    print(summary)
    return faults, faults > 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--excluded', default=os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                           'pofilter-excluded.txt'))
    parser.add_argument('--drafts-report', action='store_true',
                        help='a draft catalogue (untranslated or fuzzy messages) is reported, not failed')
    parser.add_argument('catalogue', nargs='+')
    args = parser.parse_args()
    exclusions = read_exclusions(args.excluded, pofilter_checks())
    used = set()
    total, failed = 0, False
    languages = set()
    for catalogue in args.catalogue:
        faults, bad = check(catalogue, exclusions, used, args.drafts_report)
        total, failed = total + faults, failed or bad
        languages.add(language_of(catalogue, polib.pofile(catalogue, wrapwidth=0)))
    for x in exclusions:
        if x.english is not None and x.where not in used and any(x.covers(lang) for lang in languages):
            print(f'{x.where}: {x.check} "{x.english}" is no longer needed: delete the line')
    if len(args.catalogue) > 1:
        print(f'{total} pofilter faults in all')
    sys.exit(1 if failed else 0)


if __name__ == '__main__':
    main()
