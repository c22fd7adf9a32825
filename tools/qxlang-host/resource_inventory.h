// The edition's resources as the platform lists them: every type, name and
// language in the module's resource section, and their bytes.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qxhost {

// A resource type or name: a number, or an upper-case name.
struct ResourceName {
    WORD number = 0;
    std::wstring text;  // empty for numbers

    static ResourceName from(const wchar_t* name);
    const wchar_t* as_parameter() const { return text.empty() ? MAKEINTRESOURCEW(number) : text.c_str(); }
    bool is_number() const { return text.empty(); }
    std::wstring display() const;  // "5011" or "MODIFIEDCHOOSECOLOR"
    bool operator==(const ResourceName&) const = default;
};

struct Resource {
    ResourceName type;
    ResourceName name;
    WORD language = 0;
    std::span<const std::uint8_t> bytes;
};

std::vector<Resource> enumerate_resources(HMODULE module);

// The bytes of a resource found by type and name; empty when absent.
std::span<const std::uint8_t> resource_bytes(HMODULE module, const wchar_t* type, const wchar_t* name);

// "RT_DIALOG" and the like for the standard types, else the number.
std::string type_label(const ResourceName& type);

}  // namespace qxhost
