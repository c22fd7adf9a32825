/*
 * Converts text between UTF-16 and UTF-8, reads fixed-size fields, words system errors and writes
 * lines to the standard streams.
 */
#include "text.h"

#include <cstdio>

namespace qxhost {

std::string utf8(std::wstring_view text) {
    if (text.empty()) return {};
    // The first call only measures and the second fills. The explicit length means no terminator
    // is counted: a single "é" is one UTF-16 unit and gives two bytes.
    int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                     nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), length,
                        nullptr, nullptr);
    return out;
}

std::wstring wide(std::string_view text) {
    if (text.empty()) return {};
    int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), length);
    return out;
}

std::wstring field_text(const WCHAR* field, std::size_t capacity) {
    std::size_t length = 0;
    while (length < capacity && field[length] != 0) ++length;
    return std::wstring(field, length);
}

std::string system_message(DWORD error) {
    wchar_t* buffer = nullptr;
    DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                      FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // When no message is found, the buffer stays null and the length zero, which leads to "unknown
    // error" below; LocalFree accepts null.
    std::wstring message(buffer != nullptr ? buffer : L"", length);
    LocalFree(buffer);
    // Error 5 in English, "Access is denied." with its line break, becomes "Access is denied
    // (error 5)".
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                                message.back() == L' ' || message.back() == L'.'))
        message.pop_back();
    std::string text = utf8(message);
    if (text.empty()) text = "unknown error";
    return text + " (error " + std::to_string(error) + ")";
}

void print(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

void print_error(std::string_view line) {
    // Pushes out buffered output first, so that lines printed earlier come before the error when
    // both streams share one destination.
    std::fflush(stdout);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

}  // namespace qxhost
