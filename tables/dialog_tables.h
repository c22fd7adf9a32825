// The four dialog placement tables: PostScript and PCL, each with a main and
// an alternate table.
#pragma once

#include <cstdint>
#include <span>

#include "feature_entry.h"

namespace qx {

// Placement numbers and page flags stored in the dialog rows.
inline constexpr std::uint16_t kPlacementInstallableOptions = 1501;
inline constexpr std::uint16_t kPlacementCopies = 1514;
inline constexpr std::uint16_t kPlacementShortCut = 1515;
inline constexpr std::uint32_t kPageFlags = 8;

// `pcl` and `alternate` choose the table by zero against nonzero.
std::span<const FeatureEntry> dialog_table(int pcl, int alternate) noexcept;

}  // namespace qx
