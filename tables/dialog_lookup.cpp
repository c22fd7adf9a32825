#include "dialog_lookup.h"

#include "dialog_tables.h"
#include "key_index.h"
#include "key_rule.h"

namespace qx {
namespace {

// The rows of `key`, in row order, through the index: the first whose option
// is empty (it answers any option, a null one included) or equals `option`.
// The answer is that of the linear scan (linear_scan.h), which no row of
// another keyword can match.
const FeatureEntry* find_dialog_row(int pcl, int alternate, const char16_t* key,
                                    const char16_t* option) noexcept {
    const std::span<const FeatureEntry> rows = dialog_table(pcl, alternate);
    const KeyIndexView index = dialog_index(pcl, alternate);
    for (std::size_t row = first_row_of(index, rows, key); row != kNoRow; row = next_row_of(index, row)) {
        if (is_empty(rows[row].option) || keys_equal(rows[row].option, option)) {
            return &rows[row];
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
