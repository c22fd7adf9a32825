// What the host says a picture shows: the texts read back from live windows
// (shown_texts, on a window of every kind of control the library's pages
// hold, under the platform's own controls), and when a picture's text shows
// a text of the edition (holds_text, equals_text).
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "shown_texts.h"
#include "text_coverage.h"

namespace qxhost {
namespace {

using Shown = std::tuple<int, std::wstring, std::wstring>;

std::wstring numbered(const wchar_t* prefix, int n) {
    std::wstring text = prefix;
    text += std::to_wstring(n);
    return text;
}

std::string narrow(const wchar_t* text) {
    std::string out;
    for (; *text != 0; ++text) out += *text < 0x80 ? char(*text) : '?';
    return out;
}

std::vector<Shown> plain(const std::vector<ShownText>& texts) {
    std::vector<Shown> out;
    for (const ShownText& text : texts) out.emplace_back(text.control_id, text.window_class, text.text);
    return out;
}

class ShownTexts : public ::testing::Test {
protected:
    void SetUp() override {
        INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES | ICC_TREEVIEW_CLASSES};
        InitCommonControlsEx(&controls);
        // No caption: Wine hands a captioned top-level window to the window
        // manager, and waits for the display's absent one as it closes.
        window_ = CreateWindowExW(WS_EX_NOACTIVATE, WC_DIALOG, L"Frame", WS_POPUP | WS_BORDER, 0, 0, 640, 480, nullptr, nullptr,
                                  nullptr, nullptr);
        ASSERT_NE(window_, nullptr);
    }
    void TearDown() override { DestroyWindow(window_); }

    HWND child(const wchar_t* window_class, const wchar_t* text, DWORD style, int id, int x, int y, int cx, int cy,
               HWND parent = nullptr) {
        HWND made = CreateWindowExW(0, window_class, text, WS_CHILD | style, x, y, cx, cy, parent != nullptr ? parent : window_,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        EXPECT_NE(made, nullptr) << "cannot create a " << narrow(window_class);
        return made;
    }
    void show() { SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW); }

    HWND window_ = nullptr;
};

// Labels and buttons as their resources state them, ampersands kept; what is
// hidden, itself or through a parent, shows nothing; a dialog's text shows
// only in its caption (a panel's or a page's template caption is not on
// screen), its controls do; an icon static holds no text.
TEST_F(ShownTexts, VisibleControlsAsTheResourceStatesThem) {
    child(WC_STATICW, L"\u7eb8\u5f20\u6765\u6e90(&S):", WS_VISIBLE, 0xFFFF, 0, 0, 100, 12);
    child(WC_STATICW, L"Hidden placeholder", 0, 1510, 0, 20, 100, 12);
    HWND hidden_page = child(WC_DIALOG, L"Hidden page", 0, 0, 0, 40, 100, 40);
    child(WC_BUTTONW, L"On a hidden page", WS_VISIBLE, 20, 0, 0, 100, 12, hidden_page);
    HWND panel = child(WC_DIALOG, L"Panel caption", WS_VISIBLE, 0, 0, 100, 200, 40);
    child(WC_BUTTONW, L"&Apply", WS_VISIBLE | BS_PUSHBUTTON, 12321, 0, 0, 60, 14, panel);
    child(WC_STATICW, L"#101", WS_VISIBLE | SS_ICON, 30, 0, 160, 32, 32);
    child(WC_EDITW, L"1\u20139999", WS_VISIBLE, 31, 0, 200, 100, 14);
    child(WC_DIALOG, L"Captioned panel", WS_VISIBLE | WS_CAPTION, 50, 300, 0, 200, 60);
    show();
    EXPECT_EQ(plain(shown_texts(window_)), (std::vector<Shown>{
                                               {-1, L"Static", L"\u7eb8\u5f20\u6765\u6e90(&S):"},
                                               {12321, L"Button", L"&Apply"},
                                               {31, L"Edit", L"1\u20139999"},
                                               {50, L"#32770", L"Captioned panel"},
                                           }));
}

// A closed combo shows its selection; an open one (CBS_SIMPLE) its list
// too, as far as it is in view; so do list boxes, trees and list views;
// every tab shows.
TEST_F(ShownTexts, ItemsInView) {
    HWND closed = child(WC_COMBOBOXW, L"", WS_VISIBLE | CBS_DROPDOWNLIST, 40, 0, 0, 100, 200);
    for (const wchar_t* item : {L"One", L"Two", L"Three"}) SendMessageW(closed, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    SendMessageW(closed, CB_SETCURSEL, 1, 0);
    HWND open = child(WC_COMBOBOXW, L"", WS_VISIBLE | CBS_SIMPLE, 41, 120, 0, 100, 200);
    for (const wchar_t* item : {L"Left", L"Right"}) SendMessageW(open, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    SendMessageW(open, CB_SETCURSEL, 0, 0);
    HWND list = child(WC_LISTBOXW, L"", WS_VISIBLE | LBS_NOINTEGRALHEIGHT, 42, 240, 0, 100, 40);
    for (int i = 1; i <= 30; ++i) SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(numbered(L"Row ", i).c_str()));
    HWND tree = child(WC_TREEVIEWW, L"", WS_VISIBLE | TVS_HASBUTTONS, 43, 0, 220, 200, 60);
    auto insert = [&](HTREEITEM parent, const wchar_t* text) {
        TVINSERTSTRUCTW item{};
        item.hParent = parent;
        item.hInsertAfter = TVI_LAST;
        item.item.mask = TVIF_TEXT;
        item.item.pszText = const_cast<wchar_t*>(text);
        return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    };
    HTREEITEM root = insert(TVI_ROOT, L"Orientation: Portrait");
    HTREEITEM shut = insert(root, L"Collapsed");
    insert(shut, L"Under a collapsed item");
    SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
    for (int i = 1; i <= 30; ++i) insert(TVI_ROOT, numbered(L"Feature ", i).c_str());
    HWND view = child(WC_LISTVIEWW, L"", WS_VISIBLE | LVS_REPORT, 44, 220, 220, 300, 120);
    const wchar_t* headers[] = {L"Name", L"Size"};
    for (int i = 0; i < 2; ++i) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.cx = 100;
        column.pszText = const_cast<wchar_t*>(headers[i]);
        SendMessageW(view, LVM_INSERTCOLUMNW, WPARAM(i), reinterpret_cast<LPARAM>(&column));
    }
    LVITEMW row{};
    row.mask = LVIF_TEXT;
    row.pszText = const_cast<wchar_t*>(L"Letter");
    SendMessageW(view, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&row));
    row.iSubItem = 1;
    row.pszText = const_cast<wchar_t*>(L"8.5 x 11");
    SendMessageW(view, LVM_SETITEMTEXTW, 0, reinterpret_cast<LPARAM>(&row));
    HWND tabs = child(WC_TABCONTROLW, L"", WS_VISIBLE, 45, 0, 360, 300, 30);
    const wchar_t* captions[] = {L"\u6253\u5370\u8bbe\u7f6e", L"\u5173\u4e8e"};
    for (int i = 0; i < 2; ++i) {
        TCITEMW tab{};
        tab.mask = TCIF_TEXT;
        tab.pszText = const_cast<wchar_t*>(captions[i]);
        SendMessageW(tabs, TCM_INSERTITEMW, WPARAM(i), reinterpret_cast<LPARAM>(&tab));
    }
    show();
    std::vector<Shown> texts = plain(shown_texts(window_));
    auto has = [&](const Shown& text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
    std::vector<Shown> closed_combo, open_combo;
    for (const Shown& text : texts) {
        if (std::get<0>(text) == 40) closed_combo.push_back(text);
        if (std::get<0>(text) == 41) open_combo.push_back(text);
    }
    EXPECT_EQ(closed_combo, (std::vector<Shown>{{40, L"ComboBox", L"Two"}}));
    EXPECT_EQ(open_combo, (std::vector<Shown>{{41, L"ComboBox", L"Left"}, {41, L"ComboBox", L"Left"}, {41, L"ComboBox", L"Right"}}));
    EXPECT_TRUE(has({42, L"ListBox", L"Row 1"}));
    EXPECT_FALSE(has({42, L"ListBox", L"Row 30"}));
    EXPECT_TRUE(has({43, L"SysTreeView32", L"Orientation: Portrait"}));
    EXPECT_TRUE(has({43, L"SysTreeView32", L"Collapsed"}));
    EXPECT_FALSE(has({43, L"SysTreeView32", L"Under a collapsed item"}));
    EXPECT_TRUE(has({43, L"SysTreeView32", L"Feature 1"}));
    EXPECT_FALSE(has({43, L"SysTreeView32", L"Feature 30"}));
    for (const Shown& text : {Shown{44, L"SysListView32", L"Name"}, Shown{44, L"SysListView32", L"Size"},
                              Shown{44, L"SysListView32", L"Letter"}, Shown{44, L"SysListView32", L"8.5 x 11"},
                              Shown{45, L"SysTabControl32", captions[0]}, Shown{45, L"SysTabControl32", captions[1]}})
        EXPECT_TRUE(has(text)) << std::get<0>(text);
}

// A tooltip that the window owns shows over it while it is shown.
TEST_F(ShownTexts, OwnedTooltipWhileShown) {
    HWND button = child(WC_BUTTONW, L"&Save...", WS_VISIBLE, 2264, 10, 10, 80, 20);
    HWND tip = CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX, 0, 0, 0, 0,
                               window_, nullptr, nullptr, nullptr);
    ASSERT_NE(tip, nullptr);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(button);
    tool.lpszText = const_cast<wchar_t*>(L"Saves the settings as a shortcut");
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    show();
    std::vector<Shown> before = plain(shown_texts(window_));
    SendMessageW(tip, TTM_TRACKPOSITION, 0, MAKELPARAM(20, 40));
    SendMessageW(tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    std::vector<Shown> during = plain(shown_texts(window_));
    DestroyWindow(tip);
    EXPECT_EQ(before, (std::vector<Shown>{{2264, L"Button", L"&Save..."}}));
    EXPECT_EQ(during, (std::vector<Shown>{{2264, L"Button", L"&Save..."}, {0, L"tooltips_class32", L"Saves the settings as a shortcut"}}));
}

// When a picture's text shows a string of the string tables (held, filled)
// or a control text (whole, filled).
TEST(ShownTextMatch, HeldFilledAndWhole) {
    struct Case {
        const wchar_t* shown;
        const wchar_t* text;
        bool held, whole;
    };
    const Case cases[] = {
        {L"\u65b9\u5411\uff1a\u7eb5\u5411", L"\u65b9\u5411", true, false},      // a tree item "name: value" holds the name
        {L"\u65b9\u5411\uff1a\u7eb5\u5411", L"\u7eb5\u5411", true, false},      // and the value
        {L"&Apply", L"&Apply", true, true},
        {L"Apply", L"&Apply", true, false},                                   // a string reads without its access key,
        {L"Printer &address:", L"Printer Address", true, false},              // and in any letter case;
        {L"\u6253\u5370\u673a(&A):", L"\u6253\u5370\u673a", true, false},  // a Chinese label's (&A) aside
        {L"Printer &address:", L"Printer address:", true, false},             // a control's text is its own, marks and all
        {L"[\u00de\u0155\u00ee\u00f1\u0163\u00e9\u0155 &a\u0111\u0111\u0155\u00e9\u0161\u0161: !!!!!!!]",  // the pseudo-locale's
         L"[\u00de\u0155\u00ee\u00f1\u0163\u00e9\u0155 \u00c5\u0111\u0111\u0155\u00e9\u0161\u0161 !!!!!!!]", true, false},  // padding and accents aside
        {L"[&B\u00f6\u0163\u0163\u00f6m: !!]", L"[\u00df\u00f6\u0163\u0163\u00f6m !!!]", true, false},  // its plain access keys
        {L"Stop", L"Top", false, false},                                      // a held text stands as words of its own,
        {L"Pages per Sheet", L"%1 s", false, false},                          // filled too,
        {L"Job Timeout: 0 s", L"%1 s", true, true},
        {L"Top Left", L"Top", true, false},
        {L"\u6253\u5370\u8d28\u91cf\u8bbe\u7f6e", L"\u6253\u5370\u8d28\u91cf", true, false},  // where the script parts its words
        {L"2 Pages per Sheet", L"%1 Pages per Sheet", true, true},
        {L" Pages per Sheet", L"%1 Pages per Sheet", false, false},           // a placeholder is one character at least
        {L"Pages per Sheet", L"%1 Pages per Sheet", false, false},
        {L"\u8303\u56f4\uff1a25\u2013400%", L"%1%%", true, true},             // %% is the percent sign
        {L"50%", L"%1%%", true, true},
        {L"%1%%", L"%1%%", true, true},
        {L"Page 3 of 12", L"Page %1!d! of %2!d!", true, true},
        {L"Page 3 of", L"Page %1!d! of %2!d!", false, false},
        {L"Page  of 12", L"Page %1!d! of %2!d!", false, false},
        {L"Mailbox 2 (Mailbox 3)", L"Mailbox %1", true, true},
        {L"Box Mailbox 2", L"Mailbox %1", true, false},
        {L"|S&olid", L"S&olid", true, false},                                 // held, but not this control's text
        {L"anything", L"%1", false, false},                                   // placeholders alone: shown by nothing
        {L"anything", L"", false, false},
    };
    for (const Case& c : cases) {
        std::string label = narrow(c.text);
        label += " in ";
        label += narrow(c.shown);
        EXPECT_EQ(holds_text(c.shown, c.text), c.held) << label;
        EXPECT_EQ(equals_text(c.shown, c.text), c.whole) << label;
    }
}

}  // namespace
}  // namespace qxhost
