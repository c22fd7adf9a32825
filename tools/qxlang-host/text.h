// UTF-16 (what the library and the platform speak) against UTF-8 (what the
// program prints and writes to files).
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace qxhost {

std::string utf8(std::wstring_view text);
std::wstring wide(std::string_view text);

// A NUL-terminated field of a library row, read up to its terminator.
std::wstring field_text(const WCHAR* field, std::size_t capacity);

// The platform's message for an error code, without its line break.
std::string system_message(DWORD error);

// Writes to standard output or error as UTF-8 bytes.
void print(std::string_view line);
void print_error(std::string_view line);

}  // namespace qxhost
