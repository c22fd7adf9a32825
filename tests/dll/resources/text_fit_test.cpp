// Every control's text fits its control, and every unit label stands close to
// the field it qualifies, measured on the live dialogs under Wine in the font
// the user sees.
//
// The font: the templates ask for "MS Shell Dlg" with DS_SHELLFONT, which Wine
// resolves by the locale. The gallery (tools/preview) runs the host in the
// Chinese locale, where that face becomes SimSun, and replaces SimSun and the
// other Chinese faces with WenQuanYi Micro Hei in the project's prefix. This
// program runs the same way (its CTest entry sets the Chinese locale and
// requires the same setup of the prefix; see resources.cmake) instead of
// picking a font itself, so that each text is measured in the very font the
// dialog manager gave its control (WM_GETFONT), the one the gallery shows.
// Before measuring, each template checks that this font is that face and has
// the Chinese glyphs, so that nothing is ever measured as missing-glyph boxes.
//
// A Chinese Windows gives the same dialogs SimSun, whose advances (6 px for a
// half-width character, 12 px for a full-width one at 9 points) differ from
// WenQuanYi's. A second run measures zh-CN's texts in a face with exactly
// these advances (QXLANG_CHINESE_FACE names the face the prefix was set up
// with, QXLANG_CHINESE_ADVANCES the two widths it must give; see
// resources.cmake), and checks those advances on every character it measures.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "edition_report.h"
#include "loaded_library.h"
#include "resource_set.h"
#include "template_names.h"

namespace qx::test {
namespace {

// The face in place of the Chinese dialog faces: tools/preview's, unless the
// run names another.
std::wstring chinese_face() {
    const char* named = std::getenv("QXLANG_CHINESE_FACE");
    if (!named || !*named) return L"WenQuanYi Micro Hei";
    std::wstring face(LF_FACESIZE, L'\0');
    face.resize(static_cast<size_t>(
        std::max(0, MultiByteToWideChar(CP_UTF8, 0, named, -1, face.data(), LF_FACESIZE) - 1)));
    return face;
}

// The advances, in pixels, that the run's face must give half-width and
// full-width characters, when it names them ("6 12"); {0, 0} otherwise.
std::pair<int, int> chinese_advances() {
    int half = 0, full = 0;
    if (const char* named = std::getenv("QXLANG_CHINESE_ADVANCES"))
        if (std::sscanf(named, "%d %d", &half, &full) != 2) half = full = 0;
    return {half, full};
}

INT_PTR CALLBACK quiet_dialog(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

// A hidden top-level window that owns the dialogs and parents the child pages
// and panels.
HWND host_window() {
    static HWND window = [] {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_DATE_CLASSES |
                                                           ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);
        return CreateWindowExW(0, L"STATIC", L"host", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, nullptr,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
    }();
    return window;
}

// A template created hidden as the host creates it, once for all the tests
// of this file; the dialogs live as long as the program.
HWND live_dialog(const ResourceName& name) {
    static std::map<std::string, HWND> dialogs;
    auto [it, fresh] = dialogs.emplace(test_name_of(name), nullptr);
    if (fresh) {
        auto bytes = resource_bytes(library(), RT_DIALOG, name, kEditionLanguage);
        if (!bytes.empty())
            it->second = CreateDialogIndirectParamW(
                library(), reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()), host_window(), quiet_dialog, 0);
    }
    return it->second;
}

std::wstring class_of(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    std::wstring upper = name;
    for (auto& c : upper) c = static_cast<wchar_t>(towupper(c));
    return upper;
}

std::wstring text_of(HWND window) {
    int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), length + 1)));
    return text;
}

LONG style_of(HWND window) { return GetWindowLongW(window, GWL_STYLE); }

// The control's rectangle in its dialog's client coordinates.
RECT rect_in_dialog(HWND control, HWND dialog) {
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// The control as a fault names it: by its catalogue entry (edition_report.h).
std::string describe(const ResourceName& dialog, HWND control, const std::wstring& text) {
    return control_ref(dialog, static_cast<int16_t>(GetDlgCtrlID(control)), nth_of(control), text);
}

// The controls of a dialog the user can see (placeholder frames are hidden).
std::vector<HWND> visible_children(HWND dialog) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (style_of(child) & WS_VISIBLE) children.push_back(child);
    return children;
}

// How a control lays out its text, and what room it leaves for it.
struct TextRoom {
    bool measured = false;
    UINT format = 0;   // DrawTextW flags besides DT_CALCRECT
    int width = 0;     // pixels available for the text
    int height = 0;
};

bool is_text_static(LONG style) {
    switch (style & SS_TYPEMASK) {
        case SS_LEFT: case SS_CENTER: case SS_RIGHT: case SS_SIMPLE: case SS_LEFTNOWORDWRAP:
            return true;
        default:
            return false;
    }
}

// Half the width of a "0" in the control's font: the gap Wine's (and
// Windows') buttons leave between a check box or radio circle and its text.
int box_text_gap(HDC dc) {
    INT zero = 0;
    GetCharWidth32W(dc, L'0', L'0', &zero);
    return zero / 2;
}

TextRoom room_of(HWND control, HDC dc) {
    RECT client;
    GetClientRect(control, &client);
    const int w = client.right, h = client.bottom;
    const LONG style = style_of(control);
    const std::wstring cls = class_of(control);
    TextRoom room;
    if (cls == L"STATIC") {
        if (!is_text_static(style)) return room;
        DWORD type = style & SS_TYPEMASK;
        bool wraps = (type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT) &&
                     !(style & SS_CENTERIMAGE);
        room = {true, DT_EXPANDTABS | (wraps ? DT_WORDBREAK : DT_SINGLELINE) |
                          ((style & SS_NOPREFIX) ? DT_NOPREFIX : 0u),
                w, h};
        return room;
    }
    if (cls != L"BUTTON") return room;  // edits, combo boxes, lists: no text of their own to fit
    if (style & (BS_BITMAP | BS_ICON)) return room;
    const UINT lines = (style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
    switch (style & BS_TYPEMASK) {
        case BS_OWNERDRAW:
            return room;
        case BS_GROUPBOX:
            // Wine draws the caption 7 pixels in from the frame's left end; the
            // frame must show as much on the right.
            return {true, DT_SINGLELINE, w - 2 * 7, h};
        case BS_CHECKBOX: case BS_AUTOCHECKBOX: case BS_3STATE: case BS_AUTO3STATE:
        case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON:
            if (!(style & BS_PUSHLIKE))
                return {true, lines, w - GetSystemMetrics(SM_CXMENUCHECK) - box_text_gap(dc), h};
            [[fallthrough]];
        default: {
            // A push button: its 3-D edge, and the focus rectangle with its gap
            // inside that, on each side.
            int mx = 2 * GetSystemMetrics(SM_CXEDGE), my = 2 * GetSystemMetrics(SM_CYEDGE);
            return {true, lines, w - 2 * mx, h - 2 * my};
        }
    }
}

// True when every character of `probe` has a real glyph in the font selected into `dc`.
bool has_glyphs(HDC dc, const std::wstring& probe) {
    std::vector<WORD> glyphs(probe.size());
    if (GetGlyphIndicesW(dc, probe.c_str(), static_cast<int>(probe.size()), glyphs.data(),
                         GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR)
        return false;
    return std::none_of(glyphs.begin(), glyphs.end(), [](WORD g) { return g == 0xFFFF; });
}

// The font file behind the font selected into `dc`, as its whole 'name'
// table: Wine reports a replaced face under the name it replaces ("SimSun"),
// so the names the font gives of itself do not tell which file it is.
std::vector<BYTE> name_table(HDC dc) {
    constexpr DWORD kName = 'n' | ('a' << 8) | ('m' << 16) | ('e' << 24);
    DWORD size = GetFontData(dc, kName, 0, nullptr, 0);
    if (size == GDI_ERROR) return {};
    std::vector<BYTE> table(size);
    GetFontData(dc, kName, 0, table.data(), size);
    return table;
}

std::wstring face_of(HDC dc) {
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    return face;
}

// The font a dialog hands its controls has the Chinese glyphs, and is the
// preview's face.
void expect_the_preview_font(HWND dialog) {
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr) << "the dialog has no font";
    LOGFONTW wanted{};
    GetObjectW(font, sizeof wanted, &wanted);
    const std::wstring preview_face = chinese_face();
    wcsncpy(wanted.lfFaceName, preview_face.c_str(), LF_FACESIZE - 1);
    HFONT preview = CreateFontIndirectW(&wanted);
    HDC dc = GetDC(dialog);
    HGDIOBJ old = SelectObject(dc, font);
    bool glyphs = has_glyphs(dc, L"\x786E\x5B9A\x53D6\x6D88");  // 确定取消
    std::wstring face = face_of(dc);
    std::vector<BYTE> used = name_table(dc);
    SelectObject(dc, preview);
    bool preview_found = face_of(dc) == preview_face;
    std::vector<BYTE> expected = name_table(dc);
    SelectObject(dc, old);
    ReleaseDC(dialog, dc);
    DeleteObject(preview);
    ASSERT_TRUE(glyphs) << "the dialog font (" << narrow(face)
                        << ") has no glyphs for 确定/取消: Chinese text would be measured as boxes; "
                           "run in the Chinese locale after `tools/preview --setup`";
    ASSERT_TRUE(preview_found) << "the font " << narrow(preview_face) << " is not installed";
    ASSERT_TRUE(!used.empty() && used == expected)
        << "the dialog font (" << narrow(face) << ") is not " << narrow(preview_face)
        << ", the one the prefix was set up with";
}

bool is_half_width(wchar_t c) { return c >= 0x20 && c <= 0x7E; }
bool is_full_width(wchar_t c) {
    return (c >= 0x3000 && c <= 0x303F) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xFF01 && c <= 0xFF5E);
}

// Every half-width and full-width character of the dialog's texts advances
// by the widths the run names, in the dialog's font: the widths are those
// of the face as the dialogs get it, at their size, not of the font file.
void expect_the_named_advances(HWND dialog, std::pair<int, int> advances) {
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    HDC dc = GetDC(dialog);
    HGDIOBJ old = SelectObject(dc, font);
    std::set<wchar_t> seen;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        for (wchar_t c : text_of(child)) seen.insert(c);
    for (wchar_t c : L"AZaz09()&:") seen.insert(c);  // so that even a dialog without texts checks some
    seen.erase(L'\0');
    for (wchar_t c : seen) {
        if (!is_half_width(c) && !is_full_width(c)) continue;
        SIZE size{};
        GetTextExtentPoint32W(dc, &c, 1, &size);
        const int wanted = is_half_width(c) ? advances.first : advances.second;
        EXPECT_EQ(size.cx, wanted) << "U+" << std::hex << static_cast<int>(c) << std::dec
                                   << " is " << size.cx << " px wide in " << narrow(face_of(dc))
                                   << ", not " << wanted;
    }
    SelectObject(dc, old);
    ReleaseDC(dialog, dc);
}

class TemplateTextTest : public ::testing::TestWithParam<ResourceName> {
protected:
    void SetUp() override {
        dialog_ = live_dialog(GetParam());
        ASSERT_NE(dialog_, nullptr) << "the template does not create";
        // The Chinese edition is measured in the preview's Chinese face; the
        // others in the face the dialog font gives outside the Chinese locale.
        if (edition().chinese()) {
            expect_the_preview_font(dialog_);
            auto advances = chinese_advances();
            if (advances.first) expect_the_named_advances(dialog_, advances);
        }
    }
    std::string describe(HWND control, const std::wstring& text) const {
        return qx::test::describe(GetParam(), control, text);
    }
    HWND dialog_ = nullptr;
};

// Each text is measured in the font its control was given (WM_GETFONT), laid
// out the way the control lays it out, against the room the control leaves
// for it.
TEST_P(TemplateTextTest, EveryTextFitsItsControl) {
    HDC dc = GetDC(dialog_);
    HGDIOBJ old = GetCurrentObject(dc, OBJ_FONT);
    for (HWND control : visible_children(dialog_)) {
        std::wstring text = text_of(control);
        if (text.empty()) continue;
        HFONT font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
        SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
        TextRoom room = room_of(control, dc);
        if (!room.measured) continue;
        // DrawTextW drops the "&" of an access key and draws "&&" as one "&",
        // as the control does (unless DT_NOPREFIX).
        RECT line{0, 0, 0, 0};
        DrawTextW(dc, text.c_str(), -1, &line,
                  DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS | (room.format & DT_NOPREFIX));
        // What the text needs: one line, or for a control that wraps, the
        // lines it wraps into within the room's width.
        RECT needs = line;
        if (room.format & DT_WORDBREAK) {
            needs = RECT{0, 0, std::max(room.width, 1), 0};
            DrawTextW(dc, text.c_str(), -1, &needs, DT_CALCRECT | room.format);
        }
        const bool fits = needs.right <= room.width && needs.bottom <= room.height;
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        std::ostringstream fact;
        fact << "{\"fact\":\"room\",\"template\":" << template_json(GetParam())
             << ",\"control\":" << static_cast<int16_t>(GetDlgCtrlID(control)) << ",\"nth\":" << nth_of(control)
             << ",\"text\":" << json_string(text) << ",\"class\":" << json_string(class_of(control))
             << ",\"room\":[" << room.width << "," << room.height << "],\"needs\":[" << needs.right << ","
             << needs.bottom << "],\"line\":" << metrics.tmHeight
             << ",\"wraps\":" << ((room.format & DT_WORDBREAK) ? "true" : "false") << "}";
        write_fact(fact.str());
        std::ostringstream problem;
        problem << describe(control, text) << ": needs ";
        if ((room.format & DT_WORDBREAK) && needs.bottom > line.bottom)
            problem << needs.right << " x " << needs.bottom << " px wrapped (" << line.right
                    << " px on one line), has " << room.width << " x " << room.height << " px";
        else if (needs.bottom <= room.height)
            problem << needs.right << " px, has " << room.width << " px";
        else
            problem << needs.right << " x " << needs.bottom << " px, has " << room.width << " x " << room.height
                    << " px";
        problem << " (" << narrow(class_of(control)) << ")";
        EXPECT_TRUE(fits) << fault(problem.str());
    }
    SelectObject(dc, old);
    ReleaseDC(dialog_, dc);
}

bool is_unit(const std::wstring& text) {
    static const std::set<std::wstring> units = {
        L"\x79D2" /* 秒 */, L"\x50CF\x7D20" /* 像素 */, L"\x78C5" /* 磅 */, L"\x5EA6" /* 度 */,
        L"%", L"\x6BEB\x7C73" /* 毫米 */};
    return units.count(text) != 0;
}

// A unit label follows its field: the control nearest to its left on its row
// is the edit or the up-down control the unit belongs to, a few dialog units
// away. Positions are the live ones: an up-down control attached to its buddy
// has moved to the buddy's right edge, where the user sees it.
TEST_P(TemplateTextTest, UnitLabelsFollowTheirField) {
    constexpr int kMostGapDlu = 5;
    HWND dialog = dialog_;
    RECT units{0, 0, 4, 8};
    MapDialogRect(dialog, &units);  // pixels per 4 horizontal dialog units
    const int base_x = units.right;
    const auto children = visible_children(dialog);
    for (HWND label : children) {
        if (class_of(label) != L"STATIC") continue;
        std::wstring text = text_of(label);
        if (!is_unit(text)) continue;
        RECT l = rect_in_dialog(label, dialog);
        HWND nearest = nullptr;
        RECT n{};
        for (HWND other : children) {
            if (other == label) continue;
            RECT o = rect_in_dialog(other, dialog);
            bool same_row = o.top < l.bottom && l.top < o.bottom;
            if (!same_row || o.right > l.left) continue;
            if (!nearest || o.right > n.right) {
                nearest = other;
                n = o;
            }
        }
        if (!nearest) {
            ADD_FAILURE() << fault(describe(label, text) + ": the unit label has no control to its left");
            continue;
        }
        std::wstring cls = class_of(nearest);
        EXPECT_TRUE(cls == L"EDIT" || cls == L"MSCTLS_UPDOWN32")
            << fault(describe(label, text) + ": the unit label follows " + describe(nearest, text_of(nearest)) +
                     " (" + narrow(cls) + "), not an edit or up-down control");
        int gap_px = l.left - n.right;
        char gap_dlu[16];
        snprintf(gap_dlu, sizeof gap_dlu, "%.1f", gap_px * 4.0 / base_x);
        EXPECT_LE(gap_px, MulDiv(kMostGapDlu, base_x, 4))
            << fault(describe(label, text) + ": the unit label stands " + std::to_string(gap_px) + " px (" +
                     gap_dlu + " DLU) right of " + describe(nearest, text_of(nearest)) + " (" + narrow(cls) +
                     "); at most " + std::to_string(kMostGapDlu) + " DLU");
    }
}

INSTANTIATE_TEST_SUITE_P(Edition, TemplateTextTest, ::testing::ValuesIn(all_dialog_templates()),
                         [](const auto& instance) { return test_name_of(instance.param); });

}  // namespace
}  // namespace qx::test
