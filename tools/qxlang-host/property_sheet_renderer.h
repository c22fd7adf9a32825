// The host's property sheet built from the library's page templates, pictured
// once with each page selected, as the user sees it.
#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <vector>

#include "image.h"

namespace qxhost {

struct SheetPage {
    WORD template_id = 0;
    WORD icon_id = 0;  // group icon on the page's tab; 0 for none
};

// One picture per page, in page order. Throws HostError when the platform
// refuses the sheet.
std::vector<Image> render_property_sheet(HMODULE library, const std::wstring& caption,
                                         std::span<const SheetPage> pages);

}  // namespace qxhost
