// The icon rule tables as the library hands them to the host.
#pragma once

#include <span>
#include <string>

#include "library_binding.h"

namespace qxhost {

struct HandedTable {
    std::span<const FeatureEntry> rows;
    // The library hands its second table for every keyword that its first
    // lacks, a null keyword included: that is how the host tells them apart.
    bool is_new_table = false;
    const char* name() const { return is_new_table ? "NewIconRuleTable" : "IconRuleTable"; }
};

// Throws HostError when the library lacks GetIconResourceTable.
HandedTable icon_table_for(const LanguageLibrary& library, const std::wstring& keyword);

}  // namespace qxhost
