// The pages of the PostScript and PCL property sheets as a driver's UI
// composes them: the sheet's pages are the templates that the property-page
// keys of its table name, and which panels each page holds, and where, is the
// rule of tools/page-composition/ that the sample host composes its pictures
// by. The tests here hold what it composes to the layout it is built for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dialog_template.h"
#include "page_composition.h"

namespace qx::test {

using qx::compose::ComposedView;
using qx::compose::ShownPanel;

struct ComposedSheet {
    int pcl = 0;
    const char* label = "";   // "PostScript", "PCL"
    const char* prefix = "";  // of the gallery's pictures: "ps", "pcl"
    std::vector<uint16_t> pages;
    std::vector<ComposedView> views;

    uint16_t page_of(const ComposedView& view) const { return pages[view.page]; }
};

// The two sheets (the first table of each pair); computed once. A sheet that
// cannot be composed fails the test that first asks, and has no views.
const std::vector<ComposedSheet>& composed_sheets();

// A template of the library, parsed; an empty template when it is absent or
// does not parse.
qx::dlg::DialogTemplate library_template(uint16_t id);

}  // namespace qx::test
