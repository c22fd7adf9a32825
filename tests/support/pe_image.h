// Reads the headers of a module as the loader mapped it.
#pragma once

#include <windows.h>

#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace qx::test {

inline const IMAGE_NT_HEADERS64* nt_headers(HMODULE module) {
    auto base = reinterpret_cast<const BYTE*>(module);
    auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    return reinterpret_cast<const IMAGE_NT_HEADERS64*>(base + dos->e_lfanew);
}

template <typename T>
const T* at_rva(HMODULE module, DWORD rva) {
    return reinterpret_cast<const T*>(reinterpret_cast<const BYTE*>(module) + rva);
}

// The section table as the loader mapped it.
inline std::span<const IMAGE_SECTION_HEADER> sections(HMODULE module) {
    const IMAGE_NT_HEADERS64* nt = nt_headers(module);
    return {IMAGE_FIRST_SECTION(nt), nt->FileHeader.NumberOfSections};
}

inline std::string section_name(const IMAGE_SECTION_HEADER& section) {
    const char* name = reinterpret_cast<const char*>(section.Name);
    return std::string(name, strnlen(name, IMAGE_SIZEOF_SHORT_NAME));
}

// The section that holds an RVA, or null.
inline const IMAGE_SECTION_HEADER* section_of(HMODULE module, DWORD rva) {
    for (const IMAGE_SECTION_HEADER& s : sections(module)) {
        if (rva >= s.VirtualAddress && rva < s.VirtualAddress + s.Misc.VirtualSize) return &s;
    }
    return nullptr;
}

inline const IMAGE_DATA_DIRECTORY& directory(HMODULE module, int entry) {
    return nt_headers(module)->OptionalHeader.DataDirectory[entry];
}

// One imported function as the loader bound it: the DLL and the name it is
// imported by, and its slot in the import address table.
struct BoundImport {
    std::string dll;
    std::string name;
    const ULONGLONG* slot;
};

inline std::vector<BoundImport> bound_imports(HMODULE module) {
    std::vector<BoundImport> found;
    const IMAGE_DATA_DIRECTORY& dir = directory(module, IMAGE_DIRECTORY_ENTRY_IMPORT);
    if (dir.VirtualAddress == 0) return found;
    for (auto d = at_rva<IMAGE_IMPORT_DESCRIPTOR>(module, dir.VirtualAddress); d->Name != 0; ++d) {
        const ULONGLONG* names = at_rva<ULONGLONG>(module, d->OriginalFirstThunk);
        const ULONGLONG* slots = at_rva<ULONGLONG>(module, d->FirstThunk);
        for (std::size_t i = 0; names[i] != 0; ++i) {
            if (IMAGE_SNAP_BY_ORDINAL64(names[i])) continue;
            auto by_name = at_rva<IMAGE_IMPORT_BY_NAME>(module, static_cast<DWORD>(names[i]));
            found.push_back({at_rva<char>(module, d->Name), reinterpret_cast<const char*>(by_name->Name), &slots[i]});
        }
    }
    return found;
}

// The slot of one import, or null.
inline const ULONGLONG* import_slot(HMODULE module, const char* dll, const char* name) {
    for (const BoundImport& i : bound_imports(module)) {
        if (_stricmp(i.dll.c_str(), dll) == 0 && i.name == name) return i.slot;
    }
    return nullptr;
}

// The TLS callback array as the loader reads it, ending with a null entry; null
// when the image has none.
inline const PIMAGE_TLS_CALLBACK* tls_callbacks(HMODULE module) {
    const IMAGE_DATA_DIRECTORY& dir = directory(module, IMAGE_DIRECTORY_ENTRY_TLS);
    if (dir.VirtualAddress == 0) return nullptr;
    auto tls = at_rva<IMAGE_TLS_DIRECTORY64>(module, dir.VirtualAddress);
    return reinterpret_cast<const PIMAGE_TLS_CALLBACK*>(tls->AddressOfCallBacks);
}

// The mapped section of that name, or null.
inline const IMAGE_SECTION_HEADER* find_section(HMODULE module, const char* name) {
    for (const IMAGE_SECTION_HEADER& s : sections(module)) {
        if (section_name(s) == name) return &s;
    }
    return nullptr;
}

}  // namespace qx::test
