/*
 * Puts strings from a language library's resources into combo boxes picked out by control id. One
 * table pairs each control with its choices. `fill_library_lists` walks that table, skips controls
 * that are absent, owned by a feature or not combo boxes, and gets each entry's wording from
 * `text_of`.
 */
#include "library_lists.h"

#include <string>
#include <vector>

#include "resource.h"

namespace qxhost {
namespace {

// A choice: a string of the library, %1 filled with `insert` where it has
// one; or, with no string, the window's own font face.
struct Choice {
    // 0 means there is no string, so `text_of` asks the window for its font instead.
    unsigned string = 0;
    const wchar_t* insert = nullptr;
};

struct LibraryList {
    int control_id;
    std::vector<Choice> choices;
};

const std::vector<LibraryList>& library_lists() {
    static const std::vector<LibraryList> lists = {
        {IDC_MARGIN_UNIT, {{569}, {570}, {571}}},
        {IDC_ERASE_UNIT, {{569}, {570}, {571}}},
        {IDC_SHIFT_UNIT, {{569}, {570}, {571}}},
        {IDC_PS_OUTPUT_OPTION, {{1841}, {1842}, {1843}, {1844}}},
        {IDC_PS_DATA_FORMAT, {{1847}, {1848}, {1849}}},
        {IDC_PS_TT_DOWNLOAD, {{1832}, {1833}, {1834}}},
        {IDC_SEND_TT_AS, {{1827}, {1829}, {1830}, {1828}}},
        {IDC_SEND_PS_AS, {{1832}, {1833}, {1834}}},
        {IDC_SUBST_PRINTER_FONT, {{1836}, {1827}}},
        {IDC_INSTALLABLE_VALUE, {{737}, {738}}},
        {IDC_SHORTCUT, {{145}}},
        {IDC_PREVIEW_ZOOM, {{1976, L"100"}, {1976, L"50"}, {1976, L"200"}, {10004}}},
        {IDC_WM_FONT, {{}}},
    };
    return lists;
}

std::wstring text_of(HMODULE library, HWND window, const Choice& choice) {
    if (choice.string == 0) {
        auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
        LOGFONTW face{};
        if (font == nullptr || GetObjectW(font, sizeof(face), &face) == 0) return {};
        return face.lfFaceName;
    }
    // Given a buffer size of 0, LoadStringW returns a pointer into the resource itself. That text
    // has no terminating null, so it must be copied by the returned length.
    const wchar_t* text = nullptr;
    int length = LoadStringW(library, choice.string, reinterpret_cast<wchar_t*>(&text), 0);
    std::wstring shown = length > 0 && text != nullptr ? std::wstring(text, std::size_t(length)) : std::wstring();
    if (choice.insert != nullptr) {
        std::size_t at = shown.find(L"%1");
        if (at != std::wstring::npos) shown.replace(at, 2, choice.insert);
    }
    // This runs after the insert is in place: "%1%%" with "50" becomes "50%%", then "50%".
    // Searching on from `at + 1` keeps the percent sign that stays from pairing with the next one.
    for (std::size_t at = shown.find(L"%%"); at != std::wstring::npos; at = shown.find(L"%%", at + 1)) shown.erase(at, 1);
    return shown;
}

}  // namespace

void fill_library_lists(HMODULE library, HWND window, const std::function<bool(int control_id)>& owned) {
    for (const LibraryList& list : library_lists()) {
        HWND combo = GetDlgItem(window, list.control_id);
        if (combo == nullptr || owned(list.control_id)) continue;
        wchar_t name[32] = {};
        GetClassNameW(combo, name, 32);
        if (lstrcmpiW(name, L"ComboBox") != 0) continue;
        // Emptied first, so that filling again does not double the choices.
        SendMessageW(combo, CB_RESETCONTENT, 0, 0);
        for (const Choice& choice : list.choices) {
            std::wstring text = text_of(library, window, choice);
            SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        SendMessageW(combo, CB_SETCURSEL, 0, 0);
    }
}

}  // namespace qxhost
