/*
 * Pictures a window together with a pop-up open over it, either a combo's list or a tooltip. A
 * pop-up is a top-level window of its own, so a capture of the window beneath lacks it. Each
 * picture function therefore opens the pop-up, lets both windows paint, captures the window again
 * and has compose_on_screen paste the two by their screen positions, closing the pop-up only
 * afterwards. The texts of the window come from the image passed in, and those of the pop-up are
 * read from its live control.
 */
#include "popup_capture.h"

#include <commctrl.h>

#include <algorithm>

#include "dialog_renderer.h"
#include "host_error.h"
#include "window_capture.h"

namespace qxhost {
namespace {

// Overwrites without blending and drops whatever falls outside the canvas, so left and top may be
// negative.
void draw_at(Image& canvas, const Image& picture, int left, int top) {
    for (int y = 0; y < picture.height; ++y) {
        int row = top + y;
        if (row < 0 || row >= canvas.height) continue;
        for (int x = 0; x < picture.width; ++x) {
            int column = left + x;
            if (column < 0 || column >= canvas.width) continue;
            canvas.pixels[std::size_t(row) * canvas.width + column] = picture.pixels[std::size_t(y) * picture.width + x];
        }
    }
}

std::wstring class_of(HWND window) {
    wchar_t name[64];
    int length = GetClassNameW(window, name, 64);
    return std::wstring(name, length > 0 ? std::size_t(length) : 0);
}

}  // namespace

// capture_painted_popup waits for two equal reads in a row, which a pop-up still sliding or fading
// would not give.
void still_popups() {
    // Without SPIF_UPDATEINIFILE the settings hold for this process alone.
    SystemParametersInfoW(SPI_SETCOMBOBOXANIMATION, 0, reinterpret_cast<void*>(FALSE), 0);
    SystemParametersInfoW(SPI_SETTOOLTIPANIMATION, 0, reinterpret_cast<void*>(FALSE), 0);
    SystemParametersInfoW(SPI_SETTOOLTIPFADE, 0, reinterpret_cast<void*>(FALSE), 0);
    SystemParametersInfoW(SPI_SETMENUANIMATION, 0, reinterpret_cast<void*>(FALSE), 0);
    SystemParametersInfoW(SPI_SETUIEFFECTS, 0, reinterpret_cast<void*>(FALSE), 0);
}

Image compose_on_screen(HWND base, const Image& base_image, std::span<const HWND> popups,
                        std::vector<ShownText> popup_texts) {
    RECT base_rect;
    GetWindowRect(base, &base_rect);
    // The canvas covers the union of the rectangles, and its top left corner becomes the origin.
    // With a base at (100,100)-(500,400) and a list at (120,380)-(300,480), the canvas is 400 by
    // 380, the base lands at (0,0) and the list at (20,280).
    RECT all = base_rect;
    std::vector<RECT> rects;
    for (HWND popup : popups) {
        RECT rect;
        GetWindowRect(popup, &rect);
        rects.push_back(rect);
        UnionRect(&all, &all, &rect);
    }
    Image canvas(all.right - all.left, all.bottom - all.top, 0);
    draw_at(canvas, base_image, base_rect.left - all.left, base_rect.top - all.top);
    // Pasted after the base, and in the order given, so that a later pop-up covers what it
    // overlaps.
    for (std::size_t i = 0; i < popups.size(); ++i)
        draw_at(canvas, capture_painted_popup(popups[i]), rects[i].left - all.left, rects[i].top - all.top);
    canvas.texts = base_image.texts;
    canvas.texts.insert(canvas.texts.end(), popup_texts.begin(), popup_texts.end());
    return canvas;
}

std::vector<std::wstring> combo_items(HWND combo) {
    std::vector<std::wstring> items;
    auto count = LRESULT(SendMessageW(combo, CB_GETCOUNT, 0, 0));
    for (LRESULT i = 0; i < count; ++i) {
        auto length = LRESULT(SendMessageW(combo, CB_GETLBTEXTLEN, WPARAM(i), 0));
        // CB_ERR is negative: an item without a readable length is left out.
        if (length < 0) continue;
        // One place more than the length, for the terminating null that CB_GETLBTEXT writes; the
        // resize below takes it off again.
        std::wstring item(std::size_t(length) + 1, L'\0');
        SendMessageW(combo, CB_GETLBTEXT, WPARAM(i), reinterpret_cast<LPARAM>(item.data()));
        item.resize(std::size_t(length));
        items.push_back(item);
    }
    return items;
}

std::optional<Image> picture_dropdown(HWND top, const Image& top_image, HWND combo) {
    // A hidden or empty combo has nothing to drop down and gives no picture, whereas a combo
    // without a list window is an error.
    if (!IsWindowVisible(combo)) return std::nullopt;
    std::vector<std::wstring> items = combo_items(combo);
    if (items.empty()) return std::nullopt;
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    if (!GetComboBoxInfo(combo, &info) || info.hwndList == nullptr) throw HostError("a combo box without its list");
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    // The list takes the mouse while it is open; the pictures need no mouse.
    HWND list = info.hwndList;
    settle(top);
    settle(list);
    present(top);
    // Captured again because the combo itself can look different while its list is open.
    Image top_now = capture_window(top);
    top_now.texts = top_image.texts;
    // The list's items as the open list holds them.
    std::vector<ShownText> texts;
    int id = GetDlgCtrlID(combo);
    auto count = LRESULT(SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (LRESULT i = 0; i < count; ++i) {
        // LB_ERR is -1, which max turns into 0, so a failing item becomes an empty text instead of
        // a huge size. The length that LB_GETTEXT returns then sets the final size.
        std::wstring item(std::size_t(std::max<LRESULT>(0, SendMessageW(list, LB_GETTEXTLEN, WPARAM(i), 0))) + 1, L'\0');
        item.resize(std::size_t(std::max<LRESULT>(0, SendMessageW(list, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(item.data())))));
        // The list's texts carry the combo's control id, which ties them to the control that
        // opened it.
        texts.push_back({id, class_of(list), item});
    }
    HWND popups[] = {list};
    Image picture = compose_on_screen(top, top_now, popups, std::move(texts));
    // The list must stay open until here, since compose_on_screen captures it live.
    SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
    if (GetCapture() != nullptr) ReleaseCapture();
    settle(top);
    return picture;
}

Image picture_tooltip(HWND top, const Image& top_image, HWND control, const std::wstring& text) {
    HWND tip = CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE, TOOLTIPS_CLASSW, nullptr,
                               WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP | TTS_NOANIMATE | TTS_NOFADE, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, top, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (tip == nullptr) throw HostError("the platform does not create a tooltip: " + std::to_string(GetLastError()));
    // The tooltip speaks in the dialog's font, as the edition sets it.
    auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    if (font != nullptr) SendMessageW(tip, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // Setting a maximum width also lets the tooltip break long text into several lines.
    SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, 300);
    TOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    // A tracking tooltip appears and moves by message, not by the mouse, and TTF_ABSOLUTE keeps it
    // at exactly the position given. TTF_IDISHWND says that uId is a window handle.
    tool.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;
    tool.hwnd = top;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = const_cast<wchar_t*>(text.c_str());
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    // Where the platform shows it for a pointer resting on the control: just
    // below the pointer, which rests a little inside the control's left end.
    RECT rect;
    GetWindowRect(control, &rect);
    // 16 pixels in, or the middle of a control narrower than 32: one 20 wide gives 10.
    int x = rect.left + std::min(16, int(rect.right - rect.left) / 2);
    int y = rect.bottom + 2;
    SendMessageW(tip, TTM_TRACKPOSITION, 0, MAKELPARAM(x, y));
    SendMessageW(tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    settle(tip);
    settle(top);
    present(top);
    Image top_now = capture_window(top);
    top_now.texts = top_image.texts;
    HWND popups[] = {tip};
    wchar_t shown[1024] = L"";
    // The copy keeps the hwnd and uId by which the tooltip finds the tool, but points to a buffer
    // to write into, leaving the caller's text untouched.
    TOOLINFOW asked = tool;
    asked.lpszText = shown;
    SendMessageW(tip, TTM_GETTEXTW, WPARAM(std::size(shown)), reinterpret_cast<LPARAM>(&asked));
    Image picture = compose_on_screen(top, top_now, popups, {{GetDlgCtrlID(control), class_of(tip), shown}});
    SendMessageW(tip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
    DestroyWindow(tip);
    settle(top);
    return picture;
}

}  // namespace qxhost
