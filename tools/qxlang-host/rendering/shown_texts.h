// Reads back from live windows every text they show, through the platform's
// own messages, so that what a picture is said to show is what its windows
// hold and not what the host meant to put in them.
#pragma once

#include <windows.h>

#include <vector>

#include "shown_text.h"

namespace qxhost {

// The texts that `window` and its visible descendants show, in the order the
// platform keeps the windows (a parent before its children, siblings in
// creation order), then those of the visible tooltips it owns:
// - a window's own text (a caption, a static's or a button's label, an
//   edit's contents), kept as the control holds it, access-key ampersands
//   included, so that it compares equal to the resource it came from;
// - a combo box's selection, and every item while its list is open (or
//   always shown, CBS_SIMPLE); a list box's items in view;
// - the items of a tree view that are in view, the column headers of a list
//   view (its header control) and its items and subitems in view;
// - every tab of a tab control (a property sheet's page captions).
// Hidden windows (the pages' placeholders, the unselected pages) and all
// they hold show nothing and are left out, as are empty texts and the
// resource references of icon and bitmap statics.
std::vector<ShownText> shown_texts(HWND window);

}  // namespace qxhost
