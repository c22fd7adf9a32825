// The row layout shared by the dialog tables and the icon rule tables.
//
// GetIconResourceTable hands hosts whole tables of these rows, so the layout
// is part of the library's interface and fixed to the byte.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qx {

inline constexpr std::size_t kStringField = 65;  // 64 code units and the terminator

struct FeatureCondition {
    char16_t keyword[kStringField];
    char16_t option[kStringField];
};

struct FeatureEntry {
    char16_t keyword[kStringField];
    char16_t option[kStringField];
    std::uint16_t resourceId;
    std::uint16_t placement;
    const FeatureCondition* conditions;
    std::uint32_t value;
    std::uint32_t reserved;  // fills the row to 280 bytes; always zero
};

static_assert(sizeof(FeatureCondition) == 260);
static_assert(alignof(FeatureCondition) == 2);
static_assert(offsetof(FeatureCondition, keyword) == 0);
static_assert(offsetof(FeatureCondition, option) == 130);

static_assert(sizeof(void*) == 8, "the row layout is that of 64-bit code");
static_assert(sizeof(FeatureEntry) == 280);
static_assert(alignof(FeatureEntry) == 8);
static_assert(offsetof(FeatureEntry, keyword) == 0);
static_assert(offsetof(FeatureEntry, option) == 130);
static_assert(offsetof(FeatureEntry, resourceId) == 260);
static_assert(offsetof(FeatureEntry, placement) == 262);
static_assert(offsetof(FeatureEntry, conditions) == 264);
static_assert(offsetof(FeatureEntry, value) == 272);
static_assert(offsetof(FeatureEntry, reserved) == 276);

}  // namespace qx
