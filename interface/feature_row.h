// Builds FeatureEntry and FeatureCondition records at compile time from
// string literals, so that table sources read as one row a line while the
// stored fields stay zero after their terminator.
#pragma once

#include <cstddef>
#include <cstdint>

#include "feature_entry.h"

namespace qx {

template <std::size_t N>
constexpr void fill_field(char16_t (&field)[kStringField], const char16_t (&text)[N]) {
    static_assert(N <= kStringField, "a stored string holds at most 64 code units");
    for (std::size_t i = 0; i < N; ++i) {
        field[i] = text[i];
    }
}

template <std::size_t K, std::size_t O>
constexpr FeatureEntry feature_row(const char16_t (&keyword)[K], const char16_t (&option)[O],
                                   std::uint16_t resourceId, std::uint16_t placement,
                                   const FeatureCondition* conditions, std::uint32_t value) {
    FeatureEntry row{};
    fill_field(row.keyword, keyword);
    fill_field(row.option, option);
    row.resourceId = resourceId;
    row.placement = placement;
    row.conditions = conditions;
    row.value = value;
    return row;
}

template <std::size_t K, std::size_t O>
constexpr FeatureCondition feature_condition(const char16_t (&keyword)[K],
                                             const char16_t (&option)[O]) {
    FeatureCondition pair{};
    fill_field(pair.keyword, keyword);
    fill_field(pair.option, option);
    return pair;
}

}  // namespace qx
