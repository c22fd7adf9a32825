// The language library as the host holds it: loaded by path with
// LoadLibrary, its functions resolved by name with GetProcAddress.
#pragma once

#include <windows.h>

#include <string>
#include <type_traits>

#include "qxlang.h"

namespace qxhost {

// The header's text type is the platform's: the host passes its wide strings
// to the library as they are.
static_assert(std::is_same_v<qxlang_wchar, wchar_t>);

class LanguageLibrary {
public:
    // Throws HostError when the file does not load as a library.
    explicit LanguageLibrary(const std::wstring& path);
    ~LanguageLibrary();
    LanguageLibrary(const LanguageLibrary&) = delete;
    LanguageLibrary& operator=(const LanguageLibrary&) = delete;

    HMODULE module() const { return module_; }
    const std::wstring& path() const { return path_; }

    // Throws HostError when the library does not export `name`.
    template <typename Function>
    Function function(const char* name) const {
        return reinterpret_cast<Function>(reinterpret_cast<void*>(address_of(name)));
    }

private:
    FARPROC address_of(const char* name) const;

    std::wstring path_;
    HMODULE module_;
};

// QXLANG.dll in the folder of the running program.
std::wstring library_beside_program();

}  // namespace qxhost
