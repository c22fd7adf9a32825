/*
 * Checks which of the two icon rule tables a keyword selects, first by listed cases and then by
 * the keyword of every row. The returned span is compared by address, so a copy with equal rows
 * would not pass.
 */
#include "icon_lookup.h"

#include <gtest/gtest.h>

#include <string>

#include "../cases/icon_cases.h"
#include "icon_tables.h"
#include "test_text.h"

namespace {

using qx::cases::IconTable;

using qx::test::shown;

TEST(IconLookup, ChoosesTheTableThatHoldsTheKeyword) {
    for (const auto& c : qx::cases::kIconChoiceCases) {
        SCOPED_TRACE(shown(c.keyword));
        const auto table = qx::icon_resource_table(c.keyword);
        if (c.table == IconTable::IconRules) {
            EXPECT_EQ(table.data(), qx::IconRuleTable);
            // The start alone would not show a span cut short, so the length is compared too.
            EXPECT_EQ(table.size(), qx::kIconRuleRows);
        } else {
            EXPECT_EQ(table.data(), qx::NewIconRuleTable);
            EXPECT_EQ(table.size(), qx::kNewIconRuleRows);
        }
    }
}

// Every keyword of IconRuleTable, wherever its rows stand, and none of
// NewIconRuleTable's.
TEST(IconLookup, EveryRowKeywordChoosesItsOwnTable) {
    for (const auto& row : qx::IconRuleTable) {
        EXPECT_EQ(qx::icon_resource_table(row.keyword).data(), qx::IconRuleTable) << shown(row.keyword);
    }
    for (const auto& row : qx::NewIconRuleTable) {
        // This holds only while no keyword stands in both tables.
        EXPECT_EQ(qx::icon_resource_table(row.keyword).data(), qx::NewIconRuleTable) << shown(row.keyword);
    }
}

}  // namespace
