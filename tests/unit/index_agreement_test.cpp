// The lookups answer through an index beside each table; on every request of
// the agreement cases their answer is that of the linear first-match scan.
#include <gtest/gtest.h>

#include <string>

#include "../cases/index_agreement.h"
#include "dialog_lookup.h"
#include "dialog_tables.h"
#include "icon_lookup.h"
#include "icon_tables.h"
#include "linear_scan.h"

namespace {

using qx::cases::MaybeKey;
using qx::cases::pointer;

std::string shown(const MaybeKey& key) {
    if (!key) return "(null)";
    std::string text;
    for (char16_t unit : *key) text.push_back(unit < 0x80 ? static_cast<char>(unit) : '?');
    return '"' + text + '"';
}

TEST(IndexAgreement, IconTableChoiceIsTheScans) {
    for (const MaybeKey& key : qx::cases::agreement_keys()) {
        const bool holds = qx::scan::holds_keyword(qx::IconRuleTable, pointer(key));
        const auto expected = holds ? qx::IconRuleTable : qx::NewIconRuleTable;
        EXPECT_EQ(qx::icon_resource_table(pointer(key)).data(), expected) << shown(key);
    }
}

TEST(IndexAgreement, DialogAnswersAreTheScans) {
    const auto keys = qx::cases::agreement_keys();
    const auto options = qx::cases::agreement_options();
    for (int t = 0; t < 4; ++t) {
        const int pcl = t / 2, alternate = t % 2;
        const auto rows = qx::dialog_table(pcl, alternate);
        for (const MaybeKey& key : keys) {
            for (const MaybeKey& option : qx::cases::options_for(rows, key, options)) {
                const qx::FeatureEntry* row = qx::scan::dialog_row(rows, pointer(key), pointer(option));
                const auto k = pointer(key), o = pointer(option);
                ASSERT_EQ(qx::dialog_resource(pcl, alternate, k, o), row ? row->resourceId : 0)
                    << "table " << t << " key " << shown(key) << " option " << shown(option);
                ASSERT_EQ(qx::dialog_location(pcl, alternate, k, o), row ? row->placement : 0);
                ASSERT_EQ(qx::dialog_flags(pcl, alternate, k, o), row ? row->value : 0u);
            }
        }
    }
}

// The cases reach what they are meant to: hits in every table, and keys that
// share a keyword with several rows (the sub-page options).
TEST(IndexAgreement, CasesHitEveryTableAndTheSubPageRows) {
    for (int t = 0; t < 4; ++t) {
        EXPECT_NE(qx::dialog_resource(t / 2, t % 2, u"*QX_LAYOUT", u""), 0) << t;
        EXPECT_EQ(qx::dialog_resource(t / 2, t % 2, u"*QXColorMode", u"KVLayout"), 0) << t;
    }
    EXPECT_NE(qx::dialog_resource(0, 0, u"*QXColorMode", u"KVTintcraft"), 0);
}

}  // namespace
