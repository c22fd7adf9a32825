/*
 * Builds one live property sheet from the library's dialog templates and photographs it once per
 * page, returning the images in the order of `pages`. Every page is described before the sheet is
 * created, because the platform takes them as one array. The window and the tab icons then stay
 * alive until the last capture.
 */
#include "property_sheet_renderer.h"

#include <commctrl.h>
#include <prsht.h>

#include "dialog_renderer.h"
#include "template_reader.h"
#include "host_error.h"
#include "resource_inventory.h"
#include "text.h"
#include "window_capture.h"

namespace qxhost {
namespace {

// FALSE for every message leaves the handling to the dialog manager, so a page shows its template
// as it stands.
INT_PTR CALLBACK quiet_page(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

}  // namespace

std::vector<Image> render_property_sheet(HMODULE library, const std::wstring& caption,
                                         std::span<const SheetPage> pages) {
    std::vector<PROPSHEETPAGEW> sheet_pages;
    std::vector<HICON> icons;
    for (const SheetPage& page : pages) {
        std::span<const std::uint8_t> bytes = resource_bytes(library, RT_DIALOG, MAKEINTRESOURCEW(page.template_id));
        // A dialog whose control class is not registered fails to be created, so the classes come
        // before the sheet.
        provide_control_classes(library, parse_dialog_template(bytes));
        PROPSHEETPAGEW sheet_page{};
        sheet_page.dwSize = sizeof(sheet_page);
        sheet_page.dwFlags = PSP_DEFAULT;
        sheet_page.hInstance = library;
        sheet_page.pszTemplate = MAKEINTRESOURCEW(page.template_id);
        sheet_page.pfnDlgProc = quiet_page;
        if (page.icon_id != 0) {
            auto icon = static_cast<HICON>(LoadImageW(library, MAKEINTRESOURCEW(page.icon_id), IMAGE_ICON,
                                                     GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
            // An icon that does not load leaves its tab without one; the page is still pictured.
            if (icon != nullptr) {
                sheet_page.dwFlags |= PSP_USEHICON;
                sheet_page.hIcon = icon;
                icons.push_back(icon);
            }
        }
        sheet_pages.push_back(sheet_page);
    }

    PROPSHEETHEADERW header{};
    header.dwSize = sizeof(header);
    // PSH_MODELESS makes the call return the sheet's window instead of running its own message
    // loop until the user closes it.
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_MODELESS | PSH_NOCONTEXTHELP;
    header.hInstance = library;
    header.pszCaption = caption.c_str();
    header.nPages = UINT(sheet_pages.size());
    header.ppsp = sheet_pages.data();
    auto sheet = reinterpret_cast<HWND>(PropertySheetW(&header));
    if (sheet == nullptr || sheet == reinterpret_cast<HWND>(-1))
        throw HostError("the platform does not create the property sheet: " + system_message(GetLastError()));

    std::vector<Image> pictures;
    SetWindowLongPtrW(sheet, GWL_EXSTYLE, GetWindowLongPtrW(sheet, GWL_EXSTYLE) | WS_EX_NOACTIVATE);
    show_at_origin(sheet);
    for (std::size_t i = 0; i < sheet_pages.size(); ++i) {
        // A page's dialog is created when it is first selected, so its controls are steadied and
        // settled after each selection, not once beforehand.
        PropSheet_SetCurSel(sheet, nullptr, i);
        steady_controls(sheet);
        settle(sheet);
        present(sheet);
        pictures.push_back(capture_window(sheet));
    }
    // The window goes first, since its tabs use the icons; they were loaded unshared, so they are
    // destroyed here.
    DestroyWindow(sheet);
    for (HICON icon : icons) DestroyIcon(icon);
    return pictures;
}

}  // namespace qxhost
