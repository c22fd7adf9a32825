// Pictures of a window together with the pop-ups the user sees over it: a
// combo box's dropped-down list and a tooltip are top-level windows of their
// own, so each is captured on its own and the captures are laid out where the
// windows stand on the screen.
#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "image.h"

namespace qxhost {

// Turns off the animations that would make a pop-up's pixels depend on when
// it is pictured (combo box lists sliding open, tooltips fading in), for this
// process only.
void still_popups();

// The smallest picture of the screen that holds `base` and every one of
// `popups`, each drawn where it stands, the pop-ups over the base; what lies
// outside all of them is transparent. Texts: the base image's, then those
// given for the pop-ups.
Image compose_on_screen(HWND base, const Image& base_image, std::span<const HWND> popups,
                        std::vector<ShownText> popup_texts);

// The items of a combo box's list, in order.
std::vector<std::wstring> combo_items(HWND combo);

// `top` (a sheet or a dialog, shown and presented) with the list of `combo`
// dropped down; the list is closed again after. Nothing for a combo whose
// list holds no item, or one that is hidden.
std::optional<Image> picture_dropdown(HWND top, const Image& top_image, HWND combo);

// `top` with a tooltip showing `text` under `control`, as a tracking tooltip
// without animation; the tooltip is destroyed after.
Image picture_tooltip(HWND top, const Image& top_image, HWND control, const std::wstring& text);

}  // namespace qxhost
