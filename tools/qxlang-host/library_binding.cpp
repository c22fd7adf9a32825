/*
 * Loads a library from an absolute path, holds the module for the object's lifetime and resolves
 * exports by name. The path is made absolute before loading, and a failed load or lookup becomes a
 * HostError that names that same path.
 */
#include "library_binding.h"

#include "host_error.h"
#include "text.h"

namespace qxhost {
namespace {

std::wstring full_path(const std::wstring& path) {
    // With no buffer the call returns the size including the terminating null; the second call
    // returns the length without it, so the resize drops the null.
    DWORD length = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (length == 0) return path;
    std::wstring full(length, L'\0');
    length = GetFullPathNameW(path.c_str(), length, full.data(), nullptr);
    full.resize(length);
    return full;
}

}  // namespace

LanguageLibrary::LanguageLibrary(const std::wstring& path) : path_(full_path(path)) {
    // A full path: the loader must not go looking for another QXLANG.dll.
    module_ = LoadLibraryW(path_.c_str());
    if (module_ == nullptr)
        throw HostError("cannot load " + utf8(path_) + ": " + system_message(GetLastError()));
}

LanguageLibrary::~LanguageLibrary() { FreeLibrary(module_); }

FARPROC LanguageLibrary::address_of(const char* name) const {
    FARPROC address = GetProcAddress(module_, name);
    if (address == nullptr) throw HostError(utf8(path_) + " does not export " + name);
    return address;
}

std::wstring library_beside_program() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A result equal to the buffer size means the name was cut off, so the buffer doubles
        // until it fits.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    // Keeps the trailing separator; with no separator at all, npos + 1 wraps to 0 and the path
    // becomes empty.
    path.resize(path.find_last_of(L"\\/") + 1);
    return path + L"QXLANG.dll";
}

}  // namespace qxhost
