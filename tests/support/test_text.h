// Texts of the library (UTF-16) as the tests print and compare them. Portable:
// the unit tests use them natively as well as under Wine.
#pragma once

#include <string>
#include <string_view>

namespace qx::test {

// UTF-8, whole: wide text is UTF-16 on Windows and UTF-32 elsewhere. A code
// unit that is no character (a lone surrogate) comes out as U+FFFD.
std::string narrow(std::u16string_view text);
std::string narrow(std::wstring_view text);

// ASCII: printable ASCII as it stands, a backslash as \\ and every other code
// unit as \uXXXX, so that two different texts never read alike.
std::string ascii(std::u16string_view text);
std::string ascii(std::wstring_view text);

// For messages: the text in quotes, in ascii(); "(null)" for no text at all.
std::string shown(const char16_t* text);
std::string shown(std::u16string_view text);
std::string shown(std::wstring_view text);

}  // namespace qx::test
