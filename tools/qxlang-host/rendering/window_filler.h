// What the host does to a window created from one of the library's templates
// before it is pictured: fills its controls as a driver UI fills them. The
// rendering knows only this shape, not how a window is filled.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>

namespace qxhost {

// The window (a page, a panel or a dialog) and the number of the template it
// was created from; 0 for a template named by a string.
using WindowFiller = std::function<void(HWND window, std::uint16_t template_id)>;

}  // namespace qxhost
