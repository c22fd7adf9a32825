// GetDlgResource, GetDlgLocation and GetDlgFlags share one lookup and differ
// only in the field they return; each gives 0 when no row matches.
#pragma once

#include <cstdint>

namespace qx {

std::uint16_t dialog_resource(int pcl, int alternate, const char16_t* key,
                              const char16_t* option) noexcept;
std::uint16_t dialog_location(int pcl, int alternate, const char16_t* key,
                              const char16_t* option) noexcept;
std::uint32_t dialog_flags(int pcl, int alternate, const char16_t* key,
                           const char16_t* option) noexcept;

}  // namespace qx
