// Which panels the host puts into the pages of a property sheet, as a
// driver's UI composes them: a key whose placement number is nonzero names a
// panel for the page that holds a hidden placeholder of that number (the
// copies and shortcut panels of the printing page, the option editor of the
// installable-options page); a printer-description keyword of placement 0
// names a keyword panel, shown in the feature placeholder when the feature is
// chosen. Every answer comes from the loaded library.
#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <vector>

#include "dialog_keys.h"
#include "property_sheet_renderer.h"

namespace qxhost {

// One picture's worth of a page: the page with its fixed panels and, where
// the page has a feature placeholder, one keyword panel in it.
struct ComposedView {
    std::size_t page = 0;              // index into the sheet's pages
    std::vector<PanelPlacement> panels;  // the fixed panels, then the view's own panel last
    WORD panel = 0;                    // the view's own panel
    std::vector<std::string> keys;     // the keys that name it in this table
};

// The composed views of the sheet made of `pages` for one dialog table: every
// keyword panel in turn in each page with a feature placeholder, and each
// page that has fixed panels but no feature placeholder once.
std::vector<ComposedView> composed_views(HMODULE library, const DialogTable& table, std::span<const SheetPage> pages);

}  // namespace qxhost
