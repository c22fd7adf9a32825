/*
 * Answers an icons request in text: the keyword's table is fetched, choose_icons picks the rows,
 * and describe turns each pick into a line. The table line comes first, then the options in the
 * order of their first rows, and the default last.
 */
#include "icons_report.h"

#include <string>

#include "icon_rules.h"
#include "handed_table.h"
#include "queries.h"
#include "text.h"

namespace qxhost {

namespace {

std::string quoted(const std::wstring& text) { return '"' + utf8(text) + '"'; }

// A chosen row reads like "icon 120 row 7 when A=B and C=D"; the row number counts from 0. An icon
// number that the library has no group icon for is still printed, with a note.
std::string describe(const LanguageLibrary& library, const ChosenRow& chosen) {
    if (chosen.row == nullptr) return "no icon";
    unsigned icon = chosen.row->resourceId;
    std::string text = "icon " + std::to_string(icon);
    if (!has_resource(library, icon, RT_GROUP_ICON)) text += " (the library has no such icon)";
    text += " row " + std::to_string(chosen.index);
    std::vector<FeatureSetting> pairs = row_conditions(*chosen.row);
    for (std::size_t k = 0; k < pairs.size(); ++k)
        text += (k == 0 ? " when " : " and ") + utf8(pairs[k].keyword) + "=" + utf8(pairs[k].option);
    return text;
}

}  // namespace

void run_icons(const LanguageLibrary& library, const IconsRequest& request) {
    HandedTable table = icon_table_for(library, request.keyword);
    IconChoice choice = choose_icons(table.rows, request.keyword, request.settings);
    print("table " + std::string(table.name()) + " rows " + std::to_string(table.rows.size()) +
          ", of which " + std::to_string(choice.keyword_rows) + " for " + utf8(request.keyword));
    for (const OptionIcon& option : choice.options)
        print("option " + quoted(option.option) + " " + describe(library, option.chosen));
    // An empty name means that the keyword has no DEF row; a DEF option whose conditions all fail
    // prints its name with "no icon" instead.
    if (choice.default_option.empty())
        print("default none");
    else
        print("default " + quoted(choice.default_option) + " " + describe(library, choice.default_row));
}

}  // namespace qxhost
