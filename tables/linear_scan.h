// The lookups as plain linear scans: every row from the first to the last,
// the first match wins. This is what a host may rely on; the lookups answer
// through an index instead, and the tests hold them to these scans for every
// key of every table and its near misses.
#pragma once

#include <span>

#include "feature_entry.h"
#include "key_rule.h"

namespace qx::scan {

// The first row whose keyword equals `key` and whose option is empty (it
// answers any option, a null one included) or equals `option`; null if none.
constexpr const FeatureEntry* dialog_row(std::span<const FeatureEntry> rows, const char16_t* key,
                                         const char16_t* option) noexcept {
    for (const FeatureEntry& row : rows) {
        if (keys_equal(row.keyword, key) && (is_empty(row.option) || keys_equal(row.option, option))) {
            return &row;
        }
    }
    return nullptr;
}

// Whether any row's keyword equals `keyword`.
constexpr bool holds_keyword(std::span<const FeatureEntry> rows, const char16_t* keyword) noexcept {
    for (const FeatureEntry& row : rows) {
        if (keys_equal(row.keyword, keyword)) {
            return true;
        }
    }
    return false;
}

}  // namespace qx::scan
