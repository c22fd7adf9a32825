"""The printer descriptions against the resources and the built libraries.

    check-description.py PRINTERS_DIR RESOURCES_DIR LIBRARY...

- every string id that the descriptions name is a string of every library
  (each edition's QXLANG.dll), read from its string tables;
- every string of the blocks of feature and option names in the string
  tables (resources/strings/*.rc, the blocks whose comment is marked
  [features.toml]) is named by them;
- every control of the templates that takes a setting (combo box, edit, spin
  box, check box, radio button, trackbar, date and time picker) belongs to a
  feature, but for those listed below with the reason.
"""
import pathlib
import re
import struct
import sys
import tomllib

import pefile

# Controls that take a setting and belong to no feature, with the reason.
NOT_FEATURES = {
}


def fail(faults):
    for fault in faults:
        print(fault)
    sys.exit(1)


def described(printers_dir):
    """The features of the features' files the printers name: keyword -> table."""
    features = {}
    for printer in sorted(printers_dir.glob("*.toml")):
        data = tomllib.loads(printer.read_text(encoding="utf-8"))
        if "features" not in data or "language" not in data:
            continue
        catalogue = printer.parent / data["features"]
        features.update(tomllib.loads(catalogue.read_text(encoding="utf-8")))
    return features


def named_strings(features):
    """string id -> where it is named."""
    named = {}
    for keyword, feature in features.items():
        if "name" in feature:
            named.setdefault(feature["name"], f"the name of {keyword}")
        for option in feature.get("options", []):
            if "name" in option:
                named.setdefault(option["name"], f"option {option['keyword']} of {keyword}")
    return named


def library_strings(path):
    """The ids of the non-empty strings of a library's string tables."""
    pe = pefile.PE(str(path), fast_load=True)
    pe.parse_data_directories(directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
    ids = set()
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind.id != pefile.RESOURCE_TYPE["RT_STRING"]:
            continue
        for block in kind.directory.entries:
            for language in block.directory.entries:
                data = pe.get_data(language.data.struct.OffsetToData, language.data.struct.Size)
                at = 0
                for i in range(16):
                    (length,) = struct.unpack_from("<H", data, at)
                    at += 2 + 2 * length
                    if length:
                        ids.add((block.id - 1) * 16 + i)
    return ids


STRING = re.compile(r'^\s*(\d+)\s+"((?:[^"]|"")*)"')


def feature_blocks(resources_dir):
    """string id -> (file, text) for the strings of the marked blocks."""
    strings = {}
    for rc in sorted((resources_dir / "strings").glob("*.rc")):
        comment = []
        marked = False
        inside = False
        for line in rc.read_text(encoding="utf-8").splitlines():
            stripped = line.strip()
            if not inside and stripped.startswith("//"):
                comment.append(stripped)
            elif stripped == "STRINGTABLE":
                marked = any("[features.toml]" in c for c in comment)
                comment = []
            elif stripped == "BEGIN":
                inside = True
            elif stripped == "END":
                inside = False
            elif inside and marked and (m := STRING.match(line)):
                strings[int(m.group(1))] = (rc.name, m.group(2))
            elif not stripped:
                comment = []
    return strings


SYMBOL = re.compile(r"^#define\s+(ID[DC]_\w+)\s+(\d+)")
TEMPLATE = re.compile(r"^(IDD_\w+)\s+DIALOGEX\b")
INPUT = re.compile(
    r"^\s*(COMBOBOX|EDITTEXT|AUTOCHECKBOX|AUTORADIOBUTTON|CONTROL)\s+(?:\"(?:[^\"]|\"\")*\",\s*)?(IDC_\w+)\s*,\s*(\"\w+\")?")
INPUT_CLASSES = {'"msctls_updown32"', '"msctls_trackbar32"', '"SysDateTimePick32"'}


def input_controls(resources_dir):
    """(template, control) of every control that takes a setting."""
    controls = []
    for rc in sorted((resources_dir / "dialogs").glob("*.rc")):
        template = None
        for line in rc.read_text(encoding="utf-8").splitlines():
            if m := TEMPLATE.match(line):
                template = m.group(1)
            elif template and (m := INPUT.match(line)):
                kind, control, window_class = m.groups()
                if kind != "CONTROL" or window_class in INPUT_CLASSES:
                    controls.append((template, control))
    return controls


def mapped_controls(features):
    mapped = set()

    def add(controls):
        for template, names in controls.items():
            for name in [names] if isinstance(names, str) else names:
                mapped.add((template, name))

    for feature in features.values():
        add(feature.get("controls", {}))
        for option in feature.get("options", []):
            add(option.get("controls", {}))
    return mapped


def main():
    printers_dir, resources_dir = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    libraries = [pathlib.Path(p) for p in sys.argv[3:]]
    features = described(printers_dir)
    named = named_strings(features)
    faults = []

    for library in libraries:
        present = library_strings(library)
        for string_id, where in sorted(named.items()):
            if string_id not in present:
                faults.append(f"{library}: string {string_id} ({where}) is not in its string tables")

    blocks = feature_blocks(resources_dir)
    if not blocks:
        faults.append(f"{resources_dir}/strings: no block is marked [features.toml]")
    for string_id, (file, text) in sorted(blocks.items()):
        if string_id not in named:
            faults.append(f"strings/{file}: string {string_id} \"{text}\" is named by no feature of the descriptions")

    mapped = mapped_controls(features)
    for template, control in input_controls(resources_dir):
        if (template, control) not in mapped and (template, control) not in NOT_FEATURES:
            faults.append(f"dialogs: {template} {control} belongs to no feature of the descriptions")
    fail(faults) if faults else print(f"{len(named)} strings named, {len(mapped)} controls mapped")


if __name__ == "__main__":
    main()
