// The lookup behind GetIconResourceTable: which icon rule table covers a
// printer-description keyword.
#pragma once

#include <span>

#include "feature_entry.h"

namespace qx {

// IconRuleTable when any of its rows holds `keyword`; NewIconRuleTable for
// every other keyword, an empty or null one included. Options, conditions and
// the rows of NewIconRuleTable are not read.
std::span<const FeatureEntry> icon_resource_table(const char16_t* keyword) noexcept;

}  // namespace qx
