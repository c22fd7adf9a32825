// The two icon rule tables. GetIconResourceTable hands a host one of them
// whole: the address of row 0 and the row count. Each table fills a read-only
// section of the Windows image by itself (QxIco, QxIcoNew).
#pragma once

#include <cstddef>

#include "feature_entry.h"
#include "key_index.h"

namespace qx {

inline constexpr std::size_t kIconRuleRows = 472;
inline constexpr std::size_t kNewIconRuleRows = 92;

extern const FeatureEntry IconRuleTable[kIconRuleRows];
extern const FeatureEntry NewIconRuleTable[kNewIconRuleRows];

// The keywords of IconRuleTable (key_index.h), computed from its rows; only
// whether a keyword is there is asked, so no row chain is kept.
using IconRuleIndexType = KeyIndex<128, 0>;
extern const IconRuleIndexType IconRuleIndex;

}  // namespace qx
