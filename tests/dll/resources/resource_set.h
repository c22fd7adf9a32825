// The edition's expected inventory, and its dialog templates as the tests
// read them; the resources themselves come from the shared enumeration.
#pragma once

#include <windows.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "dialog_template.h"
#include "edition_under_test.h"
#include "module_resources.h"
#include "test_text.h"

namespace qx::res {

// How the tests and GoogleTest name a type or identifier: 5011, "MODIFIEDCHOOSECOLOR".
std::string describe(const ResourceName& name);
inline void PrintTo(const ResourceName& name, std::ostream* out) { *out << describe(name); }

}  // namespace qx::res

namespace qx::test {

using qx::dlg::DialogItem;
using qx::dlg::DialogTemplate;
using qx::dlg::parse_dialog_template;
using qx::dlg::SzOrOrd;

using qx::res::Resource;
using qx::res::ResourceName;
using qx::res::enumerate_resources;
using qx::res::resource_bytes;

// Identifiers of one type, sorted.
std::vector<ResourceName> names_of_type(const std::vector<Resource>& all, const ResourceName& type);

constexpr LANGID kManifestLanguage = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);         // 0x0409

// The 61 numbered dialog templates; "MODIFIEDCHOOSECOLOR" is the 62nd.
const std::vector<uint16_t>& expected_dialog_numbers();
inline constexpr wchar_t kColorChooserTemplate[] = L"MODIFIEDCHOOSECOLOR";

// The 48 string-table blocks (block n holds strings 16(n-1) .. 16n-1).
const std::vector<uint16_t>& expected_string_blocks();

// A dialog template of the library, parsed; fails the calling test when the
// template is absent or malformed.
DialogTemplate load_dialog(HMODULE module, const ResourceName& name);

// The access key of a control's text: the character after a single "&"
// ("&&" is a literal ampersand), upper case; 0 when it has none.
wchar_t access_key(const std::wstring& text);

}  // namespace qx::test
