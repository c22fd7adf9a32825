/*
 * Creates dialog templates as real windows, brings them into a repeatable state and captures them.
 * DialogStage::render drives the steps: missing control classes are supplied, an inactive copy of
 * the template is created, the filler runs, clocks are fixed, and the window is shown, painted and
 * pictured. Child templates borrow the stage's one frame window, which is resized for each of them
 * and hidden again afterwards. The order matters, since classes must exist before creation and the
 * contents must be final before painting.
 */
#include "dialog_renderer.h"

#include <commctrl.h>

#include <cstring>
#include <vector>

#include "host_error.h"
#include "picture_locale.h"
#include "text.h"
#include "window_capture.h"

namespace qxhost {
namespace {

const wchar_t kFrameClass[] = L"QxHostFrame";

// Handles no message itself, which leaves everything to the dialog manager's default processing.
INT_PTR CALLBACK quiet_dialog(HWND, UINT message, WPARAM, LPARAM) {
    // FALSE from WM_INITDIALOG: the dialog manager sets no focus.
    (void)message;
    return FALSE;
}

// Paints a control whose real class is unavailable as a hatched, framed box with its class name in
// the middle, so the picture still shows its place and size.
LRESULT CALLBACK placeholder_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT rect;
        GetClientRect(window, &rect);
        HBRUSH hatch = CreateHatchBrush(HS_BDIAGONAL, GetSysColor(COLOR_BTNSHADOW));
        // The background colour fills the gaps between the hatch lines, and later the box behind
        // the text.
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        FillRect(dc, &rect, hatch);
        DeleteObject(hatch);
        FrameRect(dc, &rect, GetSysColorBrush(COLOR_BTNSHADOW));
        wchar_t name[256];
        GetClassNameW(window, name, 256);
        SetBkMode(dc, OPAQUE);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        // The name is drawn in the dialog's own font. A null answer means that the dialog set
        // none, and a stock font steps in.
        auto font = reinterpret_cast<HFONT>(SendMessageW(GetParent(window), WM_GETFONT, 0, 0));
        HGDIOBJ previous = SelectObject(dc, font != nullptr ? font : GetStockObject(DEFAULT_GUI_FONT));
        DrawTextW(dc, name, -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        // The font belongs to the dialog or the system, so it is taken out of the device context
        // again and not deleted.
        SelectObject(dc, previous);
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

// A class can be registered under the library's module, as a system or global class, or under the
// host's own module, where the placeholders go; a control can use one from any of the three.
bool class_exists(HMODULE library, const std::wstring& name) {
    WNDCLASSEXW info{};
    info.cbSize = sizeof(info);
    return GetClassInfoExW(library, name.c_str(), &info) || GetClassInfoExW(nullptr, name.c_str(), &info) ||
           GetClassInfoExW(GetModuleHandleW(nullptr), name.c_str(), &info);
}

// Compares no more of the text than the prefix is long: "RichEdit20W" is cut to 10 characters for
// "RichEdit20". A text shorter than the prefix stays shorter and so never matches.
bool starts_with_nocase(const std::wstring& text, const wchar_t* prefix) {
    return CompareStringOrdinal(text.c_str(), int(std::min(text.size(), wcslen(prefix))), prefix, -1, TRUE) ==
           CSTR_EQUAL;
}

BOOL CALLBACK steady_control(HWND control, LPARAM) {
    // The fixed moment, in the edition's own date and time formats.
    wchar_t name[64];
    GetClassNameW(control, name, 64);
    if (lstrcmpiW(name, DATETIMEPICK_CLASSW) == 0) {
        // The style values share bits, so each test masks with the full pattern. The long date
        // format is one bit of the century format; testing that bit alone would take a
        // century-style control for a long date.
        LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
        LCTYPE type = LOCALE_SSHORTDATE;
        if ((style & DTS_TIMEFORMAT) == DTS_TIMEFORMAT) type = LOCALE_STIMEFORMAT;
        else if ((style & DTS_SHORTDATECENTURYFORMAT) == DTS_LONGDATEFORMAT) type = LOCALE_SLONGDATE;
        // The formats are the edition's locale's, not the machine's.
        std::wstring format = locale_text(type);
        // An empty locale text would make the control fall back to its own default format, so a
        // fixed one is used.
        if (format.empty()) format = type == LOCALE_STIMEFORMAT ? L"HH:mm:ss" : L"yyyy-MM-dd";
        SendMessageW(control, DTM_SETFORMATW, 0, reinterpret_cast<LPARAM>(format.c_str()));
        SendMessageW(control, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&kPictureMoment));
    } else if (lstrcmpiW(name, MONTHCAL_CLASSW) == 0) {
        SendMessageW(control, MCM_SETTODAY, 0, reinterpret_cast<LPARAM>(&kPictureMoment));
        SendMessageW(control, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&kPictureMoment));
    }
    // TRUE keeps the enumeration going to the next control.
    return TRUE;
}

}  // namespace

std::vector<std::uint8_t> inactive_copy(std::span<const std::uint8_t> bytes, const DialogTemplate& dialog) {
    std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
    DWORD style = dialog.style & ~DWORD(WS_VISIBLE);
    DWORD ex_style = dialog.ex_style | WS_EX_NOACTIVATE;
    // An extended template starts with version, signature and help number, 8 bytes in all,
    // followed by the extended style at 8 and the style at 12. A plain one has the style at 0 and
    // the extended style at 4. The dialog must have been read from these same bytes, or the patch
    // lands in the wrong fields.
    std::memcpy(copy.data() + (dialog.extended ? 12 : 0), &style, sizeof(style));
    std::memcpy(copy.data() + (dialog.extended ? 8 : 4), &ex_style, sizeof(ex_style));
    return copy;
}

// The enumeration also reaches controls nested inside other child windows.
void steady_controls(HWND window) { EnumChildWindows(window, steady_control, 0); }

void provide_control_classes(HMODULE library, const DialogTemplate& dialog) {
    for (const DialogItem& control : dialog.items) {
        if (control.window_class.is_ordinal) continue;  // the predefined classes always exist
        const std::wstring& name = control.window_class.text;
        if (class_exists(library, name)) continue;
        // Loading these libraries registers their window classes. The results are not looked at,
        // because the second class_exists below decides whether a placeholder is needed.
        if (starts_with_nocase(name, L"RichEdit20") || starts_with_nocase(name, L"RichEdit")) LoadLibraryW(L"riched20.dll");
        if (starts_with_nocase(name, L"RICHEDIT50")) LoadLibraryW(L"msftedit.dll");
        if (class_exists(library, name)) continue;
        WNDCLASSEXW placeholder{};
        placeholder.cbSize = sizeof(placeholder);
        // A global class is found by controls created for the library's module although the host
        // registers it. It stays registered, so later dialogs with the same class find it at the
        // first check.
        placeholder.style = CS_GLOBALCLASS;
        placeholder.lpfnWndProc = placeholder_proc;
        placeholder.hInstance = GetModuleHandleW(nullptr);
        placeholder.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        placeholder.lpszClassName = name.c_str();
        RegisterClassExW(&placeholder);
    }
}

void show_at_origin(HWND window) {
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void present(HWND window) {
    HWND focus = GetFocus();
    // Focus is dropped only when it lies in this window or one of its children; focus elsewhere is
    // left alone.
    if (focus != nullptr && (focus == window || IsChild(window, focus))) SetFocus(nullptr);
    // Draws the caption in its active colours without really activating the window.
    SendMessageW(window, WM_NCACTIVATE, TRUE, 0);
    // Repaints frame, background and children before returning, and the flush then completes the
    // batched drawing, so a capture that follows finds finished pixels.
    RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    GdiFlush();
}

DialogStage::DialogStage(HMODULE library) : library_(library) {
    WNDCLASSEXW frame{};
    frame.cbSize = sizeof(frame);
    frame.lpfnWndProc = DefWindowProcW;
    frame.hInstance = GetModuleHandleW(nullptr);
    frame.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    frame.lpszClassName = kFrameClass;
    // The result goes unchecked: for a second stage the class already exists and registration
    // fails, yet the window below can still be created from it.
    RegisterClassExW(&frame);
    // The frame starts as a hidden pop-up of one pixel, with no border or caption, so its client
    // area equals its window size. render gives it the size of each child dialog.
    frame_ = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kFrameClass, L"", WS_POPUP | WS_CLIPCHILDREN, 0, 0, 1, 1, nullptr,
                             nullptr, GetModuleHandleW(nullptr), nullptr);
    if (frame_ == nullptr) throw HostError("cannot create the host's frame window: " + system_message(GetLastError()));
}

// Must run on the thread that built the stage, since Windows lets no other thread destroy the
// window.
DialogStage::~DialogStage() { DestroyWindow(frame_); }

Image DialogStage::render(std::span<const std::uint8_t> bytes, const DialogTemplate& dialog, std::uint16_t template_id,
                          const std::function<void(HWND, const Image&)>& visit) {
    provide_control_classes(library_, dialog);
    std::vector<std::uint8_t> inactive = inactive_copy(bytes, dialog);
    auto resource = reinterpret_cast<LPCDLGTEMPLATEW>(inactive.data());
    // A child template cannot be created without a parent; a pop-up one gets none and stands
    // alone.
    HWND parent = dialog.is_child() ? frame_ : nullptr;
    // Clears any older error, so that the message below does not blame an unrelated earlier call.
    SetLastError(0);
    HWND window = CreateDialogIndirectParamW(library_, resource, parent, quiet_dialog, 0);
    if (window == nullptr)
        throw HostError("the platform does not create the dialog: " + system_message(GetLastError()));
    // The filler comes before the clocks are fixed, so a date that it puts into a picker is
    // replaced by the fixed moment.
    if (fill_) fill_(window, template_id);
    steady_controls(window);
    Image picture;
    if (dialog.is_child()) {
        // The frame takes the child's outer size: a child 300 by 200 gets a frame of 300 by 200
        // and fills it exactly.
        RECT rect;
        GetWindowRect(window, &rect);
        SetWindowPos(frame_, HWND_TOP, 0, 0, rect.right - rect.left, rect.bottom - rect.top,
                     SWP_NOACTIVATE | SWP_SHOWWINDOW);
        // The template may place the panel at an offset, so it is moved to the frame's corner;
        // otherwise part of it would be clipped.
        SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        settle(frame_);
        // The frame is presented, not the panel, and the repaint reaches the panel as the frame's
        // child.
        present(frame_);
        picture = capture_window(window);
        // The visitor runs while the window still exists; its handle is no longer valid once
        // render returns.
        if (visit) visit(window, picture);
        DestroyWindow(window);
        ShowWindow(frame_, SW_HIDE);
    } else {
        show_at_origin(window);
        settle(window);
        present(window);
        picture = capture_window(window);
        if (visit) visit(window, picture);
        DestroyWindow(window);
    }
    return picture;
}

}  // namespace qxhost
