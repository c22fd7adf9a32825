// What the host reads from a dialog template before creating it: its frame
// style, size, caption and font, and the window classes of its controls.
// Both template formats, DLGTEMPLATE and DLGTEMPLATEEX.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qxhost {

struct TemplateControl {
    std::wstring class_name;  // predefined atoms are given by their class names
    std::wstring text;
    DWORD id = 0;
    DWORD style = 0;
};

struct DialogTemplate {
    bool extended = false;
    DWORD style = 0;
    DWORD ex_style = 0;
    short x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    std::wstring caption;
    std::wstring font_face;  // empty without DS_SETFONT
    WORD point_size = 0;
    std::vector<TemplateControl> controls;

    bool is_child() const { return (style & WS_CHILD) != 0; }
};

// Throws HostError on a template that ends before its declared contents.
DialogTemplate parse_dialog_template(std::span<const std::uint8_t> bytes);

}  // namespace qxhost
