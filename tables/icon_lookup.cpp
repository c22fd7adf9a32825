#include "icon_lookup.h"

#include "icon_tables.h"
#include "key_rule.h"

namespace qx {

std::span<const FeatureEntry> icon_resource_table(const char16_t* keyword) noexcept {
    for (const FeatureEntry& row : IconRuleTable) {
        if (keys_equal(row.keyword, keyword)) {
            return IconRuleTable;
        }
    }
    return NewIconRuleTable;
}

}  // namespace qx
