// Combo boxes whose choices are no printer feature but lists of the
// library's own strings: units, the PostScript output options, the ways of
// downloading fonts, the shortcuts, the zoom steps. A combo that a printer
// description gives to a feature is the feature's instead.
#pragma once

#include <windows.h>

#include <functional>

namespace qxhost {

// Fills each such combo of the window for which `owned(control_id)` is false,
// with the first choice selected.
void fill_library_lists(HMODULE library, HWND window, const std::function<bool(int control_id)>& owned);

}  // namespace qxhost
