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
#include "test_text.h"

namespace {

using qx::cases::MaybeKey;
using qx::cases::pointer;

std::string shown(const MaybeKey& key) { return qx::test::shown(pointer(key)); }

TEST(IndexAgreement, IconTableChoiceIsTheScans) {
    for (const MaybeKey& key : qx::cases::agreement_keys()) {
        const bool holds = qx::scan::holds_keyword(qx::IconRuleTable, pointer(key));
        const auto expected = holds ? qx::IconRuleTable : qx::NewIconRuleTable;
        EXPECT_EQ(qx::icon_resource_table(pointer(key)).data(), expected) << shown(key);
    }
}

TEST(IndexAgreement, DialogAnswersAreTheScans) {
    for (const qx::cases::DialogAgreementCase& c : qx::cases::dialog_agreement_cases()) {
        const qx::FeatureEntry* row = c.expected;
        const auto k = pointer(*c.key), o = pointer(*c.option);
        ASSERT_EQ(qx::dialog_resource(c.pcl, c.alternate, k, o), row ? row->resourceId : 0)
            << "table " << c.pcl * 2 + c.alternate << " key " << shown(*c.key) << " option " << shown(*c.option);
        ASSERT_EQ(qx::dialog_location(c.pcl, c.alternate, k, o), row ? row->placement : 0);
        ASSERT_EQ(qx::dialog_flags(c.pcl, c.alternate, k, o), row ? row->value : 0u);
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
