/*
 * Reads strings through LoadStringW from LibraryModule, so DllMain must have stored the handle
 * first.
 */
#include "own_string.h"

#include "library_module.h"

namespace qx {

int load_own_string(unsigned id, char16_t* buffer, int capacity) noexcept {
    static_assert(sizeof(WCHAR) == sizeof(char16_t));
    return LoadStringW(LibraryModule, id, reinterpret_cast<LPWSTR>(buffer), capacity);
}

}  // namespace qx
