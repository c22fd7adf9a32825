// Reads the headers of a module as the loader mapped it.
#pragma once

#include <windows.h>

#include <cstring>
#include <span>
#include <string>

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

}  // namespace qx::test
