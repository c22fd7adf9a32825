// The texts a picture shows, as the host put them on screen: which control
// of which class holds which text. The gallery writes them under the picture,
// so that a reader can search for a text that is only in a dialog, and counts
// them to know which of the edition's texts some picture shows.
#pragma once

#include <string>

namespace qxhost {

struct ShownText {
    int control_id = 0;         // the control's identifier; -1 for IDC_STATIC
    std::wstring window_class;  // "Button", "SysTreeView32", "#32770"...
    std::wstring text;          // one text the control shows: its caption, one item, one column header
};

}  // namespace qxhost
