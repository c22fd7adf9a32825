// Builds one icon rule row at compile time. A row with conditions names its
// condition set; the row's pointer and pair count both come from that array.
#pragma once

#include <cstddef>
#include <cstdint>

#include "feature_row.h"

namespace qx {

// The placement field of every icon row. The library never reads it.
inline constexpr std::uint16_t kIconPlacement = 2;

template <std::size_t K, std::size_t O>
constexpr FeatureEntry icon(const char16_t (&keyword)[K], const char16_t (&option)[O],
                            std::uint16_t iconId) {
    return feature_row(keyword, option, iconId, kIconPlacement, nullptr, 0);
}

template <std::size_t K, std::size_t O, std::size_t P>
constexpr FeatureEntry icon(const char16_t (&keyword)[K], const char16_t (&option)[O],
                            std::uint16_t iconId, const FeatureCondition (&conditions)[P]) {
    static_assert(P == 1 || P == 2, "an icon row carries one or two pairs");
    return feature_row(keyword, option, iconId, kIconPlacement, conditions, P);
}

}  // namespace qx
