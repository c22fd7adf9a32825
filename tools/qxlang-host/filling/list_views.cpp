/*
 * Heads and fills list view controls from a fixed table of string ids and sample rows.
 * `fill_list_views` looks up each table entry's control in the window, takes the column titles
 * from `list_headers` and gets each cell's wording from `text_of`. That function either loads a
 * string or reads a fact from the module or window, such as its version or font. `list_headers`
 * uses the same table, so its callers see the same titles as the control.
 */
#include "list_views.h"

#include <commctrl.h>

#include <span>

#include "resource.h"

namespace qxhost {
namespace {

// What a cell shows: a string of the library, with %1 filled where it has
// one, or a fact of the library itself.
enum class Fact { none, library_file, library_version, dialog_font };

// The fields are tried in the order fact, string, insert. A cell with string 0 and an insert shows
// the insert as it stands, so {0, L"1"} shows "1", and an entirely empty cell shows nothing.
struct Cell {
    unsigned string = 0;             // 0: the fact, or nothing
    const wchar_t* insert = nullptr;  // the value of %1
    Fact fact = Fact::none;
};

// The number of headers sets the number of columns and divides the width, so a list needs at least
// one header, even if its id is 0. Cells beyond that number are not shown.
struct KnownList {
    int control_id;
    std::vector<unsigned> headers;  // string ids; 0 where none names the column
    std::vector<std::vector<Cell>> rows;
};

// Built on the first call and kept for the life of the program, which is why `known_list` can hand
// out pointers into it.
const std::vector<KnownList>& known_lists() {
    static const std::vector<KnownList> lists = {
        // The about page: the driver's components.
        {IDC_ABOUT_COMPONENTS, {11060, 11061, 11062}, {{{3}, {0, nullptr, Fact::library_version}, {0, nullptr, Fact::library_file}}}},
        // What the printer reports: model, firmware, serial number.
        {IDC_PRINTER_INFO_LIST, {0, 0}, {{{1721}, {3}}, {{1722}, {0, nullptr, Fact::library_version}}, {{1723}, {}}}},
        // Consumables, their level and state.
        {IDC_CONSUMABLES_LIST,
         {720, 0, 0},
         {{{721}, {728, L"80"}, {731}},
          {{722}, {728, L"45"}, {731}},
          {{723}, {728, L"10"}, {729}},
          {{724}, {728, L"0"}, {730}},
          {{725}, {728, L"60"}, {731}},
          {{726}, {728, L"30"}, {731}},
          {{727}, {728, L"90"}, {731}}}},
        // Installable options and whether each is installed.
        {IDC_INSTALLABLE_LIST,
         {736, 0},
         {{{739}, {737}}, {{740}, {737}}, {{741}, {738}}, {{742}, {738}}, {{743}, {738}}, {{744}, {745, L"512"}}}},
        // Font substitution: a TrueType font (the dialog's own) and what the printer uses.
        {IDC_SUBST_LIST, {1824, 1825}, {{{0, nullptr, Fact::dialog_font}, {1827}}}},
        // Multiple media types: page range, media type, source.
        {IDC_MMT_LIST, {0, 82, 81}, {{{0, L"1"}, {91}, {86}}, {{0, L"2\u20135"}, {90}, {87}}}},
        // Mixed media: the special pages and their media.
        {IDC_MM_LIST, {103, 82}, {{{104}, {91}}, {{106}, {90}}, {{107}, {95}}, {{108}, {91}}}},
    };
    return lists;
}

std::wstring string_of(HMODULE library, unsigned id) {
    const wchar_t* text = nullptr;
    int length = LoadStringW(library, id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 && text != nullptr ? std::wstring(text, std::size_t(length)) : std::wstring();
}

std::wstring library_version(HMODULE library) {
    HRSRC found = FindResourceW(library, MAKEINTRESOURCEW(1), RT_VERSION);
    if (found == nullptr) return {};
    auto bytes = static_cast<const std::uint8_t*>(LockResource(LoadResource(library, found)));
    // `fixed` will point into this copy, so the version text has to be built before the copy goes
    // out of scope.
    std::vector<std::uint8_t> copy(bytes, bytes + SizeofResource(library, found));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT size = 0;
    if (!VerQueryValueW(copy.data(), L"\\", reinterpret_cast<void**>(&fixed), &size) || fixed == nullptr) return {};
    return std::to_wstring(HIWORD(fixed->dwFileVersionMS)) + L"." + std::to_wstring(LOWORD(fixed->dwFileVersionMS)) + L"." +
           std::to_wstring(HIWORD(fixed->dwFileVersionLS)) + L"." + std::to_wstring(LOWORD(fixed->dwFileVersionLS));
}

std::wstring library_file(HMODULE library) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(library, path, MAX_PATH);
    std::wstring file(path);
    std::size_t slash = file.find_last_of(L"\\/");
    // Only the part after the last separator is kept; a path without one is returned whole.
    return slash == std::wstring::npos ? file : file.substr(slash + 1);
}

std::wstring dialog_font(HWND window) {
    auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    LOGFONTW face{};
    if (font == nullptr || GetObjectW(font, sizeof(face), &face) == 0) return {};
    return face.lfFaceName;
}

std::wstring text_of(HMODULE library, HWND window, const Cell& cell) {
    switch (cell.fact) {
        case Fact::library_file: return library_file(library);
        case Fact::library_version: return library_version(library);
        case Fact::dialog_font: return dialog_font(window);
        case Fact::none: break;
    }
    // Without a string the insert is literal text, not a value for %1.
    if (cell.string == 0) return cell.insert != nullptr ? cell.insert : L"";
    std::wstring text = string_of(library, cell.string);
    if (cell.insert != nullptr) {
        std::size_t at = text.find(L"%1");
        if (at != std::wstring::npos) text.replace(at, 2, cell.insert);
    }
    // "%%" is the percent sign of a format string.
    for (std::size_t at = text.find(L"%%"); at != std::wstring::npos; at = text.find(L"%%", at + 1)) text.erase(at, 1);
    return text;
}

const KnownList* known_list(int control_id) {
    for (const KnownList& list : known_lists())
        if (list.control_id == control_id) return &list;
    return nullptr;
}

}  // namespace

// An id of 0 still adds an empty string, so that an index into the result is always the column's
// index. An unknown control gives an empty vector.
std::vector<std::wstring> list_headers(HMODULE library, int control_id) {
    std::vector<std::wstring> headers;
    if (const KnownList* list = known_list(control_id))
        for (unsigned id : list->headers) headers.push_back(id != 0 ? string_of(library, id) : std::wstring());
    return headers;
}

// Columns and rows are appended without clearing the control first, so this expects a window whose
// lists are still empty.
void fill_list_views(HMODULE library, HWND window, std::uint16_t) {
    for (const KnownList& list : known_lists()) {
        HWND view = GetDlgItem(window, list.control_id);
        if (view == nullptr) continue;
        wchar_t name[32] = {};
        GetClassNameW(view, name, 32);
        if (lstrcmpiW(name, WC_LISTVIEWW) != 0) continue;
        RECT client;
        GetClientRect(view, &client);
        int columns = int(list.headers.size());
        // The columns share the width equally, less room for a vertical scroll bar so that it need
        // not cause horizontal scrolling. A client width of 317 with a 17 pixel bar and three
        // columns gives 100 each.
        int width = (client.right - client.left - GetSystemMetrics(SM_CXVSCROLL)) / columns;
        std::vector<std::wstring> headers = list_headers(library, list.control_id);
        for (int c = 0; c < columns; ++c) {
            LVCOLUMNW column{};
            column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
            column.cx = width;
            column.iSubItem = c;
            // `pszText` is not const, hence `data()`; `headers` stays alive until the insert call
            // has returned.
            column.pszText = headers[std::size_t(c)].data();
            ListView_InsertColumn(view, c, &column);
        }
        for (std::size_t r = 0; r < list.rows.size(); ++r) {
            const std::vector<Cell>& row = list.rows[r];
            for (std::size_t c = 0; c < row.size() && c < std::size_t(columns); ++c) {
                std::wstring text = text_of(library, window, row[c]);
                LVITEMW item{};
                item.mask = LVIF_TEXT;
                item.iItem = int(r);
                item.iSubItem = int(c);
                item.pszText = text.data();
                // Inserting column 0 creates the row, and the other columns can only be set on a
                // row that exists. The cells must therefore be handled from left to right.
                if (c == 0) ListView_InsertItem(view, &item);
                else ListView_SetItem(view, &item);
            }
        }
    }
}

}  // namespace qxhost
