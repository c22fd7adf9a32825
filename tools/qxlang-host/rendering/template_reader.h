// The host reads a dialog template before creating it: its frame style, size,
// caption and font, and the window classes of its controls.
#pragma once

#include <cstdint>
#include <span>

#include "dialog_template.h"

namespace qxhost {

using qx::dlg::DialogItem;
using qx::dlg::DialogTemplate;

// Throws HostError on a template that ends before its declared contents.
DialogTemplate parse_dialog_template(std::span<const std::uint8_t> bytes);

}  // namespace qxhost
