// The report-style list views of the library's templates, with the column
// headers and a few sample rows a driver UI shows in them, all from the
// library's strings (and, where a row names the library itself, its file and
// version block). Which strings head which list is the host's knowledge:
// the templates leave a list's columns to the program that fills it.
//
// Lists whose columns no string of the library names have an empty header
// there: the printer information list (both columns), the consumables' level
// and state, the installable options' state and the page ranges of the
// multiple media types.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace qxhost {

// Every list view of the window that the host knows, headed and filled.
void fill_list_views(HMODULE library, HWND window, std::uint16_t template_id);

// The headers of a list view control of that identifier, as fill_list_views
// gives them ("" where no string names the column); empty for a list the
// host does not know.
std::vector<std::wstring> list_headers(HMODULE library, int control_id);

}  // namespace qxhost
