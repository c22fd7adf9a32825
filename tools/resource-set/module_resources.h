// A loaded module's resources as the platform lists and loads them: every
// type, name and language (EnumResourceTypes, EnumResourceNames,
// EnumResourceLanguages) and the bytes of each (FindResource, LoadResource).
// The sample host and the tests both read the library's resources this way.
#pragma once

#include <windows.h>

#include <compare>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qx::res {

// A resource type or name: a number, or a string.
struct ResourceName {
    WORD number = 0;
    std::wstring text;  // empty for a number

    ResourceName() = default;
    explicit ResourceName(WORD id) : number(id) {}
    explicit ResourceName(std::wstring name) : text(std::move(name)) {}
    // From the form the platform passes: MAKEINTRESOURCE(n) or a string. The
    // narrow form takes the RT_* constants of a program built without UNICODE.
    ResourceName(LPCWSTR raw);
    ResourceName(LPCSTR raw);

    bool is_number() const { return text.empty(); }
    LPCWSTR raw() const { return is_number() ? MAKEINTRESOURCEW(number) : text.c_str(); }
    std::wstring display() const;  // "5011" or "MODIFIEDCHOOSECOLOR"

    bool operator==(const ResourceName&) const = default;
    auto operator<=>(const ResourceName&) const = default;
};

struct Resource {
    ResourceName type;
    ResourceName name;
    WORD language = 0;
    std::span<const std::uint8_t> bytes;  // empty when it does not load
};

// Every resource of `module`, one entry for each type, name and language, in
// the platform's order. Throws std::system_error when the module's resources
// cannot be listed.
std::vector<Resource> enumerate_resources(HMODULE module);

// The bytes of one resource, empty when absent: the one the platform's loader
// chooses for the type and name, or the one of exactly `language`.
std::span<const std::uint8_t> resource_bytes(HMODULE module, const ResourceName& type, const ResourceName& name);
std::span<const std::uint8_t> resource_bytes(HMODULE module, const ResourceName& type, const ResourceName& name,
                                             LANGID language);

// A standard type (RT_DIALOG, ...) as the wide functions take it, whether the
// program is built with UNICODE or without.
inline LPCWSTR wide_type(LPCSTR type) { return MAKEINTRESOURCEW(LOWORD(reinterpret_cast<ULONG_PTR>(type))); }
inline LPCWSTR wide_type(LPCWSTR type) { return type; }

// "RT_DIALOG" and the like for the standard types; null for any other type.
const char* standard_type_name(const ResourceName& type);

}  // namespace qx::res
