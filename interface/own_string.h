// Reads a string resource of this library's own resource set.
//
// In the DLL it is LoadStringW on LibraryModule; the native build links a
// stand-in so the language lookup can be tested without the platform.
#pragma once

#include <cstddef>

namespace qx {

// Copies at most capacity - 1 code units of string `id` and a terminator into
// `buffer` and returns the number copied; 0 when the string is absent, in
// which case the buffer's contents are not to be relied on.
int load_own_string(unsigned id, char16_t* buffer, int capacity) noexcept;

}  // namespace qx
