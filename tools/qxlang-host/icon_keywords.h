// The printer-description keywords for whose options the host shows icons.
// The host asks the library for each keyword's table; the gallery labels
// every icon with the rows of the tables handed to it.
#pragma once

#include <span>

namespace qxhost {

std::span<const wchar_t* const> icon_keywords();

}  // namespace qxhost
