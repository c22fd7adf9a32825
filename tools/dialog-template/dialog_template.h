// Reads a compiled dialog template, in either of the platform's formats
// (DLGTEMPLATE with DLGITEMTEMPLATE items, or DLGTEMPLATEEX with
// DLGITEMTEMPLATEEX items), as the dialog manager does. The sample host and
// the resource tests both read templates through it.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qx::dlg {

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
    bool extended = false;
    DWORD style = 0;
    DWORD ex_style = 0;
    short x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    SzOrOrd menu;
    SzOrOrd window_class;
    std::wstring caption;
    uint16_t point_size = 0;  // with DS_SETFONT only
    uint16_t weight = 0;
    uint8_t italic = 0;
    uint8_t charset = 0;
    std::wstring typeface;
    std::vector<DialogItem> items;

    bool is_child() const { return (style & WS_CHILD) != 0; }
};

// Parses `size` bytes at `data`; false when they run short of what the
// template declares.
bool parse_dialog_template(const void* data, std::size_t size, DialogTemplate& out);

}  // namespace qx::dlg
