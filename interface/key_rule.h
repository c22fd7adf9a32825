// How every lookup compares a table string with a caller's string, and how
// stored strings are copied out.
//
// Keys are compared code unit by code unit: case-sensitive, nothing trimmed
// or folded. For the ASCII keys the tables hold this is what the platform's
// lstrcmpW reports as equal, but unlike lstrcmpW it cannot be swayed by the
// locale or by characters that a locale-aware comparison ignores.
#pragma once

#include <cstddef>

namespace qx {

// A null caller string matches nothing, the empty string included.
constexpr bool keys_equal(const char16_t* stored, const char16_t* given) noexcept {
    if (stored == nullptr || given == nullptr) {
        return stored == given;
    }
    std::size_t i = 0;
    for (; stored[i] == given[i]; ++i) {
        if (stored[i] == u'\0') {
            return true;
        }
    }
    return false;
}

constexpr bool is_empty(const char16_t* text) noexcept {
    return text == nullptr || text[0] == u'\0';
}

// Copies `source` with its terminator; a null destination receives nothing.
// Unbounded like lstrcpyW: every stored string fits a 65-unit buffer.
constexpr char16_t* copy_string(char16_t* dest, const char16_t* source) noexcept {
    if (dest == nullptr) {
        return nullptr;
    }
    std::size_t i = 0;
    do {
        dest[i] = source[i];
    } while (source[i++] != u'\0');
    return dest;
}

}  // namespace qx
