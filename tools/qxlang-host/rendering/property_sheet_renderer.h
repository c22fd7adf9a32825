// The host's property sheet built from the library's page templates, pictured
// once with each page selected, as the user sees it, and with panels of the
// library composed into the pages' placeholders.
#pragma once

#include <windows.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "image.h"
#include "window_filler.h"

namespace qxhost {

struct SheetPage {
    WORD template_id = 0;
    WORD icon_id = 0;  // group icon on the page's tab; 0 for none
};

// A panel template of the library shown over a hidden placeholder of a page:
// created as a child of the page, at the placeholder's rectangle, in its own
// size; the placeholder stays hidden.
struct PanelPlacement {
    WORD template_id = 0;
    int placeholder = 0;  // control identifier in the page
};

// One page selected, with these panels in it.
struct SheetView {
    std::size_t page = 0;  // index into the pages
    std::vector<PanelPlacement> panels;
    // Sets the page's own state for the picture (a tree item chosen), once
    // its panels are in place. The page window outlives the view: a page
    // that one view prepares, every view of it prepares.
    std::function<void(HWND page)> prepare;
};

struct SheetPictures {
    std::vector<Image> pages;  // one per pictured page, in the order asked for
    std::vector<Image> views;  // one per view, in view order
};

// A view or a bare page while it is on screen, just after its picture was taken: for the
// pictures of what the user meets there (a list dropped down, a tooltip).
struct LiveView {
    std::size_t view = 0;  // index into the views, or into the pages for a bare page
    bool bare_page = false;
    HWND sheet = nullptr;
    const Image* picture = nullptr;
    std::vector<std::pair<WORD, HWND>> windows;  // the page's template and window, then each panel's
};
using ViewVisit = std::function<void(const LiveView&)>;

// Builds the sheet of all the pages, and pictures it with each of the pages
// `pictured` (indices into the pages) selected, then with each view. Throws
// HostError when the platform refuses the sheet or a panel, or a page lacks
// the placeholder a view names. `fill`, when given, fills each page once it
// is first shown and each panel once it is in place.
SheetPictures render_property_sheet(HMODULE library, const std::wstring& caption, std::span<const SheetPage> pages,
                                    std::span<const std::size_t> pictured, std::span<const SheetView> views,
                                    const WindowFiller& fill = {}, const ViewVisit& visit = {});

}  // namespace qxhost
