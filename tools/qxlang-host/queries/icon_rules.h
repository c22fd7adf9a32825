// The host's rule for choosing an option's icon from an icon rule table.
//
// The rows of the keyword are read in table order. For each option (in order
// of its first row; DEF options, those ending in "DEF", set apart) the icon is
// that of the first row of the keyword and option whose conditions all hold,
// a condition (keyword, option) holding when the settings give that keyword
// exactly that option. An option none of whose rows holds has no icon. The
// first DEF row gives the default option's icon.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "feature_setting.h"
#include "qxlang.h"

namespace qxhost {

struct ChosenRow {
    const FeatureEntry* row = nullptr;  // null: no row holds
    std::size_t index = 0;              // row number in the table
};

struct OptionIcon {
    std::wstring option;
    ChosenRow chosen;
};

struct IconChoice {
    std::size_t keyword_rows = 0;
    std::vector<OptionIcon> options;
    std::wstring default_option;  // empty when the keyword has no DEF row
    ChosenRow default_row;
};

bool is_default_option(std::wstring_view option);

// Whether every condition pair of the row equals one of the settings.
bool conditions_hold(const FeatureEntry& row, std::span<const FeatureSetting> settings);

IconChoice choose_icons(std::span<const FeatureEntry> table, std::wstring_view keyword,
                        std::span<const FeatureSetting> settings);

// Text of a row's fields, for reports.
std::wstring row_keyword(const FeatureEntry& row);
std::wstring row_option(const FeatureEntry& row);
std::vector<FeatureSetting> row_conditions(const FeatureEntry& row);

}  // namespace qxhost
