// The four dialog placement tables: PostScript and PCL, each with a main and
// an alternate table.
#pragma once

#include <cstdint>
#include <span>

#include "feature_entry.h"
#include "key_index.h"
#include "resource.h"

namespace qx {

// Placement numbers and page flags stored in the dialog rows. A placement
// number is the identifier of the hidden placeholder where the host embeds the
// panel in its page, so the numbers are the placeholders' own symbols.
inline constexpr std::uint16_t kPlacementInstallableOptions = IDC_PLACE_INSTALLABLE;
inline constexpr std::uint16_t kPlacementCopies = IDC_PLACE_COPIES;
inline constexpr std::uint16_t kPlacementShortCut = IDC_PLACE_SHORTCUT;
inline constexpr std::uint32_t kPageFlags = 8;

// `pcl` and `alternate` choose the table by zero against nonzero.
std::span<const FeatureEntry> dialog_table(int pcl, int alternate) noexcept;

// The index beside that table (key_index.h), and the bytes all of them take.
KeyIndexView dialog_index(int pcl, int alternate) noexcept;
std::size_t dialog_index_bytes() noexcept;

}  // namespace qx
