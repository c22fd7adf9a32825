"""Each edition's ARM64 QXLANG.dll held to its x86-64 build, both read from
their files with pefile: no ARM64 Windows runs here, so neither is loaded.

  image_test.py TAG=X86_64_DLL,ARM64_DLL ...

- the ARM64 image is an ARM64 DLL, hardened as the x86-64 one is (ASLR with a
  high-entropy base, NX, no section both writable and executable) and with
  the library's own stack guard;
- the same export names at the same ordinals, the same empty slots;
- the same resource tree, and every resource's bytes the same;
- the icon rule tables in their own sections at the same sizes, their rows
  the same byte for byte where no pointer lies, and each pointer (a slot of
  the base relocations) pointing at the same condition set, as an offset
  into the sets; the sets' bytes the same;
- every table of rows in the x86-64 image's read-only data (the dialog
  tables) lies, byte for byte, in the ARM64 image's;
- only the library's and the runtime's data writable: the resources, the
  import tables and address table, the TLS callbacks read-only, and the
  writable data too small to hold a table built at start-up;
- imports from the platform's DLLs alone: the same KERNEL32 and USER32
  functions as the x86-64 build, the C runtime from the platform's UCRT."""

import os
import re
import struct
import sys
import unittest

import pefile

MACHINE_ARM64 = 0xAA64
MACHINE_AMD64 = 0x8664
HARDENING = {
    'DYNAMIC_BASE': 0x0040,
    'HIGH_ENTROPY_VA': 0x0020,
    'NX_COMPAT': 0x0100,
}
SCN_WRITE = 0x80000000
SCN_EXECUTE = 0x20000000
RULE_SECTIONS = (b'QxIco', b'QxIcoNew')
WRITABLE = {b'.data', b'.bss', b'.tls'}
ROW = 280                 # FeatureEntry (interface/feature_entry.h)
CONDITION = 260           # FeatureCondition
POINTER_AT = 264          # FeatureEntry::conditions
STRING_FIELD = 130        # 65 code units
INITIAL_STACK_GUARD = 0x2b992ddfa232  # qx::kInitialStackGuard (interface/stack_guard.h)
UCRT = re.compile(r'api-ms-win-crt-[a-z]+-l1-1-0\.dll')
# More writable data than this could hold a table that start-up code fills.
WRITABLE_LIMIT = 4096


class Image:
    def __init__(self, path):
        self.path = path
        self.pe = pefile.PE(path)
        self.base = self.pe.OPTIONAL_HEADER.ImageBase
        self.relocated = set()
        for block in getattr(self.pe, 'DIRECTORY_ENTRY_BASERELOC', []):
            for entry in block.entries:
                if entry.type == pefile.RELOCATION_TYPE['IMAGE_REL_BASED_DIR64']:
                    self.relocated.add(entry.rva)

    def section(self, name):
        found = [s for s in self.pe.sections if s.Name.rstrip(b'\0') == name]
        return found[0] if len(found) == 1 else None

    def contents(self, section):
        return self.pe.get_data(section.VirtualAddress, section.Misc_VirtualSize)

    def section_of(self, rva):
        return self.pe.get_section_by_rva(rva)

    def pointer_target(self, rva):
        """The RVA that the pointer at RVA holds."""
        return struct.unpack('<Q', self.pe.get_data(rva, 8))[0] - self.base

    def exports(self):
        d = self.pe.DIRECTORY_ENTRY_EXPORT
        named = sorted((e.ordinal, e.name.decode()) for e in d.symbols if e.name)
        base, count = d.struct.Base, d.struct.NumberOfFunctions
        empty = sorted(set(range(base, base + count)) - {e.ordinal for e in d.symbols if e.address})
        return base, count, named, empty

    def resources(self):
        """Every resource as (type, name, language) -> its bytes."""
        found = {}
        def key(entry):
            return str(entry.name) if entry.name else entry.id
        for rtype in self.pe.DIRECTORY_ENTRY_RESOURCE.entries:
            for name in rtype.directory.entries:
                for language in name.directory.entries:
                    data = language.data.struct
                    found[(key(rtype), key(name), language.id)] = self.pe.get_data(data.OffsetToData, data.Size)
        return found

    def imports(self):
        return {d.dll.decode().lower(): sorted(i.name.decode() for i in d.imports) for d in self.pe.DIRECTORY_ENTRY_IMPORT}


def is_string_field(field):
    """A 65-unit text field: printable code units up to a terminator, zeros after it."""
    units = struct.unpack(f'<{len(field) // 2}H', field)
    end = units.index(0) if 0 in units else None
    if end is None:
        return False
    return all(u >= 0x20 for u in units[:end]) and not any(units[end:])


def is_row(data, offset, relocated_offsets):
    row = data[offset:offset + ROW]
    if len(row) < ROW or row[276:280] != b'\0\0\0\0':
        return False
    if not (is_string_field(row[:STRING_FIELD]) and is_string_field(row[STRING_FIELD:2 * STRING_FIELD])):
        return False
    return offset + POINTER_AT in relocated_offsets or row[POINTER_AT:POINTER_AT + 8] == bytes(8)


def row_tables(image, section, shortest=4):
    """The runs of at least SHORTEST rows, 8-aligned, in SECTION: (offset, bytes)."""
    data = image.contents(section)
    relocated = {rva - section.VirtualAddress for rva in image.relocated}
    tables = []
    offset = 0
    while offset + ROW <= len(data):
        count = 0
        while is_row(data, offset + count * ROW, relocated):
            count += 1
        if count >= shortest:
            tables.append((offset, data[offset:offset + count * ROW]))
            offset += count * ROW
        else:
            offset += 8
    return tables


class Pair:
    def __init__(self, tag, x86_64, arm64):
        self.tag = tag
        self.x86_64 = Image(x86_64)
        self.arm64 = Image(arm64)


PAIRS = []


class ArmImageTest(unittest.TestCase):
    def each(self, check):
        for pair in PAIRS:
            with self.subTest(edition=pair.tag):
                check(pair)

    def test_machine_and_hardening(self):
        self.each(self.machine_and_hardening)

    def machine_and_hardening(self, pair):
        for image, machine in ((pair.x86_64, MACHINE_AMD64), (pair.arm64, MACHINE_ARM64)):
            pe = image.pe
            self.assertEqual(pe.FILE_HEADER.Machine, machine, image.path)
            self.assertTrue(pe.FILE_HEADER.Characteristics & pefile.IMAGE_CHARACTERISTICS['IMAGE_FILE_DLL'])
            for name, bit in HARDENING.items():
                self.assertTrue(pe.OPTIONAL_HEADER.DllCharacteristics & bit, f'{image.path}: {name}')
            self.assertTrue(image.relocated, f'{image.path} has no relocations to move it')
            for s in pe.sections:
                self.assertFalse(s.Characteristics & SCN_WRITE and s.Characteristics & SCN_EXECUTE,
                                 f'{image.path}: {s.Name} writable and executable')
        # The library's own guard, not a runtime's: its initial value in the writable data.
        data = b''.join(pair.arm64.contents(s) for s in pair.arm64.pe.sections if s.Characteristics & SCN_WRITE)
        self.assertIn(struct.pack('<Q', INITIAL_STACK_GUARD), data)

    def test_exports_by_name_and_ordinal(self):
        self.each(self.exports_by_name_and_ordinal)

    def exports_by_name_and_ordinal(self, pair):
        self.assertEqual(pair.arm64.exports(), pair.x86_64.exports())
        base, count, named, empty = pair.arm64.exports()
        self.assertEqual((base, count, len(named), empty), (2, 13, 10, [5, 8, 10]))
        for e in pair.arm64.pe.DIRECTORY_ENTRY_EXPORT.symbols:
            if e.address:
                self.assertTrue(pair.arm64.section_of(e.address).Characteristics & SCN_EXECUTE, e.name)

    def test_resources_identical(self):
        self.each(self.resources_identical)

    def resources_identical(self, pair):
        x86_64, arm64 = pair.x86_64.resources(), pair.arm64.resources()
        self.assertEqual(sorted(arm64, key=str), sorted(x86_64, key=str))
        differing = [k for k in x86_64 if x86_64[k] != arm64.get(k)]
        self.assertEqual(differing, [])

    def rule_rows(self, image):
        """Both tables' bytes with their pointers zeroed, each pointer's slot
        and target, and the RVA of the lowest target (the first set pointed at)."""
        tables, slots = {}, []
        for name in RULE_SECTIONS:
            section = image.section(name)
            self.assertIsNotNone(section, f'{image.path}: no section {name}')
            data = bytearray(image.contents(section))
            for rva in sorted(image.relocated):
                offset = rva - section.VirtualAddress
                if 0 <= offset < len(data):
                    slots.append((name, offset, image.pointer_target(rva)))
                    data[offset:offset + 8] = bytes(8)
            tables[name] = bytes(data)
        return tables, slots

    def test_rule_tables_identical_through_relocations(self):
        self.each(self.rule_tables_identical_through_relocations)

    def rule_tables_identical_through_relocations(self, pair):
        x_tables, x_slots = self.rule_rows(pair.x86_64)
        a_tables, a_slots = self.rule_rows(pair.arm64)
        for name in RULE_SECTIONS:
            self.assertEqual(len(a_tables[name]), len(x_tables[name]), name)
            self.assertEqual(len(a_tables[name]) % ROW, 0, name)
            self.assertTrue(a_tables[name] == x_tables[name], f'{name}: rows differ')
        self.assertTrue(x_slots, 'the icon rule tables point at no condition set')
        self.assertEqual([s[:2] for s in a_slots], [s[:2] for s in x_slots])
        self.assertTrue(all(s[1] % ROW == POINTER_AT for s in a_slots))
        x_first = min(s[2] for s in x_slots)
        a_first = min(s[2] for s in a_slots)
        self.assertEqual([s[2] - a_first for s in a_slots], [s[2] - x_first for s in x_slots])
        extent = max(s[2] for s in x_slots) - x_first + CONDITION
        self.assertEqual(pair.arm64.pe.get_data(a_first, extent), pair.x86_64.pe.get_data(x_first, extent))
        for image, first in ((pair.x86_64, x_first), (pair.arm64, a_first)):
            self.assertFalse(image.section_of(first).Characteristics & SCN_WRITE)

    def test_dialog_tables_identical(self):
        self.each(self.dialog_tables_identical)

    def dialog_tables_identical(self, pair):
        x_tables = row_tables(pair.x86_64, pair.x86_64.section(b'.rdata'))
        self.assertTrue(x_tables, 'no table of rows found in the x86-64 .rdata')
        arm_rdata = pair.arm64.contents(pair.arm64.section(b'.rdata'))
        missing = [f'{len(rows) // ROW} rows at .rdata+{offset:#x}' for offset, rows in x_tables
                   if rows not in arm_rdata]
        self.assertEqual(missing, [])

    def test_only_data_writable(self):
        self.each(self.only_data_writable)

    def only_data_writable(self, pair):
        image = pair.arm64
        pe = image.pe
        writable = [s for s in pe.sections if s.Characteristics & SCN_WRITE]
        self.assertLessEqual({s.Name.rstrip(b'\0') for s in writable}, WRITABLE)
        self.assertLess(sum(s.Misc_VirtualSize for s in writable), WRITABLE_LIMIT)
        read_only = {}
        for name in ('IMAGE_DIRECTORY_ENTRY_RESOURCE', 'IMAGE_DIRECTORY_ENTRY_IMPORT',
                     'IMAGE_DIRECTORY_ENTRY_IAT', 'IMAGE_DIRECTORY_ENTRY_TLS', 'IMAGE_DIRECTORY_ENTRY_EXPORT'):
            d = pe.OPTIONAL_HEADER.DATA_DIRECTORY[pefile.DIRECTORY_ENTRY[name]]
            self.assertTrue(d.VirtualAddress, name)
            read_only[name] = d.VirtualAddress
        callbacks = pe.DIRECTORY_ENTRY_TLS.struct.AddressOfCallBacks - image.base
        read_only['TLS callbacks'] = callbacks
        for name, rva in read_only.items():
            self.assertFalse(image.section_of(rva).Characteristics & SCN_WRITE, name)

    def test_imports_only_the_platforms_own(self):
        self.each(self.imports_only_the_platforms_own)

    def imports_only_the_platforms_own(self, pair):
        x86_64, arm64 = pair.x86_64.imports(), pair.arm64.imports()
        for dll in ('kernel32.dll', 'user32.dll'):
            self.assertEqual(arm64.get(dll), x86_64[dll], dll)
        others = sorted(set(arm64) - {'kernel32.dll', 'user32.dll'})
        self.assertEqual([dll for dll in others if not UCRT.fullmatch(dll)], [])


if __name__ == '__main__':
    for argument in sys.argv[1:]:
        tag, _, paths = argument.partition('=')
        x86_64, _, arm64 = paths.partition(',')
        PAIRS.append(Pair(tag, x86_64, arm64))
    if not PAIRS:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    unittest.main(argv=sys.argv[:1])
