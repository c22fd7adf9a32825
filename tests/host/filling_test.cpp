// Pages, panels and dialogs of the built library created as live windows,
// filled by the host's filler with a printer description, and read back
// through the platform: the tree's items and icons, the combos' lists, which
// controls are disabled, the list views' headers, the preview boxes.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../cases/icon_rule_rows.h"
#include "dialog_ids.h"
#include "filling.h"
#include "library_binding.h"
#include "loaded_library.h"
#include "page_filler.h"
#include "resource.h"
#include "test_text.h"

namespace qx::test {
namespace {

using qxhost::FeatureSettings;
using qxhost::PageFiller;
using qxhost::PrinterDescription;

const qxhost::LanguageLibrary& host_library() {
    static qxhost::LanguageLibrary loaded(beside_program(L"QXLANG.dll"));
    return loaded;
}

// The sample printers that the host ships, as it reads them.
const PrinterDescription& postscript() {
    static PrinterDescription printer = qxhost::read_printer_description(beside_program(L"printers\\qixing-ps.toml"));
    return printer;
}
const PrinterDescription& pcl() {
    static PrinterDescription printer = qxhost::read_printer_description(beside_program(L"printers\\qixing-pcl.toml"));
    return printer;
}

std::wstring string_of(unsigned id) {
    const wchar_t* text = nullptr;
    int length = LoadStringW(host_library().module(), id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 ? std::wstring(text, std::size_t(length)) : std::wstring();
}

INT_PTR CALLBACK quiet(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// A template of the library as a live window: a child template inside a
// hidden frame, a pop-up one on its own.
class LiveWindow {
public:
    explicit LiveWindow(WORD id) {
        static bool controls = [] {
            INITCOMMONCONTROLSEX init{sizeof(init), ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_STANDARD_CLASSES};
            return InitCommonControlsEx(&init) != FALSE;
        }();
        (void)controls;
        HMODULE module = host_library().module();
        HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), RT_DIALOG);
        auto bytes = static_cast<const DLGTEMPLATE*>(LockResource(LoadResource(module, found)));
        frame_ = CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr);
        window_ = CreateDialogIndirectParamW(module, bytes, frame_, quiet, 0);
    }
    ~LiveWindow() {
        if (window_ != nullptr) DestroyWindow(window_);
        DestroyWindow(frame_);
    }
    HWND window() const { return window_; }
    HWND item(int id) const { return GetDlgItem(window_, id); }

private:
    HWND frame_ = nullptr;
    HWND window_ = nullptr;
};

struct ReadItem {
    std::wstring text;
    int image = 0;
    std::wstring heading;  // the text of the item it stands under; empty at the top
};

// The tree's items below its top level (the features under their headings),
// and those of the top level that have nothing under them.
std::vector<ReadItem> tree_of(HWND tree) {
    std::vector<ReadItem> items;
    auto read_item = [&](HTREEITEM item) {
        wchar_t text[256] = {};
        TVITEMW read{};
        read.mask = TVIF_TEXT | TVIF_IMAGE;
        read.hItem = item;
        read.pszText = text;
        read.cchTextMax = 256;
        TreeView_GetItem(tree, &read);
        return ReadItem{text, read.iImage, {}};
    };
    for (auto top = TreeView_GetRoot(tree); top != nullptr; top = TreeView_GetNextSibling(tree, top)) {
        ReadItem heading = read_item(top);
        auto child = TreeView_GetChild(tree, top);
        if (child == nullptr) items.push_back(heading);
        for (; child != nullptr; child = TreeView_GetNextSibling(tree, child)) {
            items.push_back(read_item(child));
            items.back().heading = heading.text;
        }
    }
    return items;
}

std::vector<std::wstring> combo_of(HWND combo) {
    std::vector<std::wstring> items;
    LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        std::wstring text(std::size_t(SendMessageW(combo, CB_GETLBTEXTLEN, WPARAM(i), 0)) + 1, L'\0');
        SendMessageW(combo, CB_GETLBTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text.data()));
        text.resize(text.size() - 1);
        items.push_back(text);
    }
    return items;
}

// The first icon that the rule rows (the tests' own copy of them) give the
// option under these settings: the reference the tree's icon is held to.
WORD icon_by_rule_rows(const char16_t* keyword, const char16_t* option, const FeatureSettings& settings) {
    for (const qx::cases::IconRuleRow& row : qx::cases::kIconRuleTableRows) {
        if (std::u16string_view(row.keyword) != keyword || std::u16string_view(row.option) != option) continue;
        bool holds = true;
        for (const qx::cases::IconRulePair& pair : row.pairs) {
            if (pair.keyword == nullptr) break;
            auto set = settings.find(std::wstring(pair.keyword, pair.keyword + std::char_traits<char16_t>::length(pair.keyword)));
            holds = holds && set != settings.end() &&
                    set->second == std::wstring(pair.option, pair.option + std::char_traits<char16_t>::length(pair.option));
        }
        if (holds) return row.icon;
    }
    return 0;
}

TEST(FilledPage, TreeListsFeaturesAsNameAndOptionWithTheRulesIcons) {
    PageFiller filler(host_library(), postscript(), qxhost::default_settings(postscript()));
    LiveWindow page(IDD_PAGE_PRINTING);
    ASSERT_NE(page.window(), nullptr);
    filler.fill(page.window(), IDD_PAGE_PRINTING);
    std::vector<ReadItem> items = tree_of(page.item(IDC_FEATURE_TREE));
    ASSERT_FALSE(items.empty());
    // The orientation panel is the page's first keyword panel, under the
    // heading of its category.
    EXPECT_EQ(narrow(items[0].text), narrow(string_of(32) + L": " + string_of(33)));
    EXPECT_EQ(narrow(items[0].heading), narrow(string_of(16)));
    auto listed = [&](unsigned name, unsigned option) {
        std::wstring text = string_of(name) + L": " + string_of(option);
        auto found = std::find_if(items.begin(), items.end(), [&](const ReadItem& i) { return i.text == text; });
        return found == items.end() ? -1 : int(found - items.begin());
    };
    // The sample PostScript printer duplexes on the long edge by default.
    int duplex = listed(784, 786);
    ASSERT_GE(duplex, 0) << "no duplex item";
    EXPECT_EQ(narrow(items[std::size_t(duplex)].heading), narrow(string_of(24))) << "duplex is not under Finishing";
    EXPECT_GT(items[std::size_t(duplex)].image, 0) << "duplex shows no icon";
    EXPECT_GE(listed(112, 116), 0) << "no watermark item";
    // Of the driver's own settings, those the description lists in the tree
    // have an item (page order, with its first option), and no other.
    for (const qxhost::TreeItem& item : PageFiller(host_library(), postscript(), {}).tree_items(IDD_PAGE_PRINTING)) {
        const qxhost::DescribedFeature* feature = postscript().feature(item.keyword);
        ASSERT_NE(feature, nullptr) << narrow(item.keyword);
        EXPECT_TRUE(item.keyword.starts_with(L"*") || feature->in_tree) << narrow(item.keyword);
    }
    EXPECT_GE(listed(49, 51), 0) << "no page order item";
    // A value in a unit, written through the unit's format: "Job Timeout: 0 s".
    std::wstring seconds = string_of(1974);
    seconds.replace(seconds.find(L"%1"), 2, L"0");
    std::wstring timeout = string_of(1851) + L": " + seconds;
    EXPECT_TRUE(std::any_of(items.begin(), items.end(), [&](const ReadItem& i) { return i.text == timeout; }))
        << "no item " << narrow(timeout);
    // The icon is the rules' choice for the current settings, and follows them.
    const qxhost::DescribedFeature* stapler = postscript().feature(L"*QXStapler");
    ASSERT_NE(stapler, nullptr);
    int with_icon = 0;
    for (const wchar_t* orientation : {L"Portrait", L"Landscape"}) {
        for (const qxhost::DescribedOption& option : stapler->options) {
            FeatureSettings settings = qxhost::default_settings(postscript());
            settings[L"*QX_PAPER_ORIENTATION"] = orientation;
            settings[L"*QXStapler"] = option.keyword;
            std::vector<qxhost::TreeItem> tree = PageFiller(host_library(), postscript(), settings).tree_items(IDD_PAGE_PRINTING);
            auto item = std::find_if(tree.begin(), tree.end(), [](const qxhost::TreeItem& i) { return i.keyword == L"*QXStapler"; });
            ASSERT_NE(item, tree.end());
            std::u16string keyword(option.keyword.begin(), option.keyword.end());
            WORD expected = icon_by_rule_rows(u"*QXStapler", keyword.c_str(), settings);
            if (expected == 0) continue;  // no row of its own: the DEF row's, for the default
            ++with_icon;
            EXPECT_EQ(item->icon_id, expected) << narrow(orientation) << " " << narrow(option.keyword);
        }
    }
    EXPECT_GT(with_icon, 2);
}

TEST(FilledPage, ComboHoldsItsFeaturesOptionsWithTheCurrentSelected) {
    FeatureSettings settings = qxhost::default_settings(postscript());
    for (const wchar_t* current : {L"90", L"270"}) {
        settings[L"*QXLandscape"] = current;
        PageFiller filler(host_library(), postscript(), settings);
        LiveWindow panel(IDD_KW_ORIENTATION);
        filler.fill(panel.window(), IDD_KW_ORIENTATION);
        HWND combo = panel.item(IDC_ORIENT_LANDSCAPE_ROTATION);
        std::vector<std::wstring> expected{string_of(41), string_of(42)};
        EXPECT_EQ(combo_of(combo), expected);
        EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), current == std::wstring(L"90") ? 0 : 1);
        EXPECT_EQ(SendMessageW(panel.item(IDC_ORIENT_PORTRAIT), BM_GETCHECK, 0, 0), BST_CHECKED);
        EXPECT_EQ(SendMessageW(panel.item(IDC_ORIENT_LANDSCAPE), BM_GETCHECK, 0, 0), BST_UNCHECKED);
        EXPECT_TRUE(IsWindowEnabled(combo));
    }
}

// The sample PCL printer lacks the PostScript printer's rotation, image and
// watermark-layer features: their controls show disabled, the others stay
// live.
TEST(FilledPage, ControlsOfFeaturesThePrinterLacksAreDisabled) {
    struct Case {
        WORD panel;
        std::vector<int> disabled, enabled;
    };
    const Case cases[] = {
        {IDD_KW_ORIENTATION,
         {IDC_ORIENT_LANDSCAPE_ROTATION, IDC_ORIENT_ROTATE_180, IDC_ORIENT_MIRROR, IDC_ORIENT_NEGATIVE},
         {IDC_ORIENT_PORTRAIT, IDC_ORIENT_LANDSCAPE}},
        {IDD_KW_WATERMARK, {IDC_WATERMARK_FOREGROUND, IDC_WATERMARK_OUTLINE}, {IDC_WATERMARK, IDC_WATERMARK_FIRST_PAGE}},
    };
    for (const Case& c : cases) {
        for (const PrinterDescription* printer : {&pcl(), &postscript()}) {
            PageFiller filler(host_library(), *printer, qxhost::default_settings(*printer));
            LiveWindow panel(c.panel);
            filler.fill(panel.window(), c.panel);
            bool is_pcl = printer == &pcl();
            for (int id : c.disabled)
                EXPECT_EQ(IsWindowEnabled(panel.item(id)) == FALSE, is_pcl) << c.panel << " control " << id << " pcl " << is_pcl;
            for (int id : c.enabled) EXPECT_TRUE(IsWindowEnabled(panel.item(id))) << c.panel << " control " << id;
        }
    }
}

// A dialog outside the sheets is filled for a printer that has what it
// shows: the PCL font substitution's symbol set is live, though the
// PostScript printer, the first, lacks it.
TEST(FilledDialog, IsFilledForAPrinterThatHasItsFeatures) {
    qxhost::Filling filling(host_library(), {&postscript(), &pcl()});
    qxhost::WindowFiller fill = filling.for_dialogs();
    LiveWindow dialog(IDD_PCL_FONT_SUBSTITUTION);
    fill(dialog.window(), IDD_PCL_FONT_SUBSTITUTION);
    HWND symbol_set = dialog.item(IDC_SUBST_SYMBOL_SET);
    EXPECT_TRUE(IsWindowEnabled(symbol_set));
    EXPECT_EQ(combo_of(symbol_set).size(), 1u);
    PageFiller postscript_filler(host_library(), postscript(), qxhost::default_settings(postscript()));
    LiveWindow again(IDD_PCL_FONT_SUBSTITUTION);
    postscript_filler.fill(again.window(), IDD_PCL_FONT_SUBSTITUTION);
    EXPECT_FALSE(IsWindowEnabled(again.item(IDC_SUBST_SYMBOL_SET))) << "the PostScript printer has a symbol set";
}

// What the settings turn off: the first page's own paper while "use
// different paper" is clear, a custom scaling while another is chosen.
TEST(FilledPage, ControlsThatTheSettingsTurnOffAreDisabled) {
    struct Case {
        WORD panel;
        const wchar_t* keyword;
        const wchar_t* off;
        const wchar_t* on;
        std::vector<int> follow;
    };
    const Case cases[] = {
        {IDD_KW_MEDIA, L"*QXFrontPage", L"False", L"True", {IDC_MEDIA_FIRST_SOURCE, IDC_MEDIA_FIRST_TYPE}},
        {IDD_KW_MEDIA, L"*QXBackPage", L"False", L"True", {IDC_MEDIA_BACK_SOURCE, IDC_MEDIA_BACK_TYPE}},
        {IDD_KW_SCALE, L"*QX_SCALE", L"FitToPaper", L"Custom", {IDC_SCALE, IDC_SCALE_SPIN}},
    };
    for (const Case& c : cases) {
        for (bool on : {false, true}) {
            FeatureSettings settings = qxhost::default_settings(postscript());
            settings[c.keyword] = on ? c.on : c.off;
            PageFiller filler(host_library(), postscript(), settings);
            LiveWindow panel(c.panel);
            filler.fill(panel.window(), c.panel);
            for (int id : c.follow)
                EXPECT_EQ(IsWindowEnabled(panel.item(id)) != FALSE, on) << narrow(c.keyword) << " control " << id;
        }
    }
}

TEST(FilledPage, ListViewsHaveTheirHeadersAndRows) {
    struct Case {
        WORD dialog;
        int list;
        std::vector<unsigned> headers;  // 0: a column no string names
    };
    const Case cases[] = {
        {IDD_PAGE_ABOUT, IDC_ABOUT_COMPONENTS, {11060, 11061, 11062}},
        {IDD_PRINTER_INFO, IDC_PRINTER_INFO_LIST, {0, 0}},
        {IDD_PAGE_CONSUMABLES, IDC_CONSUMABLES_LIST, {720, 0, 0}},
        {IDD_PAGE_INSTALLABLE_OPTIONS, IDC_INSTALLABLE_LIST, {736, 0}},
        {IDD_PS_FONT_SUBSTITUTION, IDC_SUBST_LIST, {1824, 1825}},
        {IDD_PCL_FONT_SUBSTITUTION, IDC_SUBST_LIST, {1824, 1825}},
        {IDD_MULTIPLE_MEDIA_TYPES, IDC_MMT_LIST, {0, 82, 81}},
        {IDD_MIXED_MEDIA, IDC_MM_LIST, {103, 82}},
    };
    PageFiller filler(host_library(), postscript(), qxhost::default_settings(postscript()));
    for (const Case& c : cases) {
        LiveWindow dialog(c.dialog);
        ASSERT_NE(dialog.window(), nullptr) << c.dialog;
        filler.fill(dialog.window(), c.dialog);
        HWND list = dialog.item(c.list);
        HWND header = ListView_GetHeader(list);
        ASSERT_EQ(Header_GetItemCount(header), int(c.headers.size())) << c.dialog;
        for (std::size_t i = 0; i < c.headers.size(); ++i) {
            wchar_t text[128] = {};
            HDITEMW item{};
            item.mask = HDI_TEXT;
            item.pszText = text;
            item.cchTextMax = 128;
            Header_GetItem(header, int(i), &item);
            EXPECT_EQ(narrow(text), narrow(c.headers[i] != 0 ? string_of(c.headers[i]) : L"")) << c.dialog << " column " << i;
        }
        EXPECT_GT(ListView_GetItemCount(list), 0) << c.dialog;
    }
}

// The picture laid into a preview box, as pixels.
std::vector<std::uint8_t> preview_pixels(WORD panel_id, int box, const FeatureSettings& settings) {
    PageFiller filler(host_library(), postscript(), settings);
    LiveWindow panel(panel_id);
    filler.fill(panel.window(), panel_id);
    RECT frame;
    GetWindowRect(panel.item(box), &frame);
    MapWindowPoints(nullptr, panel.window(), reinterpret_cast<POINT*>(&frame), 2);
    POINT inside{(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2};
    HWND picture = ChildWindowFromPointEx(panel.window(), inside, CWP_SKIPINVISIBLE);
    if (picture == nullptr || picture == panel.item(box)) return {};
    auto bitmap = reinterpret_cast<HBITMAP>(SendMessageW(picture, STM_GETIMAGE, IMAGE_BITMAP, 0));
    if (bitmap == nullptr) return {};
    BITMAP shape{};
    GetObjectW(bitmap, sizeof(shape), &shape);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = shape.bmWidth;
    info.bmiHeader.biHeight = -shape.bmHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    std::vector<std::uint8_t> pixels(std::size_t(shape.bmWidth) * std::size_t(shape.bmHeight) * 4);
    HDC dc = GetDC(nullptr);
    GetDIBits(dc, bitmap, 0, UINT(shape.bmHeight), pixels.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    return pixels;
}

TEST(FilledPage, PreviewBoxesShowTheSheetOfTheSettings) {
    struct Case {
        WORD panel;
        int box;
        const wchar_t* keyword;
        const wchar_t* one;
        const wchar_t* other;
    };
    const Case cases[] = {
        {IDD_KW_ORIENTATION, IDC_ORIENT_PREVIEW, L"*QX_PAPER_ORIENTATION", L"Portrait", L"Landscape"},
        {IDD_KW_LAYOUT, IDC_LAYOUT_PREVIEW, L"*QX_LAYOUT", L"1", L"4"},
        {IDD_EDIT_WATERMARK, IDC_WM_PREVIEW, L"*QX_WATERMARK", L"Confidential", L"Draft"},
        {IDD_KW_FINISHING, IDC_FINISH_PREVIEW, L"*QXStapler", L"None", L"1UpLeft"},
    };
    for (const Case& c : cases) {
        FeatureSettings settings = qxhost::default_settings(postscript());
        settings[c.keyword] = c.one;
        std::vector<std::uint8_t> one = preview_pixels(c.panel, c.box, settings);
        ASSERT_FALSE(one.empty()) << c.panel << ": no picture in the preview box";
        EXPECT_EQ(preview_pixels(c.panel, c.box, settings), one) << c.panel << ": the same settings drew another picture";
        settings[c.keyword] = c.other;
        EXPECT_NE(preview_pixels(c.panel, c.box, settings), one) << c.panel << ": " << narrow(c.other) << " drew the same";
    }
}

}  // namespace
}  // namespace qx::test
