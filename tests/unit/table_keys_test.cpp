// The keys that the core hands out for a table: each key once, at its first
// row, in row order; and for the dialog tables exactly the reference keys.
#include "table_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../cases/dialog_cases.h"
#include "dialog_tables.h"
#include "feature_row.h"
#include "test_text.h"

namespace {

using qx::FeatureEntry;
using qx::KeyOf;

// The resource ids number the rows 1 to 7, so that a test names the rows it expects by id. Row 4
// repeats row 1 whole, rows 2 and 7 repeat only a keyword, row 5 differs from row 1 in case alone,
// and row 6 has an empty key.
constexpr FeatureEntry kRows[] = {
    qx::feature_row(u"*A", u"", 1, 0, nullptr, 0),
    qx::feature_row(u"*A", u"X", 2, 0, nullptr, 0),
    qx::feature_row(u"*B", u"", 3, 0, nullptr, 0),
    qx::feature_row(u"*A", u"", 4, 0, nullptr, 0),
    qx::feature_row(u"*a", u"", 5, 0, nullptr, 0),
    qx::feature_row(u"", u"", 6, 0, nullptr, 0),
    qx::feature_row(u"*B", u"X", 7, 0, nullptr, 0),
};

std::vector<unsigned> ids(const std::vector<const FeatureEntry*>& rows) {
    std::vector<unsigned> out;
    for (const FeatureEntry* row : rows) out.push_back(row->resourceId);
    return out;
}

TEST(TableKeys, EachKeyOnceAtItsFirstRow) {
    // By keyword, rows 2 and 4 fall to row 1 and row 7 to row 3; with the option counted in, row 4
    // is the only repeat.
    EXPECT_EQ(ids(qx::first_rows(kRows, KeyOf::keyword)), (std::vector<unsigned>{1, 3, 5, 6}));
    EXPECT_EQ(ids(qx::first_rows(kRows, KeyOf::keyword_and_option)), (std::vector<unsigned>{1, 2, 3, 5, 6, 7}));
    EXPECT_TRUE(qx::first_rows({}, KeyOf::keyword).empty());
}

TEST(TableKeys, JoiningTablesAddsOnlyNewKeys) {
    std::vector<const FeatureEntry*> joined;
    qx::add_first_rows(std::span(kRows).subspan(2, 3), KeyOf::keyword, joined);  // *B *A *a
    // *A is already held through row 4, so row 1 is not taken although it comes first in the
    // table; only row 6 brings a new key.
    qx::add_first_rows(kRows, KeyOf::keyword, joined);
    EXPECT_EQ(ids(joined), (std::vector<unsigned>{3, 4, 5, 6}));
}

using Key = std::pair<std::u16string, std::u16string>;

std::string shown(const Key& key) {
    return qx::test::shown(key.first) + (key.second.empty() ? "" : " with " + qx::test::shown(key.second));
}

TEST(TableKeys, DialogTablesHoldTheReferenceKeys) {
    std::set<Key> all;
    for (int t = 0; t < 4; ++t) {
        SCOPED_TRACE(testing::Message() << "table " << t);
        const auto& selector = qx::cases::kTableSelectors[t];
        std::set<Key> expected;
        for (const auto& k : qx::cases::kTableKeys)
            if (k.tables & (1u << t)) expected.insert({k.key, k.option});
        std::set<Key> found;
        for (const FeatureEntry* row :
             qx::first_rows(qx::dialog_table(selector[0], selector[1]), KeyOf::keyword_and_option)) {
            // The set would swallow a key handed out twice; the result of insert shows it.
            EXPECT_TRUE(found.insert({row->keyword, row->option}).second);
            all.insert({row->keyword, row->option});
        }
        for (const Key& key : expected) EXPECT_TRUE(found.count(key)) << shown(key) << " is missing";
        for (const Key& key : found) EXPECT_TRUE(expected.count(key)) << shown(key) << " is not in the reference";
    }
    // With each table matched above, this holds only if the reference lists no key twice and none
    // that belongs to no table.
    EXPECT_EQ(all.size(), std::size(qx::cases::kTableKeys));
}

}  // namespace
