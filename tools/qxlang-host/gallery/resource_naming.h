// Which keys and rules name the edition's resources, for the gallery's
// labels. The host learns it the way it learns everything: by asking the
// library with the keys it knows (dialog_keys, icon_keywords).
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "library_binding.h"

namespace qxhost {

// By dialog identifier: "*QX_LAYOUT: every table", "QXPPFonts: PCL, PCL alternate".
std::map<WORD, std::vector<std::string>> templates_named_by_keys(const LanguageLibrary& library);

// By group-icon name: each rule row that gives the icon, with its table, row
// number, option and conditions; and the pages that show it on their tab.
std::map<std::wstring, std::vector<std::string>> icons_named_by_rules(const LanguageLibrary& library);

}  // namespace qxhost
