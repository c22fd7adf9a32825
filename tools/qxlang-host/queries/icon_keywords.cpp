#include "icon_keywords.h"

#include <vector>

#include "icon_tables.h"
#include "table_keys.h"
#include "wide_chars.h"

namespace qxhost {

// The keywords of the two icon rule tables in the order of their first rows.
std::span<const wchar_t* const> icon_keywords() {
    static const std::vector<const wchar_t*> keywords = [] {
        std::vector<const qx::FeatureEntry*> rows;
        qx::add_first_rows(qx::IconRuleTable, qx::KeyOf::keyword, rows);
        qx::add_first_rows(qx::NewIconRuleTable, qx::KeyOf::keyword, rows);
        std::vector<const wchar_t*> found;
        for (const qx::FeatureEntry* row : rows) found.push_back(qx::as_wide(row->keyword));
        return found;
    }();
    return keywords;
}

}  // namespace qxhost
