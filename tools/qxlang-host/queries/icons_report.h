// `icons KEYWORD [KEYWORD=OPTION ...]`: the table that covers the keyword and
// the icon of each of its options under the given settings.
#pragma once

#include "command_line.h"
#include "library_binding.h"

namespace qxhost {

void run_icons(const LanguageLibrary& library, const IconsRequest& request);

}  // namespace qxhost
