// Reads the headers of a module as the loader mapped it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace qx::test {

// Reads the mapped headers of a module through typed pointers. The handle is the address of the
// mapped image, so offsets and RVAs are added to it directly; it must belong to a loaded 64-bit
// module, and pointers into it end with its unloading.
inline const IMAGE_NT_HEADERS64* nt_headers(HMODULE module) {
    auto base = reinterpret_cast<const BYTE*>(module);
    auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    return reinterpret_cast<const IMAGE_NT_HEADERS64*>(base + dos->e_lfanew);
}

template <typename T>
const T* at_rva(HMODULE module, DWORD rva) {
    return reinterpret_cast<const T*>(reinterpret_cast<const BYTE*>(module) + rva);
}

inline std::vector<IMAGE_SECTION_HEADER> sections(HMODULE module) {
    const IMAGE_NT_HEADERS64* nt = nt_headers(module);
    const IMAGE_SECTION_HEADER* first = IMAGE_FIRST_SECTION(nt);
    return {first, first + nt->FileHeader.NumberOfSections};
}

inline std::string section_name(const IMAGE_SECTION_HEADER& section) {
    const char* name = reinterpret_cast<const char*>(section.Name);
    // An eight-character section name fills the field and has no terminator, hence the bounded
    // length.
    return std::string(name, strnlen(name, IMAGE_SIZEOF_SHORT_NAME));
}

// The section that holds an RVA, or null.
inline const IMAGE_SECTION_HEADER* section_of(HMODULE module, DWORD rva) {
    // Keeps the copy alive after the return. The next call on the same thread replaces it, so copy
    // the header to keep it longer.
    static thread_local std::vector<IMAGE_SECTION_HEADER> all;
    all = sections(module);
    for (const IMAGE_SECTION_HEADER& s : all) {
        if (rva >= s.VirtualAddress && rva < s.VirtualAddress + s.Misc.VirtualSize) return &s;
    }
    return nullptr;
}

}  // namespace qx::test
