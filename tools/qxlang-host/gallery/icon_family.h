// An icon family: every row that the table handed for a keyword holds for it,
// as one contact sheet, so that a reviewer sees the icons of the keyword's
// options side by side, at their real size and enlarged pixel for pixel, on
// the ground of the library's dialogs.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "feature_setting.h"
#include "image.h"
#include "library_binding.h"

namespace qxhost {

struct FamilyCell {
    std::wstring option;                   // exactly as the row gives it
    std::vector<FeatureSetting> conditions;
    unsigned icon = 0;
    bool icon_present = false;             // the library carries the group icon
    std::size_t row = 0;                   // in the handed table
    bool is_default = false;               // a DEF row
    bool fallback = false;                 // unconditional row after conditional ones of its option
    std::optional<std::size_t> shadowed_by;  // an earlier row that always holds where this one would
    RECT actual{}, enlarged{};             // where the sheet shows the icon at 1x and at 4x
};

struct IconFamily {
    std::wstring keyword;
    const char* table = "";
    std::size_t table_rows = 0;
    std::size_t options = 0;               // distinct options, the default one included
    // The default rows first (the host sets them apart), then each option's
    // rows in table order, the options in the order of their first rows.
    std::vector<FamilyCell> cells;
};

// Throws HostError when the library lacks GetIconResourceTable.
IconFamily gather_icon_family(const LanguageLibrary& library, const std::wstring& keyword);

// The ground that the sheet shows the icons on: that of the library's dialogs.
COLORREF family_ground();

// Draws the sheet and fills in each cell's rectangles. Throws HostError when
// the platform cannot load one of the icons that the library carries.
Image draw_icon_family(HMODULE library, IconFamily& family);

}  // namespace qxhost
