/*
 * Walks a window tree and asks each visible control for its text in the way its class requires.
 * Walk picks the reader by window class, and the readers pass what they find to one add method,
 * which builds the list in walking order. Classes without a reader of their own give their window
 * text. Tooltips are no children of the window, so a second pass over the thread's top-level
 * windows appends them. The controls are read as they stand at the call, so a list has to be open
 * and a page selected beforehand.
 */
#include "shown_texts.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace qxhost {
namespace {

// Longer texts than any of the library's: a buffer that the controls fill.
constexpr int kTextRoom = 2048;

std::wstring class_of(HWND window) {
    wchar_t name[256];
    int length = GetClassNameW(window, name, 256);
    return std::wstring(name, length > 0 ? std::size_t(length) : 0);
}

// Ignores case, as the platform does with class names: "BUTTON" and "Button" are one class.
bool is_class(const std::wstring& name, const wchar_t* other) { return lstrcmpiW(name.c_str(), other) == 0; }

// The template's identifier as the resource states it: IDC_STATIC is -1 in
// either template format; a top-level window has none.
int control_id_of(HWND window) {
    // For a top-level window the slot behind GetDlgCtrlID holds no control identifier, so it is
    // not asked.
    if ((GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) == 0) return 0;
    auto id = unsigned(GetDlgCtrlID(window));
    // Looks at the low 16 bits, so 0xFFFF from a 16-bit identifier and 0xFFFFFFFF from a 32-bit
    // one both give -1.
    return (id & 0xFFFFu) == 0xFFFFu ? -1 : int(id);
}

std::wstring window_text(HWND window) {
    std::wstring text(kTextRoom, L'\0');
    // Copies at most kTextRoom - 1 characters and cuts the rest. The returned length leaves out
    // the null, so the resize drops the unused room.
    int length = GetWindowTextW(window, text.data(), kTextRoom);
    text.resize(length > 0 ? std::size_t(length) : 0);
    return text;
}

// Rectangles that merely touch at an edge have an empty intersection and do not count.
bool intersects(const RECT& a, const RECT& b) {
    RECT common;
    return IntersectRect(&common, &a, &b) != FALSE;
}

class Walk {
public:
    std::vector<ShownText> texts;

    void add(HWND control, const std::wstring& window_class, std::wstring text) {
        // The one place where empty texts are dropped; the readers hand over what they got without
        // testing it.
        if (text.empty()) return;
        texts.push_back({control_id_of(control), window_class, std::move(text)});
    }

    void window(HWND window) {
        // Returning here leaves out the whole subtree, since the children are reached only through
        // the loop at the end.
        if (!IsWindowVisible(window)) return;
        std::wstring name = class_of(window);
        bool descend = true;
        LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
        if (is_class(name, WC_COMBOBOXW)) {
            combo(window, name, style);
            descend = false;  // its edit and list are the combo's own
        } else if (is_class(name, WC_LISTBOXW)) {
            // A plain list box is both the owner of the texts and the list they are read from; a
            // combo box passes two different windows.
            list_box(window, window, name);
        } else if (is_class(name, WC_TREEVIEWW)) {
            tree(window, name);
        } else if (is_class(name, WC_LISTVIEWW)) {
            list_view(window, name, style);
            descend = false;  // its header is read as its columns
        } else if (is_class(name, WC_TABCONTROLW)) {
            tabs(window, name);
        } else if (is_class(name, WC_STATICW)) {
            // The type is a value in the low style bits, not a set of flags, so it is masked out
            // and compared as a whole.
            DWORD type = DWORD(style) & SS_TYPEMASK;
            // An icon's or bitmap's static holds the resource's name, not a text.
            if (type != SS_ICON && type != SS_BITMAP && type != SS_ENHMETAFILE) add(window, name, window_text(window));
        } else if (is_class(name, L"#32770")) {
            // A dialog shows its text only in a caption: a page's or a
            // panel's template caption is not on screen (a page's is its tab's).
            if ((style & WS_CAPTION) == WS_CAPTION) add(window, name, window_text(window));
        } else {
            add(window, name, window_text(window));
        }
        if (!descend) return;
        for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
            this->window(child);
    }

    void combo(HWND combo, const std::wstring& name, LONG_PTR style) {
        // An owner-drawn combo without CBS_HASSTRINGS stores the program's own values in place of
        // strings, so there is no text to read.
        bool strings = (style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) == 0 || (style & CBS_HASSTRINGS) != 0;
        if (!strings) return;
        // The edit or the selection field shows the current text.
        add(combo, name, window_text(combo));
        COMBOBOXINFO info{};
        info.cbSize = sizeof(info);
        // The low two style bits hold the combo's kind. A simple combo has its list permanently on
        // show and needs no dropped-down state.
        bool open = (style & 3) == CBS_SIMPLE || SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != 0;
        // A drop-down list is not a child window of its combo, so its handle has to come from
        // GetComboBoxInfo.
        if (open && GetComboBoxInfo(combo, &info) && info.hwndList != nullptr && IsWindowVisible(info.hwndList))
            list_box(combo, info.hwndList, name);
    }

    // The items in view of a list box: its own, or the list of a combo box
    // (whose texts are the combo's, `owner`).
    void list_box(HWND owner, HWND list, const std::wstring& name) {
        LONG_PTR style = GetWindowLongPtrW(list, GWL_STYLE);
        if ((style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0 && (style & LBS_HASSTRINGS) == 0) return;
        RECT client;
        GetClientRect(list, &client);
        auto count = int(SendMessageW(list, LB_GETCOUNT, 0, 0));
        // Starts at the first item scrolled into view; an empty list has a count of 0 and the loop
        // does not run.
        for (auto i = int(SendMessageW(list, LB_GETTOPINDEX, 0, 0)); i >= 0 && i < count; ++i) {
            RECT item;
            if (SendMessageW(list, LB_GETITEMRECT, WPARAM(i), reinterpret_cast<LPARAM>(&item)) == LB_ERR) break;
            // An item partly in view counts as shown. With a client height of 50 and items 16
            // high, the tops 0, 16, 32 and 48 are taken and 64 ends the loop.
            if (item.top >= client.bottom) break;
            if (!intersects(item, client)) continue;
            auto length = SendMessageW(list, LB_GETTEXTLEN, WPARAM(i), 0);
            if (length <= 0) continue;
            // LB_GETTEXTLEN leaves out the terminating null that LB_GETTEXT writes, hence the
            // extra character.
            std::wstring text(std::size_t(length) + 1, L'\0');
            length = SendMessageW(list, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text.data()));
            text.resize(length > 0 ? std::size_t(length) : 0);
            add(owner, name, std::move(text));
        }
    }

    void tree(HWND tree, const std::wstring& name) {
        RECT client;
        GetClientRect(tree, &client);
        auto item = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0));
        while (item != nullptr) {
            RECT line{};
            std::memcpy(&line, &item, sizeof(item));  // TVM_GETITEMRECT takes the item in the rectangle
            // TVGN_NEXTVISIBLE means not hidden under a collapsed parent, and so runs on below the
            // window's edge; the test against the client area ends the walk. FALSE asks for the
            // rectangle of the whole line, not just of its text.
            if (!SendMessageW(tree, TVM_GETITEMRECT, FALSE, reinterpret_cast<LPARAM>(&line)) || line.top >= client.bottom) break;
            std::wstring text(kTextRoom, L'\0');
            TVITEMW query{};
            query.mask = TVIF_TEXT | TVIF_HANDLE;
            query.hItem = item;
            query.pszText = text.data();
            query.cchTextMax = kTextRoom;
            if (SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&query))) {
                // The string still has its full room here; it is cut at the terminating null,
                // since this message returns success and not a length.
                text.resize(wcsnlen(text.c_str(), kTextRoom));
                add(tree, name, std::move(text));
            }
            item = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXTVISIBLE, reinterpret_cast<LPARAM>(item)));
        }
    }

    void list_view(HWND view, const std::wstring& name, LONG_PTR style) {
        bool report = (style & LVS_TYPEMASK) == LVS_REPORT;
        int columns = 1;
        auto header = reinterpret_cast<HWND>(SendMessageW(view, LVM_GETHEADER, 0, 0));
        if (report && header != nullptr) {
            // At least one column, so that the items' own labels are read even when the header has
            // no entries.
            columns = std::max(1, int(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)));
            // A hidden header adds no column titles, but its count still decides how many subitems
            // are read.
            if (IsWindowVisible(header)) {
                for (int i = 0; i < columns; ++i) {
                    std::wstring text(kTextRoom, L'\0');
                    HDITEMW query{};
                    query.mask = HDI_TEXT;
                    query.pszText = text.data();
                    query.cchTextMax = kTextRoom;
                    if (!SendMessageW(header, HDM_GETITEMW, WPARAM(i), reinterpret_cast<LPARAM>(&query))) continue;
                    text.resize(wcsnlen(text.c_str(), kTextRoom));
                    add(view, name, std::move(text));
                }
            }
        }
        RECT client;
        GetClientRect(view, &client);
        auto count = int(SendMessageW(view, LVM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            RECT bounds{};
            // LVM_GETITEMRECT reads from the left member which part of the item is wanted, and
            // then overwrites the rectangle.
            bounds.left = LVIR_BOUNDS;
            // Items outside the client area are skipped and do not end the loop, because in the
            // icon views index order need not follow position.
            if (!SendMessageW(view, LVM_GETITEMRECT, WPARAM(i), reinterpret_cast<LPARAM>(&bounds)) || !intersects(bounds, client)) continue;
            // Reads row by row: two rows in a report of three columns give up to six texts. The
            // other views have one label per item.
            for (int column = 0; column < (report ? columns : 1); ++column) {
                std::wstring text(kTextRoom, L'\0');
                LVITEMW query{};
                query.iSubItem = column;
                query.pszText = text.data();
                query.cchTextMax = kTextRoom;
                // Unlike the header's and the tree's messages, this one returns the text's length.
                auto length = SendMessageW(view, LVM_GETITEMTEXTW, WPARAM(i), reinterpret_cast<LPARAM>(&query));
                text.resize(length > 0 ? std::size_t(length) : 0);
                add(view, name, std::move(text));
            }
        }
    }

    // Reads the captions only; window() goes on to the tab control's child windows afterwards.
    void tabs(HWND tabs, const std::wstring& name) {
        auto count = int(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            std::wstring text(kTextRoom, L'\0');
            TCITEMW query{};
            query.mask = TCIF_TEXT;
            query.pszText = text.data();
            query.cchTextMax = kTextRoom;
            if (!SendMessageW(tabs, TCM_GETITEMW, WPARAM(i), reinterpret_cast<LPARAM>(&query))) continue;
            text.resize(wcsnlen(text.c_str(), kTextRoom));
            add(tabs, name, std::move(text));
        }
    }
};

// Carries the window asked about into the enumeration callback and the tooltips found back out.
struct OwnedTips {
    HWND window;
    std::vector<HWND> tips;
};

// Tooltips are top-level windows of the thread, owned by the window whose
// controls they describe (or one of its descendants).
BOOL CALLBACK collect_tip(HWND candidate, LPARAM data) {
    auto* owned = reinterpret_cast<OwnedTips*>(data);
    if (!IsWindowVisible(candidate) || !is_class(class_of(candidate), TOOLTIPS_CLASSW)) return TRUE;
    HWND owner = GetWindow(candidate, GW_OWNER);
    // IsChild accepts descendants at any depth, so a tooltip owned by a control inside a page
    // still belongs to the sheet.
    if (owner != nullptr && (owner == owned->window || IsChild(owned->window, owner))) owned->tips.push_back(candidate);
    // TRUE keeps the enumeration going, as several tooltips may be visible at once.
    return TRUE;
}

}  // namespace

std::vector<ShownText> shown_texts(HWND window) {
    Walk walk;
    walk.window(window);
    // A tooltip passed in as the window has already given its text in the walk, so no search for
    // owned ones follows.
    if (!is_class(class_of(window), TOOLTIPS_CLASSW)) {
        OwnedTips owned{window, {}};
        // Covers the calling thread's windows only, so the call has to come from the thread that
        // created the tooltips.
        EnumThreadWindows(GetCurrentThreadId(), collect_tip, reinterpret_cast<LPARAM>(&owned));
        for (HWND tip : owned.tips) walk.add(tip, TOOLTIPS_CLASSW, window_text(tip));
    }
    return walk.texts;
}

}  // namespace qxhost
