// What the lookup benchmarks measure, shared by the native benchmark and the
// Windows program that times the real DLL under Wine: the requests, and two
// scans to set the lookups beside.
//
// - The reference scan walks the same rows and asks a string comparison that
//   the caller supplies (the platform's lstrcmpW under Windows).
// - The linear scan is the core's own (linear_scan.h): the exact code-unit
//   comparison, row by row, that the indexed lookups are held to.
// - The floor reads only the first code unit of every row that the lookup
//   visits: the cost of walking the rows, with no comparison at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "feature_entry.h"

namespace qx::bench {

struct IconRequest {
    const char* name;
    const char16_t* keyword;
};

inline constexpr IconRequest kIconRequests[] = {
    {"hit_row0", u"*QXOutputOrder"},     // the keyword of row 0
    {"hit_last_keyword", u"*QXCentering"},  // first found at row 462
    {"miss", u"*QXPunchEdge"},           // compared with all 472 rows
};

struct DialogRequest {
    const char* name;
    const char16_t* key;
    const char16_t* option;
};

inline constexpr DialogRequest kDialogRequests[] = {
    {"hit", u"*QX_LAYOUT", u""},
    {"hit_last_row", u"QXPPPostscript", u""},  // the last row of the PostScript table
    {"miss", u"*QXNoSuchKey", u""},
};

// The icon table choice, comparing keywords with `equal`.
template <typename Equal>
bool icon_table_holds(std::span<const FeatureEntry> rows, const char16_t* keyword, Equal equal) {
    for (const FeatureEntry& row : rows) {
        if (equal(row.keyword, keyword)) return true;
    }
    return false;
}

// The dialog lookup, with `equal` for the comparison and `empty` for the test
// of an empty option.
template <typename Equal, typename Empty>
std::uint16_t dialog_scan(std::span<const FeatureEntry> rows, const char16_t* key, const char16_t* option,
                          Equal equal, Empty empty) {
    for (const FeatureEntry& row : rows) {
        if (equal(row.keyword, key) && (empty(row.option) || equal(row.option, option))) return row.resourceId;
    }
    return 0;
}

// Rows up to and including the first whose keyword is `key`; all of them
// when none is.
template <typename Equal>
std::size_t rows_visited(std::span<const FeatureEntry> rows, const char16_t* key, Equal equal) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (equal(rows[i].keyword, key)) return i + 1;
    }
    return rows.size();
}

inline unsigned first_units(std::span<const FeatureEntry> rows, std::size_t visited) {
    unsigned sum = 0;
    for (std::size_t i = 0; i < visited; ++i) sum += rows[i].keyword[0];
    return sum;
}

}  // namespace qx::bench
