#include "icon_lookup.h"

#include "icon_tables.h"
#include "key_rule.h"

namespace qx {

// Through the index; the answer is that of scan::holds_keyword over the rows.
std::span<const FeatureEntry> icon_resource_table(const char16_t* keyword) noexcept {
    if (first_row_of(IconRuleIndex.view(), IconRuleTable, keyword) != kNoRow) {
        return IconRuleTable;
    }
    return NewIconRuleTable;
}

}  // namespace qx
