/*
 * Drives a real, modeless property sheet through a list of states and captures it in each one.
 * Bare pages come first, while no panel exists yet; then each view selects its page, gets its
 * panels, runs its own preparation and is captured. The visit callback runs right after a capture,
 * with the windows still in that state. Panels are carried over between neighbouring views that
 * ask for the same ones, and the sheet and icons are released on success and when a step of the
 * picturing throws.
 */
#include "property_sheet_renderer.h"

#include <algorithm>

#include <commctrl.h>
#include <prsht.h>
#include <uxtheme.h>

#include "dialog_renderer.h"
#include "host_error.h"
#include "picture_locale.h"
#include "resource_inventory.h"
#include "template_reader.h"
#include "text.h"
#include "window_capture.h"

namespace qxhost {
namespace {

// Handles no message, so pages and panels get the dialog manager's default behaviour. FALSE for
// WM_INITDIALOG also keeps the dialog manager from setting the focus.
INT_PTR CALLBACK quiet_page(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// Creates a panel as a DS_CONTROL child of the page and moves it onto the
// placeholder's rectangle, in the panel's own size; the placeholder is left
// hidden. A panel larger than its place shows as such (cut where the page
// ends).
HWND place_panel(HMODULE library, HWND page, const PanelPlacement& placement) {
    HWND placeholder = GetDlgItem(page, placement.placeholder);
    if (placeholder == nullptr)
        throw HostError("the page has no placeholder " + std::to_string(placement.placeholder) + " for panel " +
                        std::to_string(placement.template_id));
    std::span<const std::uint8_t> bytes = resource_bytes(library, RT_DIALOG, MAKEINTRESOURCEW(placement.template_id));
    DialogTemplate dialog = parse_dialog_template(bytes);
    if (!dialog.is_child()) throw HostError("panel " + std::to_string(placement.template_id) + " is no child template");
    provide_control_classes(library, dialog);
    std::vector<std::uint8_t> inactive = inactive_copy(bytes, dialog);
    // Clears the thread's error code, so that a failure reported below does not carry the code of
    // some earlier call.
    SetLastError(0);
    HWND panel = CreateDialogIndirectParamW(library, reinterpret_cast<LPCDLGTEMPLATEW>(inactive.data()), page, quiet_page, 0);
    if (panel == nullptr)
        throw HostError("the platform does not create panel " + std::to_string(placement.template_id) + ": " +
                        system_message(GetLastError()));
    // The page's background is the tab's, which the sheet gives its pages;
    // a host gives it to the panels it embeds likewise.
    EnableThemeDialogTexture(panel, ETDT_ENABLETAB);
    RECT place;
    GetWindowRect(placeholder, &place);
    // GetWindowRect gives screen coordinates, but a child is positioned in its parent's client
    // coordinates. With the page's client origin at (100, 100), a placeholder at (110, 160) on
    // screen becomes (10, 60).
    MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&place), 2);
    // HWND_TOP puts the panel above the page's other controls, and SWP_NOSIZE makes the two zeros
    // for the size ignored.
    SetWindowPos(panel, HWND_TOP, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return panel;
}

Image picture_of(HWND sheet) {
    steady_controls(sheet);
    settle(sheet);
    present(sheet);
    return capture_window(sheet);
}

}  // namespace

SheetPictures render_property_sheet(HMODULE library, const std::wstring& caption, std::span<const SheetPage> pages,
                                    std::span<const std::size_t> pictured, std::span<const SheetView> views,
                                    const WindowFiller& fill, const ViewVisit& visit) {
    std::vector<PROPSHEETPAGEW> sheet_pages;
    std::vector<HICON> icons;
    for (const SheetPage& page : pages) {
        std::span<const std::uint8_t> bytes = resource_bytes(library, RT_DIALOG, MAKEINTRESOURCEW(page.template_id));
        // Done before the sheet exists: a page is created from its template only later, and
        // creation fails if a control's window class is not registered by then.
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
            // An icon that does not load is no error; the tab then shows its caption alone.
            if (icon != nullptr) {
                sheet_page.dwFlags |= PSP_USEHICON;
                sheet_page.hIcon = icon;
                // The sheet only borrows the handle, so it is kept here and destroyed after the
                // sheet.
                icons.push_back(icon);
            }
        }
        sheet_pages.push_back(sheet_page);
    }

    PROPSHEETHEADERW header{};
    header.dwSize = sizeof(header);
    // PSH_MODELESS makes PropertySheetW return the sheet's window at once instead of running a
    // modal loop. That is why the result is cast to a window, and why -1 is tested as well as
    // null.
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_MODELESS | PSH_NOCONTEXTHELP;
    header.hInstance = library;
    header.pszCaption = caption.c_str();
    header.nPages = UINT(sheet_pages.size());
    header.ppsp = sheet_pages.data();
    auto sheet = reinterpret_cast<HWND>(PropertySheetW(&header));
    if (sheet == nullptr || sheet == reinterpret_cast<HWND>(-1))
        throw HostError("the platform does not create the property sheet: " + system_message(GetLastError()));

    // The platform's buttons in the edition's words (Apply with its access key).
    const PictureLocale& locale = picture_locale();
    constexpr int kApplyButton = 0x3021;  // the property sheet's Apply (ID_APPLY_NOW)
    const std::pair<int, const std::wstring*> buttons[] = {
        {IDOK, &locale.ok}, {IDCANCEL, &locale.cancel}, {kApplyButton, &locale.apply}};
    // An empty word leaves the platform's own text, and a button the sheet lacks is passed over.
    for (const auto& [id, word] : buttons)
        if (!word->empty() && GetDlgItem(sheet, id) != nullptr) SetDlgItemTextW(sheet, id, word->c_str());

    SheetPictures pictures;
    std::vector<HWND> panels;
    // The sheet creates a page when it is first selected.
    std::vector<bool> filled(pages.size(), false);
    // Selects a page and returns its window, filling it on the first successful selection only. A
    // page that gives no window stays unmarked, so a later selection can still fill it.
    auto select = [&](std::size_t index) {
        PropSheet_SetCurSel(sheet, nullptr, index);
        HWND page = PropSheet_GetCurrentPageHwnd(sheet);
        if (page != nullptr && fill && index < filled.size() && !filled[index]) {
            fill(page, pages[index].template_id);
            filled[index] = true;
        }
        return page;
    };
    try {
        SetWindowLongPtrW(sheet, GWL_EXSTYLE, GetWindowLongPtrW(sheet, GWL_EXSTYLE) | WS_EX_NOACTIVATE);
        show_at_origin(sheet);
        // A page without a window is still captured here, but not visited; in the loop over the
        // views it is an error.
        for (std::size_t i : pictured) {
            HWND page = select(i);
            pictures.pages.push_back(picture_of(sheet));
            // The picture pointer holds for the length of the visit only: the next push_back may
            // move the images.
            if (visit && page != nullptr)
                visit(LiveView{i, true, sheet, &pictures.pages.back(), {{pages[i].template_id, page}}});
        }
        // A view of the page and panels of the one before keeps them in place.
        const SheetView* shown = nullptr;
        // Compares the panels in order, so the same two panels listed the other way round count as
        // different. The prepare function plays no part in the comparison.
        auto same_panels = [](const SheetView& a, const SheetView& b) {
            return a.page == b.page && a.panels.size() == b.panels.size() &&
                   std::equal(a.panels.begin(), a.panels.end(), b.panels.begin(), [](const PanelPlacement& x, const PanelPlacement& y) {
                       return x.template_id == y.template_id && x.placeholder == y.placeholder;
                   });
        };
        for (const SheetView& view : views) {
            HWND page = select(view.page);
            if (page == nullptr) throw HostError("the property sheet shows no page " + std::to_string(view.page));
            // For the views (page 0, panel A), (page 0, panel A), (page 1, panel A), the second
            // keeps the first one's window, while the third destroys it and creates A anew on page
            // 1.
            if (shown == nullptr || !same_panels(*shown, view)) {
                for (HWND panel : panels) DestroyWindow(panel);
                // Emptied at once, so that a throw from the next placement does not make the
                // handler destroy the old handles again.
                panels.clear();
                for (const PanelPlacement& placement : view.panels) {
                    // Recorded before it is filled, so that the handler also destroys a panel
                    // whose filling throws.
                    panels.push_back(place_panel(library, page, placement));
                    if (fill) fill(panels.back(), placement.template_id);
                }
            }
            shown = &view;
            // Runs for each view that has one, even when the panels were kept, and after they are
            // filled, so it has the last word on the page's state.
            if (view.prepare) view.prepare(page);
            pictures.views.push_back(picture_of(sheet));
            if (visit) {
                // The view's index is its distance from the start of the span; the loop must
                // therefore go on taking views by reference.
                LiveView live{std::size_t(&view - views.data()), false, sheet, &pictures.views.back(), {}};
                live.windows.push_back({pages[view.page].template_id, page});
                // The two lists run in parallel: the panels were either just created from this
                // view's placements or kept because those are equal.
                for (std::size_t i = 0; i < panels.size(); ++i) live.windows.push_back({view.panels[i].template_id, panels[i]});
                visit(live);
            }
        }
        for (HWND panel : panels) DestroyWindow(panel);
        panels.clear();
    } catch (...) {
        // Windows go before icons, because the tabs draw with the icon handles until the sheet is
        // gone.
        for (HWND panel : panels) DestroyWindow(panel);
        DestroyWindow(sheet);
        for (HICON icon : icons) DestroyIcon(icon);
        throw;
    }
    DestroyWindow(sheet);
    for (HICON icon : icons) DestroyIcon(icon);
    return pictures;
}

}  // namespace qxhost
