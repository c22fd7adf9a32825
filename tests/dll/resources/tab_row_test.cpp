// Every property sheet's tabs stand in one row: a second row pushes the pages
// down and makes the tabs swap rows as the user picks one. The sheets are the
// platform's own, built as the host builds them (the pages of a dialog table,
// each with the icon the library names for it), so that each tab is as wide as
// the sheet draws it: its caption in the sheet's font, its icon, its padding.
// The pseudo-locale's captions, about twice as long as the English for short
// texts, stand for the longer languages.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <prsht.h>

#include <algorithm>
#include <sstream>
#include <string_view>
#include <vector>

#include "dialog_tables.h"
#include "loaded_library.h"
#include "module_resources.h"
#include "table_keys.h"
#include "test_text.h"

namespace qx::test {
namespace {

INT_PTR CALLBACK quiet_page(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

struct SheetPage {
    uint16_t template_id = 0;
    HICON icon = nullptr;
};

// The pages of the sheet of one dialog table, in row order, with their icons.
std::vector<SheetPage> pages_of(int pcl, int alternate) {
    auto resource_of = resolve<QX_PFN_GetDlgResource>("GetDlgResource");
    auto icon_of = resolve<QX_PFN_GetPropSheetIconID>("GetPropSheetIconID");
    std::vector<SheetPage> pages;
    if (resource_of == nullptr || icon_of == nullptr) {
        ADD_FAILURE() << "the library does not export GetDlgResource and GetPropSheetIconID";
        return pages;
    }
    for (const FeatureEntry* row : qx::first_rows(qx::dialog_table(pcl, alternate), qx::KeyOf::keyword_and_option)) {
        if (!std::u16string_view(row->keyword).starts_with(u"QXPP")) continue;
        uint16_t id = resource_of(pcl, alternate, qx::as_wide(row->keyword), qx::as_wide(row->option));
        if (id == 0 || qx::res::resource_bytes(library(), RT_DIALOG, qx::res::ResourceName(id)).empty()) continue;
        auto page = std::find_if(pages.begin(), pages.end(), [&](const SheetPage& p) { return p.template_id == id; });
        if (page == pages.end()) page = pages.insert(pages.end(), SheetPage{id, nullptr});
        auto icon = static_cast<uint16_t>(icon_of(qx::as_wide(row->keyword)));
        if (page->icon == nullptr && icon != 0)
            page->icon = static_cast<HICON>(LoadImageW(library(), MAKEINTRESOURCEW(icon), IMAGE_ICON,
                                                       GetSystemMetrics(SM_CXSMICON),
                                                       GetSystemMetrics(SM_CYSMICON), 0));
    }
    return pages;
}

std::wstring tab_text(HWND tabs, int item) {
    wchar_t text[256] = {};
    TCITEMW entry{};
    entry.mask = TCIF_TEXT;
    entry.pszText = text;
    entry.cchTextMax = 256;
    SendMessageW(tabs, TCM_GETITEMW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&entry));
    return text;
}

struct TableCase {
    int pcl;
    int alternate;
    const char* name;
};

void PrintTo(const TableCase& table, std::ostream* out) { *out << table.name; }

class TabRowTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(TabRowTest, EverySheetsTabsStandInOneRow) {
    static bool controls = [] {
        INITCOMMONCONTROLSEX init{sizeof init, ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_STANDARD_CLASSES};
        return InitCommonControlsEx(&init) != FALSE;
    }();
    ASSERT_TRUE(controls);
    std::vector<SheetPage> pages = pages_of(GetParam().pcl, GetParam().alternate);
    ASSERT_GE(pages.size(), 2u) << "the sheet has fewer than two pages";
    std::vector<PROPSHEETPAGEW> sheet_pages;
    for (const SheetPage& page : pages) {
        PROPSHEETPAGEW sheet_page{};
        sheet_page.dwSize = sizeof sheet_page;
        sheet_page.dwFlags = page.icon ? PSP_USEHICON : PSP_DEFAULT;
        sheet_page.hInstance = library();
        sheet_page.pszTemplate = MAKEINTRESOURCEW(page.template_id);
        sheet_page.pfnDlgProc = quiet_page;
        sheet_page.hIcon = page.icon;
        sheet_pages.push_back(sheet_page);
    }
    PROPSHEETHEADERW header{};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_MODELESS | PSH_NOCONTEXTHELP;
    header.hInstance = library();
    header.pszCaption = L"QXLANG";
    header.nPages = static_cast<UINT>(sheet_pages.size());
    header.ppsp = sheet_pages.data();
    auto sheet = reinterpret_cast<HWND>(PropertySheetW(&header));
    ASSERT_TRUE(sheet != nullptr && sheet != reinterpret_cast<HWND>(-1)) << "the sheet does not create";
    HWND tabs = PropSheet_GetTabControl(sheet);
    ASSERT_NE(tabs, nullptr);

    // Whether the sheet laid its tabs out in one row; then each tab's own
    // width, which is what the sheet sized it by (its caption in the tab
    // control's font, the icon, the padding): laid out ragged, the tabs are
    // not stretched to fill the rows they stand in.
    const int rows = TabCtrl_GetRowCount(tabs);
    SetWindowLongW(tabs, GWL_STYLE, GetWindowLongW(tabs, GWL_STYLE) | TCS_RAGGEDRIGHT);
    RECT client;
    GetClientRect(tabs, &client);
    SetWindowPos(tabs, nullptr, 0, 0, client.right, client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
    // The row's room: the control's width less its 3-D frame on each side.
    const int room = client.right - 2 * GetSystemMetrics(SM_CXEDGE);
    HDC dc = GetDC(tabs);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(tabs, WM_GETFONT, 0, 0)));
    int needed = 0;
    std::ostringstream widths;
    const int count = TabCtrl_GetItemCount(tabs);
    for (int item = 0; item < count; ++item) {
        RECT r{};
        TabCtrl_GetItemRect(tabs, item, &r);
        std::wstring text = tab_text(tabs, item);
        SIZE caption{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &caption);
        needed += r.right - r.left;
        widths << "\n  \"" << narrow(text) << "\": " << (r.right - r.left) << " px (its caption " << caption.cx
               << " px)";
    }
    SelectObject(dc, old);
    ReleaseDC(tabs, dc);
    DestroyWindow(sheet);
    for (const SheetPage& page : pages)
        if (page.icon) DestroyIcon(page.icon);

    EXPECT_EQ(count, static_cast<int>(pages.size()));
    EXPECT_LE(needed, room) << "the " << count << " tabs need " << needed << " px; the row has " << room
                            << " px:" << widths.str();
    EXPECT_EQ(rows, 1) << "the tabs stand in " << rows << " rows:" << widths.str();
}

INSTANTIATE_TEST_SUITE_P(Sheet, TabRowTest,
                         ::testing::Values(TableCase{0, 0, "PostScript"}, TableCase{0, 1, "PostScriptAlternate"},
                                           TableCase{1, 0, "PCL"}, TableCase{1, 1, "PCLAlternate"}),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace qx::test
