// The export table and image properties of QXLANG.dll, read from the image
// the loader mapped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

#include "loaded_library.h"
#include "pe_image.h"

namespace {

using qx::test::at_rva;
using qx::test::library;
using qx::test::nt_headers;

// The data directory holds an offset from the image's base, which at_rva turns into a pointer into
// the mapped library.
const IMAGE_EXPORT_DIRECTORY* exports() {
    const auto& dir = nt_headers(library())->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    return at_rva<IMAGE_EXPORT_DIRECTORY>(library(), dir.VirtualAddress);
}

// The two arrays run in parallel: entry i of the second belongs to name i. It holds a zero-based
// slot index, not an ordinal, so the base is added: slot 4 with base 2 is ordinal 6,
// GetDlgResource.
std::map<std::string, DWORD> named_ordinals() {
    const IMAGE_EXPORT_DIRECTORY* e = exports();
    const DWORD* names = at_rva<DWORD>(library(), e->AddressOfNames);
    const WORD* indexes = at_rva<WORD>(library(), e->AddressOfNameOrdinals);
    std::map<std::string, DWORD> result;
    for (DWORD i = 0; i < e->NumberOfNames; ++i) {
        result[at_rva<char>(library(), names[i])] = e->Base + indexes[i];
    }
    return result;
}

TEST(ExportTable, NamesModuleBaseAndSlots) {
    const IMAGE_EXPORT_DIRECTORY* e = exports();
    EXPECT_STREQ(at_rva<char>(library(), e->Name), "QXLANG.dll");
    // Base 2 and 13 slots span the ordinals 2 to 14. Ten of them have names, which leaves the
    // three empty slots checked in the next test.
    EXPECT_EQ(e->Base, 2u);
    EXPECT_EQ(e->NumberOfFunctions, 13u);
    EXPECT_EQ(e->NumberOfNames, 10u);
}

TEST(ExportTable, TenNamesAtTheirOrdinalsAndThreeEmptySlots) {
    const std::map<std::string, DWORD> expected = {
        {"GetLanguage", 2},         {"GetDlgFunction", 3},     {"GetStringResource", 4},
        {"GetDlgResource", 6},      {"GetDlgLocation", 7},     {"GetReorderTable", 9},
        {"GetBiDiKeyWordInfo", 11}, {"GetPropSheetIconID", 12}, {"GetIconResourceTable", 13},
        {"GetDlgFlags", 14},
    };
    // Comparing whole maps fails on a missing, an extra or a moved name alike.
    EXPECT_EQ(named_ordinals(), expected);

    const IMAGE_EXPORT_DIRECTORY* e = exports();
    const DWORD* functions = at_rva<DWORD>(library(), e->AddressOfFunctions);
    // The function array is indexed from the base, so ordinal 5 is slot 3. A zero entry marks a
    // slot without an export, and the loader must refuse it as well.
    for (DWORD ordinal : {5u, 8u, 10u}) {
        EXPECT_EQ(functions[ordinal - e->Base], 0u) << "ordinal " << ordinal;
        EXPECT_EQ(GetProcAddress(library(), MAKEINTRESOURCEA(ordinal)), nullptr);
    }
    // The map above was read from the raw arrays. Here the platform's own lookup has to reach one
    // address by name and by ordinal.
    for (const auto& [name, ordinal] : expected) {
        FARPROC by_name = GetProcAddress(library(), name.c_str());
        ASSERT_NE(by_name, nullptr) << name;
        EXPECT_EQ(by_name, GetProcAddress(library(), MAKEINTRESOURCEA(ordinal))) << name;
    }
}

TEST(ExportTable, EveryExportIsCodeAndTheTwoNamesShareOne) {
    const IMAGE_EXPORT_DIRECTORY* e = exports();
    const DWORD* functions = at_rva<DWORD>(library(), e->AddressOfFunctions);
    for (DWORD i = 0; i < e->NumberOfFunctions; ++i) {
        // Empty slots have no address, so there is no section to look up for them.
        if (functions[i] == 0) continue;
        // An exported variable would lie in a section without the execute flag, so the section's
        // flags tell code from data.
        const IMAGE_SECTION_HEADER* s = qx::test::section_of(library(), functions[i]);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->Characteristics & IMAGE_SCN_MEM_EXECUTE) << "ordinal " << e->Base + i << " is data";
    }
    // The names keep separate ordinals, 3 and 9, but both lead to one function.
    EXPECT_EQ(GetProcAddress(library(), "GetDlgFunction"), GetProcAddress(library(), "GetReorderTable"));
}

TEST(Image, HardenedAndNoWritableCode) {
    const IMAGE_NT_HEADERS64* nt = nt_headers(library());
    EXPECT_EQ(nt->FileHeader.Machine, IMAGE_FILE_MACHINE_AMD64);
    EXPECT_TRUE(nt->FileHeader.Characteristics & IMAGE_FILE_DLL);
    const WORD flags = nt->OptionalHeader.DllCharacteristics;
    EXPECT_TRUE(flags & IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE);
    // High-entropy addresses take effect only together with the dynamic base flag checked above.
    EXPECT_TRUE(flags & IMAGE_DLLCHARACTERISTICS_HIGH_ENTROPY_VA);
    EXPECT_TRUE(flags & IMAGE_DLLCHARACTERISTICS_NX_COMPAT);
    EXPECT_EQ(nt->FileHeader.TimeDateStamp, 0u);
    for (const IMAGE_SECTION_HEADER& s : qx::test::sections(library())) {
        const bool writable = s.Characteristics & IMAGE_SCN_MEM_WRITE;
        const bool executable = s.Characteristics & IMAGE_SCN_MEM_EXECUTE;
        // A section may be writable or executable, but not both. The message names the section
        // that breaks this.
        EXPECT_FALSE(writable && executable) << qx::test::section_name(s);
    }
}

TEST(Image, NeedsNoCompilerRuntimeDll) {
    const auto& dir = nt_headers(library())->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    ASSERT_NE(dir.VirtualAddress, 0u);
    // The import descriptors carry no count; an entry whose Name is zero ends the array.
    for (auto d = at_rva<IMAGE_IMPORT_DESCRIPTOR>(library(), dir.VirtualAddress); d->Name != 0; ++d) {
        std::string name = at_rva<char>(library(), d->Name);
        // DLL names are compared without regard to case. The parameter is unsigned char because
        // tolower is undefined for negative values other than EOF.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        for (const char* runtime : {"libstdc++", "libgcc", "libwinpthread", "libssp"}) {
            // A substring search, so a decorated file name such as libgcc_s_seh-1.dll is caught by
            // "libgcc".
            EXPECT_EQ(name.find(runtime), std::string::npos) << name;
        }
    }
}

// The static runtime, the stack protector's included, adds no DLL of its own:
// the library imports from the platform's kernel, C runtime and USER32 alone.
TEST(Image, ImportsOnlyThePlatformsOwnDlls) {
    const auto& dir = nt_headers(library())->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    std::set<std::string> imported;
    for (auto d = at_rva<IMAGE_IMPORT_DESCRIPTOR>(library(), dir.VirtualAddress); d->Name != 0; ++d) {
        std::string name = at_rva<char>(library(), d->Name);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        imported.insert(name);
    }
    // Equality of the sets means that a new import fails the test, and so does the loss of one of
    // these three.
    EXPECT_EQ(imported, (std::set<std::string>{"kernel32.dll", "msvcrt.dll", "user32.dll"}));
}

}  // namespace
