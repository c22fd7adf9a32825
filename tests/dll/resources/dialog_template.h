// Reads a compiled extended dialog template (DLGTEMPLATEEX and its
// DLGITEMTEMPLATEEX items) as the platform's dialog manager does.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace qx::test {

// A class, menu or text field: either an ordinal or a string.
struct SzOrOrd {
    bool is_ordinal = false;
    uint16_t ordinal = 0;
    std::wstring text;
};

struct DialogItem {
    DWORD style = 0;
    DWORD ex_style = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    DWORD id = 0;
    SzOrOrd window_class;
    SzOrOrd title;

    // The predefined class by its ordinal (0x0080 button ... 0x0085 combo box),
    // or the class name in upper case.
    std::wstring class_name() const;
    int signed_id() const { return static_cast<int>(static_cast<int16_t>(id & 0xFFFF)); }
};

struct DialogTemplate {
    DWORD style = 0;
    DWORD ex_style = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    SzOrOrd menu;
    SzOrOrd window_class;
    std::wstring caption;
    uint16_t point_size = 0;
    uint16_t weight = 0;
    uint8_t italic = 0;
    uint8_t charset = 0;
    std::wstring typeface;
    std::vector<DialogItem> items;
};

// Parses `size` bytes at `data`; false when they are not an extended template
// or run short.
bool parse_dialog_template(const void* data, size_t size, DialogTemplate& out);

}  // namespace qx::test
