/*
 * Loads the chosen edition's DLL by full path from the test program's own directory and keeps one
 * handle for the whole run; a failed load prints the error and aborts.
 */
#include "loaded_library.h"

#include "edition_under_test.h"

#include <cstdlib>
#include <cstdio>

namespace qx::test {

std::wstring beside_program(const wchar_t* name) {
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring dir(path, length);
    // The +1 keeps the separator, so the name can follow directly.
    dir.resize(dir.find_last_of(L"\\/") + 1);
    return dir + name;
}

HMODULE library() {
    static HMODULE module = [] {
        HMODULE m = LoadLibraryW(beside_program(edition().library).c_str());
        if (m == nullptr) {
            std::fprintf(stderr, "%ls does not load (error %lu)\n", edition().library, GetLastError());
            std::abort();
        }
        return m;
    }();
    return module;
}

}  // namespace qx::test
