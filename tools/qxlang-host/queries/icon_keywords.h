// The printer-description keywords for whose options the host shows icons:
// those of the library's icon rule tables, read from the portable core that
// the host links. The host asks the loaded library for each keyword's table;
// the gallery labels every icon with the rows of the tables handed to it.
#pragma once

#include <span>

namespace qxhost {

std::span<const wchar_t* const> icon_keywords();

}  // namespace qxhost
