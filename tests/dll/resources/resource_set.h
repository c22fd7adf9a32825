// The resource set of the loaded library as the platform's resource
// enumeration reports it, and the edition's expected inventory.
#pragma once

#include <windows.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "dialog_template.h"

namespace qx::test {

using qx::dlg::DialogItem;
using qx::dlg::DialogTemplate;
using qx::dlg::parse_dialog_template;
using qx::dlg::SzOrOrd;

// A type or identifier: a number, or a name.
struct ResourceName {
    bool is_number = true;
    uint16_t number = 0;
    std::wstring name;

    static ResourceName from(LPCWSTR raw);
    LPCWSTR raw() const { return is_number ? MAKEINTRESOURCEW(number) : name.c_str(); }
    std::string describe() const;
    bool operator==(const ResourceName&) const = default;
    auto operator<=>(const ResourceName&) const = default;
};

// How GoogleTest names a template in its messages.
inline void PrintTo(const ResourceName& name, std::ostream* out) { *out << name.describe(); }

struct ResourceEntry {
    ResourceName type;
    ResourceName name;
    std::vector<LANGID> languages;
};

// Every type, identifier and language of `module`, in enumeration order.
std::vector<ResourceEntry> enumerate_resources(HMODULE module);

// Identifiers of one type, sorted.
std::vector<ResourceName> names_of_type(const std::vector<ResourceEntry>& all, uint16_t type);

constexpr LANGID kEditionLanguage = MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED);  // 0x0804
constexpr LANGID kManifestLanguage = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);         // 0x0409

// The 61 numbered dialog templates; "MODIFIEDCHOOSECOLOR" is the 62nd.
const std::vector<uint16_t>& expected_dialog_numbers();
inline constexpr wchar_t kColorChooserTemplate[] = L"MODIFIEDCHOOSECOLOR";

// The 48 string-table blocks (block n holds strings 16(n-1) .. 16n-1).
const std::vector<uint16_t>& expected_string_blocks();

// The bytes of one resource of the library, or an empty span when absent.
struct ResourceBytes {
    const void* data = nullptr;
    DWORD size = 0;
};
ResourceBytes load_resource(HMODULE module, LPCWSTR type, LPCWSTR name,
                            LANGID language = kEditionLanguage);

// A dialog template of the library, parsed; fails the calling test when the
// template is absent or malformed.
DialogTemplate load_dialog(HMODULE module, const ResourceName& name);

}  // namespace qx::test
