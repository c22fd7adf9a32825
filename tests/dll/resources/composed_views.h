// The pages of the PostScript and PCL property sheets as a driver's UI
// composes them, worked out from the dialog tables' keys and the loaded
// library's answers: a key of nonzero placement names a fixed panel for the
// page that holds the placeholder of that number; a printer-description
// keyword of placement 0 whose template is a child without caption names a
// keyword panel, shown in turn in the feature placeholder. Keys whose template
// the edition lacks are left out, as the host leaves them out.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dialog_template.h"

namespace qx::test {

struct ShownPanel {
    uint16_t panel = 0;
    int placeholder = 0;
    std::vector<std::string> keys;  // "*Key", or "*Key with Option", UTF-8
};

// One page as the user sees it: the page, its fixed panels and, where it has a
// feature placeholder, one keyword panel (its own panel, last).
struct ComposedView {
    uint16_t page = 0;
    std::vector<ShownPanel> panels;
    const ShownPanel& own() const { return panels.back(); }
};

struct ComposedSheet {
    int pcl = 0;
    const char* label = "";   // "PostScript", "PCL"
    const char* prefix = "";  // of the gallery's pictures: "ps", "pcl"
    std::vector<uint16_t> pages;
    std::vector<ComposedView> views;
};

// The two sheets (the first table of each pair); computed once.
const std::vector<ComposedSheet>& composed_sheets();

// A template of the library, parsed; an empty template when it is absent or
// does not parse.
qx::dlg::DialogTemplate library_template(uint16_t id);

}  // namespace qx::test
