// The keys under which the host asks for dialog templates: the property
// pages, the named dialogs, and the printer-description keywords (with the
// sub-page option where one applies) that have a panel of their own. They are
// the keys of the library's dialog tables, read from the portable core that
// the host links; the answers come from the loaded library alone.
#pragma once

#include <span>

namespace qxhost {

enum class KeyKind { page, dialog, keyword };

struct DialogKey {
    const wchar_t* key;
    const wchar_t* option;  // L"" where the host passes no sub-page option
    KeyKind kind;
};

std::span<const DialogKey> dialog_keys();

// The four dialog tables, as the host chooses them with its two selectors.
struct DialogTable {
    int pcl;
    int alternate;
    const char* label;
    const char* file_prefix;  // of the gallery's pictures
};

std::span<const DialogTable> dialog_tables();

}  // namespace qxhost
