// Which panels a driver's UI shows in the pages of a property sheet, and
// where, worked out from the keys of one dialog table and a loaded library's
// answers to them:
//
// - a key whose placement number is nonzero names a fixed panel, shown in
//   every page that holds a control of that number (a hidden placeholder):
//   the copies and shortcut panels of the printing page, the option editor
//   of the installable-options page;
// - a printer-description keyword (a key starting with "*") of placement 0
//   whose template is a child template without caption names a keyword
//   panel, shown in the feature placeholder IDC_PLACE_FEATURE of a page when
//   the user chooses the feature;
// - property-page keys ("QXPP...") name pages, not panels, and keys whose
//   template the library lacks are left out.
//
// One template may serve several keys; it is one panel with all of them.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace qx::compose {

// A panel template shown over a placeholder control of a page.
struct ShownPanel {
    uint16_t panel = 0;             // the panel's template
    int placeholder = 0;            // the control of the page it covers
    std::vector<std::string> keys;  // the keys that name it: "*Key" or "*Key with Option", UTF-8, in row order
};

// One page as the user sees it at once: the page with its fixed panels and,
// where it has a feature placeholder, one keyword panel.
struct ComposedView {
    std::size_t page = 0;            // index into the pages composed
    std::vector<ShownPanel> panels;  // the page's fixed panels, then the view's own panel
    // The panel the view is pictured for: its keyword panel, or on a page
    // without a feature placeholder its last fixed panel.
    const ShownPanel& own() const { return panels.back(); }
};

struct CompositionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The views of the sheet whose pages are the templates `pages`, for the
// dialog table that `pcl` and `alternate` choose: each page with a feature
// placeholder once with every keyword panel in turn, in the order of the
// panels' first keys, and each page that holds fixed panels but no feature
// placeholder once. Pages keep their order. Throws CompositionError when
// `library` does not export GetDlgResource and GetDlgLocation, or a template
// that the composition reads ends before its declared contents.
std::vector<ComposedView> composed_views(HMODULE library, int pcl, int alternate, std::span<const uint16_t> pages);

}  // namespace qx::compose
