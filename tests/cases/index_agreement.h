// The requests on which the lookups, answering through their index, are held
// to the linear first-match scan: every key and option of every table, each
// with one code unit added, removed or changed at every position, its case
// variants, the empty and the null key, and keys longer than any stored one.
// Shared by the unit tests of the core and the tests of the real DLL.
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "dialog_tables.h"
#include "feature_entry.h"
#include "icon_tables.h"
#include "linear_scan.h"

namespace qx::cases {

// A key, or no key at all (the null pointer).
using MaybeKey = std::optional<std::u16string>;

inline const char16_t* pointer(const MaybeKey& key) { return key ? key->c_str() : nullptr; }

inline char16_t other_case(char16_t unit) {
    if (unit >= u'a' && unit <= u'z') return static_cast<char16_t>(unit - u'a' + u'A');
    if (unit >= u'A' && unit <= u'Z') return static_cast<char16_t>(unit - u'A' + u'a');
    return unit;
}

// `key` and the strings one edit away from it, and its case variants.
inline void add_near_misses(const std::u16string& key, std::set<std::u16string>& out) {
    out.insert(key);
    for (std::size_t i = 0; i <= key.size(); ++i) {
        for (char16_t unit : {u'*', u'A', u'x', u'_'}) {
            out.insert(key.substr(0, i) + unit + key.substr(i));  // one unit added
        }
    }
    for (std::size_t i = 0; i < key.size(); ++i) {
        out.insert(key.substr(0, i) + key.substr(i + 1));  // one unit removed
        std::u16string changed = key;
        changed[i] = static_cast<char16_t>(changed[i] + 1);  // one unit changed
        out.insert(changed);
        changed[i] = other_case(key[i]);  // one letter's case
        out.insert(changed);
    }
    std::u16string upper = key, lower = key;
    for (char16_t& unit : upper) unit = (unit >= u'a' && unit <= u'z') ? other_case(unit) : unit;
    for (char16_t& unit : lower) unit = (unit >= u'A' && unit <= u'Z') ? other_case(unit) : unit;
    out.insert(upper);
    out.insert(lower);
}

inline std::vector<std::span<const FeatureEntry>> all_tables() {
    return {dialog_table(0, 0), dialog_table(0, 1), dialog_table(1, 0), dialog_table(1, 1),
            IconRuleTable, NewIconRuleTable};
}

// Every keyword of every table (all of them, so that a key of one table is
// also asked of the others) with its near misses, the null key, and keys of
// 64, 65 and 200 units.
inline std::vector<MaybeKey> agreement_keys() {
    std::set<std::u16string> keys{u""};
    for (std::span<const FeatureEntry> rows : all_tables()) {
        for (const FeatureEntry& row : rows) add_near_misses(row.keyword, keys);
    }
    for (std::size_t length : {64u, 65u, 200u}) {
        keys.insert(std::u16string(u"*QXOutputOrder") + std::u16string(length - 14, u'x'));
    }
    std::vector<MaybeKey> out(keys.begin(), keys.end());
    out.push_back(std::nullopt);
    return out;
}

// The options to ask a dialog key with: every option the dialog tables hold
// with its near misses, the empty and the null option.
inline std::vector<MaybeKey> agreement_options() {
    std::set<std::u16string> options{u""};
    for (int t = 0; t < 4; ++t) {
        for (const FeatureEntry& row : dialog_table(t / 2, t % 2)) {
            if (row.option[0] != u'\0') add_near_misses(row.option, options);
        }
    }
    options.insert(u"QXOutputOrderDEF");
    std::vector<MaybeKey> out(options.begin(), options.end());
    out.push_back(std::nullopt);
    return out;
}

// The options worth asking `key` with in `rows`: all of them when a row holds
// the key (its option decides the answer), else the empty, the null and one
// sub-page option, since no option can make a missing key match.
inline std::span<const MaybeKey> options_for(std::span<const FeatureEntry> rows, const MaybeKey& key,
                                             std::span<const MaybeKey> all) {
    static const MaybeKey few[] = {std::u16string(), std::nullopt, std::u16string(u"KVTintcraft")};
    if (key) {
        for (const FeatureEntry& row : rows) {
            if (*key == row.keyword) return all;
        }
    }
    return few;
}

// One request of a dialog lookup with the linear scan's answer: the row it
// finds, or null.
struct DialogAgreementCase {
    int pcl;
    int alternate;
    const MaybeKey* key;
    const MaybeKey* option;
    const FeatureEntry* expected;
};

// Every agreement key asked of each of the four dialog tables, with the
// options worth asking it with.
inline const std::vector<DialogAgreementCase>& dialog_agreement_cases() {
    static const std::vector<MaybeKey> keys = agreement_keys();
    static const std::vector<MaybeKey> options = agreement_options();
    static const std::vector<DialogAgreementCase> cases = [] {
        std::vector<DialogAgreementCase> out;
        for (int t = 0; t < 4; ++t) {
            const int pcl = t / 2, alternate = t % 2;
            const auto rows = dialog_table(pcl, alternate);
            for (const MaybeKey& key : keys) {
                for (const MaybeKey& option : options_for(rows, key, options)) {
                    out.push_back({pcl, alternate, &key, &option,
                                   scan::dialog_row(rows, pointer(key), pointer(option))});
                }
            }
        }
        return out;
    }();
    return cases;
}

}  // namespace qx::cases
