// The public header repeats the row layout and the placement numbers for
// hosts written in C; both declarations must describe the same bytes and
// numbers.
#include "qxlang.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "dialog_tables.h"
#include "feature_entry.h"

namespace {

static_assert(sizeof(::FeatureEntry) == sizeof(qx::FeatureEntry));
static_assert(alignof(::FeatureEntry) == alignof(qx::FeatureEntry));
static_assert(offsetof(::FeatureEntry, keyword) == offsetof(qx::FeatureEntry, keyword));
static_assert(offsetof(::FeatureEntry, option) == offsetof(qx::FeatureEntry, option));
static_assert(offsetof(::FeatureEntry, resourceId) == offsetof(qx::FeatureEntry, resourceId));
static_assert(offsetof(::FeatureEntry, placement) == offsetof(qx::FeatureEntry, placement));
static_assert(offsetof(::FeatureEntry, conditions) == offsetof(qx::FeatureEntry, conditions));
static_assert(offsetof(::FeatureEntry, value) == offsetof(qx::FeatureEntry, value));
static_assert(offsetof(::FeatureEntry, reserved) == offsetof(qx::FeatureEntry, reserved));
static_assert(sizeof(::FeatureCondition) == sizeof(qx::FeatureCondition));
static_assert(offsetof(::FeatureCondition, option) == offsetof(qx::FeatureCondition, option));

static_assert(QXLANG_PLACEMENT_INSTALLABLE_OPTIONS == qx::kPlacementInstallableOptions);
static_assert(QXLANG_PLACEMENT_COPIES == qx::kPlacementCopies);
static_assert(QXLANG_PLACEMENT_SHORTCUT == qx::kPlacementShortCut);

TEST(PublicHeader, StringFieldWidthAgrees) {
    EXPECT_EQ(QXLANG_STRING_FIELD, qx::kStringField);
    EXPECT_EQ(sizeof(::FeatureEntry{}.keyword), sizeof(qx::FeatureEntry{}.keyword));
}

}  // namespace
