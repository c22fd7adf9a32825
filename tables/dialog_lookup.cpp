#include "dialog_lookup.h"

#include "dialog_tables.h"
#include "key_rule.h"

namespace qx {
namespace {

// A row with an empty option answers any option, a null one included.
const FeatureEntry* find_dialog_row(int pcl, int alternate, const char16_t* key,
                                    const char16_t* option) noexcept {
    for (const FeatureEntry& row : dialog_table(pcl, alternate)) {
        if (keys_equal(row.keyword, key) && (is_empty(row.option) || keys_equal(row.option, option))) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

std::uint16_t dialog_resource(int pcl, int alternate, const char16_t* key,
                              const char16_t* option) noexcept {
    const FeatureEntry* row = find_dialog_row(pcl, alternate, key, option);
    return row != nullptr ? row->resourceId : 0;
}

std::uint16_t dialog_location(int pcl, int alternate, const char16_t* key,
                              const char16_t* option) noexcept {
    const FeatureEntry* row = find_dialog_row(pcl, alternate, key, option);
    return row != nullptr ? row->placement : 0;
}

std::uint32_t dialog_flags(int pcl, int alternate, const char16_t* key,
                           const char16_t* option) noexcept {
    const FeatureEntry* row = find_dialog_row(pcl, alternate, key, option);
    return row != nullptr ? row->value : 0;
}

}  // namespace qx
