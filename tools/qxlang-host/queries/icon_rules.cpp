/*
 * Turns the rows of an icon rule table into one icon choice per option of a keyword. choose_icons
 * walks the table once, and conditions_hold tests a row's conditions, unpacked by row_conditions,
 * against the user's settings. Nothing is kept between calls; the chosen rows are pointers into
 * the caller's table, which must outlive the result.
 */
#include "icon_rules.h"

#include <algorithm>

#include "text.h"

namespace qxhost {
namespace {

std::wstring text_of(const qxlang_wchar* field) {
    return field_text(field, QXLANG_STRING_FIELD);
}

}  // namespace

std::wstring row_keyword(const FeatureEntry& row) { return text_of(row.keyword); }
std::wstring row_option(const FeatureEntry& row) { return text_of(row.option); }

std::vector<FeatureSetting> row_conditions(const FeatureEntry& row) {
    std::vector<FeatureSetting> pairs;
    // Without a condition array the value field is not read as a count, and the row comes out
    // unconditional.
    if (row.conditions == nullptr) return pairs;
    for (std::uint32_t k = 0; k < row.value; ++k)
        pairs.push_back({text_of(row.conditions[k].keyword), text_of(row.conditions[k].option)});
    return pairs;
}

bool is_default_option(std::wstring_view option) { return option.ends_with(L"DEF"); }

// A row without conditions holds under any settings, so such a row placed early hides the later
// rows of its option.
bool conditions_hold(const FeatureEntry& row, std::span<const FeatureSetting> settings) {
    for (const FeatureSetting& pair : row_conditions(row)) {
        bool set = std::any_of(settings.begin(), settings.end(), [&](const FeatureSetting& s) {
            return s.keyword == pair.keyword && s.option == pair.option;
        });
        if (!set) return false;
    }
    return true;
}

IconChoice choose_icons(std::span<const FeatureEntry> table, std::wstring_view keyword,
                        std::span<const FeatureSetting> settings) {
    IconChoice choice;
    // The index runs over the whole table, not over the keyword's rows alone, so a report can
    // point to the exact row.
    for (std::size_t index = 0; index < table.size(); ++index) {
        const FeatureEntry& row = table[index];
        if (row_keyword(row) != keyword) continue;
        ++choice.keyword_rows;
        std::wstring option = row_option(row);
        bool holds = conditions_hold(row, settings);
        if (is_default_option(option)) {
            // The name comes from the first DEF row even if its conditions fail, while the icon
            // waits for a DEF row that holds.
            if (choice.default_option.empty()) choice.default_option = option;
            if (choice.default_row.row == nullptr && holds) choice.default_row = {&row, index};
            continue;
        }
        auto known = std::find_if(choice.options.begin(), choice.options.end(),
                                  [&](const OptionIcon& o) { return o.option == option; });
        // The option is listed before its conditions count, so one that never holds still appears,
        // with a null row.
        if (known == choice.options.end()) {
            choice.options.push_back({option, {}});
            known = std::prev(choice.options.end());
        }
        // Once a row is chosen, later rows that hold leave it alone: if rows 5 and 9 both hold, 5
        // stays.
        if (known->chosen.row == nullptr && holds) known->chosen = {&row, index};
    }
    return choice;
}

}  // namespace qxhost
