/*
 * Checks the dialog lookup in two ways: by listed cases, and by properties of the four tables it
 * reads. The cases go through check(), which asks for resource, location and flags with the same
 * four arguments. The table tests walk the rows themselves, so they also reach rows that no case
 * names.
 */
#include "dialog_lookup.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "dialog_tables.h"
#include "../cases/dialog_cases.h"
#include "key_rule.h"

namespace {

using qx::dialog_flags;
using qx::dialog_location;
using qx::dialog_resource;

using qx::cases::DialogCase;

void check(const DialogCase& e) {
    // The trace gives the key's length, not its text; a null key shows as 0.
    SCOPED_TRACE(testing::Message() << "pcl=" << e.pcl << " alternate=" << e.alternate << " key#"
                                    << (e.key ? std::u16string(e.key).size() : 0));
    EXPECT_EQ(dialog_resource(e.pcl, e.alternate, e.key, e.option), e.resource);
    EXPECT_EQ(dialog_location(e.pcl, e.alternate, e.key, e.option), e.location);
    EXPECT_EQ(dialog_flags(e.pcl, e.alternate, e.key, e.option), e.flags);
}

constexpr auto& kTables = qx::cases::kTableSelectors;

// Each case runs once for every pair of table selectors, so an answer that differs in a single
// table fails with that pair in the trace.
TEST(DialogLookup, KeysAnsweredAlikeInEveryTable) {
    for (const auto& t : kTables) {
        for (const auto& s : qx::cases::kSameInEveryTable) {
            check({t[0], t[1], s.key, s.option, s.resource, s.location, s.flags});
        }
    }
}

TEST(DialogLookup, KeysThatDependOnTheTable) {
    for (const DialogCase& e : qx::cases::kTableDependent) check(e);
}

// Properties of the whole contents, so that a mistyped row shows up.
TEST(DialogTables, ContentsHoldTheirInvariants) {
    const std::set<std::u16string> placed = {u"TemplateInstallableOptions", u"*QX_COPIES",
                                             u"*QXShortCut"};
    const std::set<std::u16string> flagged = {u"QXPPOrvakPrint", u"QXPPOrvakPrintWithNoIcon",
                                              u"QXPPFonts", u"QXPPPostscript",
                                              u"QXPPInstallableOptions", u"QXPPConsumables"};
    const std::set<std::u16string> options = {u"", u"KVTintcraft", u"KVAuthenticate",
                                              u"KVLayout", u"KVImageShift"};
    // Distinct keys for each table, in the order of kTables.
    const std::size_t distinct[4] = {121, 122, 81, 81};
    std::set<unsigned> ids;
    for (int t = 0; t < 4; ++t) {
        std::set<std::u16string> keys;
        for (const qx::FeatureEntry& row : qx::dialog_table(kTables[t][0], kTables[t][1])) {
            const std::u16string key = row.keyword;
            // The insert fails on a repeated key, which also keeps the count below honest.
            EXPECT_TRUE(keys.insert(key).second) << "a key stands twice in table " << t;
            EXPECT_NE(row.resourceId, 0);
            EXPECT_EQ(row.conditions, nullptr);
            EXPECT_EQ(row.reserved, 0u);
            EXPECT_LE(key.size(), 27u);
            EXPECT_EQ(row.placement != 0, placed.count(key) == 1);
            EXPECT_EQ(row.value, flagged.count(key) ? 8u : 0u);
            EXPECT_TRUE(options.count(row.option));
            // Everything behind the text must be zero up to the end of the field, so no leftover
            // characters hide there.
            for (std::size_t i = key.size(); i < qx::kStringField; ++i) EXPECT_EQ(row.keyword[i], 0);
            ids.insert(row.resourceId);
        }
        EXPECT_EQ(keys.size(), distinct[t]);
    }
    // Counted over the four tables together, since they share many identifiers.
    EXPECT_EQ(ids.size(), 53u);
}

TEST(DialogTables, PclAlternateAnswersAsPclMain) {
    const auto main = qx::dialog_table(1, 0);
    const auto alt = qx::dialog_table(1, 1);
    ASSERT_EQ(main.size(), alt.size());
    // Each key is tried with every option that the tables may hold, so pairs without a row of
    // their own must agree as well.
    for (const qx::FeatureEntry& row : main) {
        for (const char16_t* option : {u"", u"KVLayout", u"KVTintcraft", u"KVAuthenticate", u"KVImageShift"}) {
            EXPECT_EQ(dialog_resource(1, 0, row.keyword, option), dialog_resource(1, 1, row.keyword, option));
            EXPECT_EQ(dialog_location(1, 0, row.keyword, option), dialog_location(1, 1, row.keyword, option));
            EXPECT_EQ(dialog_flags(1, 0, row.keyword, option), dialog_flags(1, 1, row.keyword, option));
        }
    }
}

}  // namespace
