// The distinct keys of a table, for the code beside the library that must
// know which keys exist: the sample host asks the library with them, and the
// tests hold the tables to their reference lists. The library never calls
// these; they read the same rows that the lookups scan, so the keys they give
// cannot fall out of step with the tables.
#pragma once

#include <span>
#include <vector>

#include "feature_entry.h"
#include "key_rule.h"

namespace qx {

// What makes two rows one key: the keyword alone (an icon rule table, whose
// options are the choices under one keyword), or the keyword and the option (a
// dialog table, where a row with an option answers only that option).
enum class KeyOf { keyword, keyword_and_option };

// Appends the first row of each key of `rows` that `first_rows` does not hold
// yet, in row order; called once per table, it joins several tables.
inline void add_first_rows(std::span<const FeatureEntry> rows, KeyOf key_of,
                           std::vector<const FeatureEntry*>& first_rows) {
    for (const FeatureEntry& row : rows) {
        bool known = false;
        for (const FeatureEntry* first : first_rows) {
            if (keys_equal(first->keyword, row.keyword) &&
                (key_of == KeyOf::keyword || keys_equal(first->option, row.option))) {
                known = true;
                break;
            }
        }
        if (!known) first_rows.push_back(&row);
    }
}

inline std::vector<const FeatureEntry*> first_rows(std::span<const FeatureEntry> rows, KeyOf key_of) {
    std::vector<const FeatureEntry*> found;
    add_first_rows(rows, key_of, found);
    return found;
}

}  // namespace qx
