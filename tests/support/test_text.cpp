/*
 * Turns UTF-16 or wide text into UTF-8, or into escaped ASCII for test messages. One template for
 * each form serves both kinds of code unit, and the public overloads pick the unit type.
 */
#include "test_text.h"

#include <cstdio>

namespace qx::test {
namespace {

// The lead byte holds the top bits and each later byte six more: U+20AC gives E2 82 AC. Range and
// surrogates are left to the caller.
void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

constexpr char32_t kReplacement = 0xFFFD;

bool is_surrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Code units of UTF-16, or of UTF-32 where wchar_t is that wide.
template <typename Unit>
std::string utf8_of(std::basic_string_view<Unit> text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = static_cast<char32_t>(text[i]);
        if constexpr (sizeof(Unit) == 2) {
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) {
                char32_t low = static_cast<char32_t>(text[i + 1]);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra
                    // increment of i skips the low half, which would otherwise come out as a
                    // replacement character too.
                    append_utf8(out, 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00));
                    ++i;
                    continue;
                }
            }
        }
        // Catches a surrogate without its partner and a UTF-32 unit beyond the Unicode range.
        append_utf8(out, is_surrogate(c) || c > 0x10FFFF ? kReplacement : c);
    }
    return out;
}

template <typename Unit>
std::string ascii_of(std::basic_string_view<Unit> text) {
    std::string out;
    for (Unit unit : text) {
        auto c = static_cast<unsigned long>(unit);
        if (c == '\\') {
            out += "\\\\";
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char escaped[16];
            // Eight digits occur only where the unit is wider than 16 bits; the longest escape
            // takes 11 bytes with its terminator.
            std::snprintf(escaped, sizeof escaped, c > 0xFFFF ? "\\U%08lX" : "\\u%04lX", c);
            out += escaped;
        }
    }
    return out;
}

}  // namespace

std::string narrow(std::u16string_view text) { return utf8_of(text); }
std::string narrow(std::wstring_view text) { return utf8_of(text); }

std::string ascii(std::u16string_view text) { return ascii_of(text); }
std::string ascii(std::wstring_view text) { return ascii_of(text); }

std::string shown(const char16_t* text) {
    // A string view cannot be built from a null pointer, so null is answered first.
    if (text == nullptr) return "(null)";
    return shown(std::u16string_view(text));
}

namespace {

template <typename Unit>
std::string quoted(std::basic_string_view<Unit> text) {
    std::string out(1, '"');
    out += ascii_of(text);
    out += '"';
    return out;
}

}  // namespace

std::string shown(std::u16string_view text) { return quoted(text); }
std::string shown(std::wstring_view text) { return quoted(text); }

}  // namespace qx::test
