// Which control each tooltip string of the library describes: the one place
// that says it. The tooltip strings (resources/strings/tooltips.rc) are
// grouped by page and panel and name what their control does; the control is
// the one of that panel whose label or option names the same thing.
#pragma once

#include <windows.h>

#include <span>

namespace qxhost {

struct TooltipControl {
    unsigned string_id;
    WORD template_id;  // the page, panel or dialog that holds the control
    int control_id;
};

std::span<const TooltipControl> tooltip_controls();

}  // namespace qxhost
