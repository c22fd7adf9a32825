// Loads QXLANG.dll the way the host does: by full path with LoadLibraryW,
// functions by name or ordinal with GetProcAddress.
#pragma once

#include <windows.h>

#include <string>

#include "qxlang.h"
#include "wide_chars.h"

namespace qx::test {

// Full path of a file that lies beside the running test program.
std::wstring beside_program(const wchar_t* name);

// The library under test, loaded once for the whole program.
HMODULE library();

template <typename Fn>
Fn resolve(HMODULE module, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

template <typename Fn>
Fn resolve(const char* name) {
    return resolve<Fn>(library(), name);
}

}  // namespace qx::test
